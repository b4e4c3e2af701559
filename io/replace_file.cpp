#include "io/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "io/temporary_file.h"

namespace kemvot {

namespace fs = std::filesystem;

namespace {

// The file a chain of symbolic links ends at, which need not exist yet.
bool FollowLinks(fs::path& p) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) return true;
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) return false;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return false;  // a loop
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The rename is only lasting once the folder's entry is on the disk too.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems can't sync a folder
  ::close(fd);
  return ok;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  fs::path target(path);
  if (!FollowLinks(target)) return false;
  const std::string targetName = target.string();
  const std::string folder = target.parent_path().string();

  struct stat old {};
  std::optional<mode_t> keep;
  const bool exists = ::stat(targetName.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode) || ::access(targetName.c_str(), W_OK) != 0) return false;
    keep = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return false;
  }

  std::string temp;
  const int fd = CreateTemporaryFile(folder, keep, temp);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
    (void)::fchown(fd, old.st_uid, old.st_gid);  // keep the owner where allowed
  // On the disk before it replaces the old file, or a crash could leave neither.
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), targetName.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(folder);
}

bool ReadFileContents(const std::string& path, std::string& bytes) {
  bytes.clear();
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  bool ok =
      ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= kMaxReadBytes;
  if (ok) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {  // grew past the cap
        ok = false;
        break;
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace kemvot

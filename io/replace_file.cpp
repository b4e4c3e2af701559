#include "io/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "io/file_errors.h"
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
  errno = ELOOP;
  return false;
}

// Keeps why the first failing step failed.
bool Fail(std::string* reason, int error) {
  if (reason) *reason = FileErrorReason(error);
  return false;
}

constexpr const char* kTooLarge = "larger than 64 MiB";

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISFIFO(mode)) return "a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
  return "not a plain file";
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

bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason) {
  if (path.empty()) {
    if (reason) *reason = "no file name";
    return false;
  }
  fs::path target(path);
  if (!FollowLinks(target)) return Fail(reason, errno);
  const std::string targetName = target.string();
  const std::string folder = target.parent_path().string();

  struct stat old {};
  std::optional<mode_t> keep;
  const bool exists = ::stat(targetName.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode)) {
      if (reason) *reason = KindOf(old.st_mode);
      return false;
    }
    if (::access(targetName.c_str(), W_OK) != 0) return Fail(reason, errno);
    keep = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return Fail(reason, errno);
  }

  RemoveStaleTemporaryFiles(folder);
  std::string temp;
  const int fd = CreateTemporaryFile(folder, keep, temp);
  if (fd < 0) {
    if (errno != ENOENT) return Fail(reason, errno);
    if (reason) *reason = "no such folder";
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  if (ok && exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
    (void)::fchown(fd, old.st_uid, old.st_gid);  // keep the owner where allowed
  // On the disk before it replaces the old file, or a crash could leave neither.
  ok = ok && ::fsync(fd) == 0;
  // Renamed while still open: its lock tells another program's clean-up that it is no leftover.
  ok = ok && ::rename(temp.c_str(), targetName.c_str()) == 0;
  const int error = ok ? 0 : errno;
  if (!ok) ::unlink(temp.c_str());
  ::close(fd);
  if (!ok) return Fail(reason, error);
  return SyncFolder(folder) || Fail(reason, errno);
}

bool ReadFileContents(const std::string& path, std::string& bytes, std::string* reason) {
  bytes.clear();
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(reason, errno);
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  std::string why = ok ? std::string() : FileErrorReason(errno);
  if (ok && !S_ISREG(st.st_mode)) {
    ok = false;
    why = KindOf(st.st_mode);
  }
  if (ok && static_cast<std::size_t>(st.st_size) > kMaxReadBytes) {
    ok = false;
    why = kTooLarge;
  }
  if (ok) {
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        if (!ok) why = FileErrorReason(errno);
        break;
      }
      if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {  // grew past the cap
        ok = false;
        why = kTooLarge;
        break;
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (!ok) {
    bytes.clear();
    if (reason) *reason = why;
  }
  return ok;
}

}  // namespace kemvot

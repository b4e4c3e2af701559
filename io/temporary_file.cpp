/*
 * Makes locked temporary files under fresh names and removes stale ones. The exclusive flock taken
 * when a file is made, and held while its descriptor is open, is what the clean-up tests: it
 * unlinks only files with a matching name that it can lock itself.
 */
#include "io/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <string_view>

namespace kemvot {

namespace {
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kPrefix = ".kv-", kExtension = ".tmp";
constexpr std::size_t kRandomLetters = 6;

std::string FreshName(std::mt19937_64& random) {
  std::string name(kPrefix);
  for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[random() % kLetters.size()];
  return name.append(kExtension);
}

// Exactly 14 characters, as in ".kv-aZ09xy.tmp"; the clean-up never touches any other name.
bool IsTemporaryName(std::string_view name) {
  if (name.size() != kPrefix.size() + kRandomLetters + kExtension.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kExtension))
    return false;
  const std::string_view letters = name.substr(kPrefix.size(), kRandomLetters);
  return letters.find_first_not_of(kLetters) == std::string_view::npos;
}

// Locked for as long as it is open, so a clean-up never takes a file being written.
// A file system without locks leaves it unlocked; the clean-up then takes nothing.
bool LockFresh(int fd) {
  // A lock held elsewhere means the name belongs to another file, so a new name is tried; any
  // other failure, such as a file system without flock, keeps the file unlocked.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
  struct stat st {};
  return ::fstat(fd, &st) == 0 && st.st_nlink > 0;  // not taken by a clean-up before the lock
}
}  // namespace

int CreateTemporaryFile(const std::string& folder, std::optional<mode_t> keep, std::string& path) {
  static thread_local std::mt19937_64 random(
      std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()) ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const std::string prefix = folder.empty() ? std::string() : folder + "/";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = prefix + FreshName(random);
    // Owner-only while it is made; the exact bits come from fchmod, which no umask narrows.
    const mode_t made = keep ? (*keep & 0700) : 0666;
    // With O_EXCL an existing name fails with EEXIST, and the next name is tried instead.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, made);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (!LockFresh(fd)) {
      ::close(fd);
      continue;
    }
    if (keep && ::fchmod(fd, *keep & 07777) != 0) {
      // Saved so that the unlink and close can't change the errno the caller sees.
      const int error = errno;
      ::unlink(candidate.c_str());
      ::close(fd);
      errno = error;
      return -1;
    }
    path = std::move(candidate);
    return fd;
  }
  // Running out of the 100 tries reads as EEXIST.
  errno = EEXIST;
  return -1;
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  // Once fdopendir succeeds, the stream owns dirFd and closedir closes it.
  DIR* dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    // O_NOFOLLOW skips links, and O_NONBLOCK keeps a pipe of that name from blocking the open.
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // A writer that still holds its lock makes flock fail here, so a file being written is
    // skipped.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace kemvot

#include "io/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>

namespace kemvot {

namespace {
std::string FreshName(std::mt19937_64& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = ".kv-";
  for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name + ".tmp";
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
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, made);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (keep && ::fchmod(fd, *keep & 07777) != 0) {
      ::close(fd);
      ::unlink(candidate.c_str());
      return -1;
    }
    path = std::move(candidate);
    return fd;
  }
  return -1;
}

}  // namespace kemvot

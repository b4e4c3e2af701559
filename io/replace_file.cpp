#include "io/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace kemvot {

namespace fs = std::filesystem;

namespace {

// A new file next to the target, created exclusively so two saves never share one.
std::FILE* CreateSibling(const fs::path& target, fs::path& made) {
  for (int n = 0; n < 1000; ++n) {
    fs::path candidate = target;
    candidate += "." + std::to_string(n) + ".tmp";
    errno = 0;
    if (std::FILE* f = std::fopen(candidate.string().c_str(), "wbx")) {
      made = candidate;
      return f;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool WriteAndClose(std::FILE* f, std::string_view bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
  // On the disk before it replaces the old file, or a crash could leave neither.
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  const fs::path target(path);
  std::error_code ec;
  const fs::file_status old = fs::status(target, ec);
  if (fs::is_directory(old)) return false;

  fs::path temp;
  std::FILE* f = CreateSibling(target, temp);
  if (!f) return false;
  bool ok = WriteAndClose(f, bytes);
  if (ok && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);  // keep the old file's access
  if (ok) {
    fs::rename(temp, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temp, ec);
  return ok;
}

bool ReadFileContents(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  bool ok = true;
  try {
    char buffer[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    ok = !std::ferror(f);
  } catch (const std::exception&) {  // too big to hold
    ok = false;
  }
  std::fclose(f);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace kemvot

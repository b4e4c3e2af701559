#pragma once
// An advisory lock held on a small file for as long as this object lives; the
// system lets it go when the program ends, however it ends.

#include <optional>
#include <string>

namespace kemvot {

class FileLock {
 public:
  // Creates `path` (only when `create`) and locks it without waiting; nothing
  // when the file is missing, can't be made, or another holder has it.
  static std::optional<FileLock> TryLock(const std::string& path, bool create);
  // True when some open file, in this program or another, holds a lock on `path`.
  static bool IsHeld(const std::string& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Removes the file while still holding it, so no one finds it unlocked.
  void RemoveFile();
  const std::string& Path() const { return path_; }

 private:
  FileLock(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_ = -1;
};

}  // namespace kemvot

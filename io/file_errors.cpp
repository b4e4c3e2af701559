/*
 * Maps common errno values to a few plain words and leaves any other to std::strerror;
 * WithFileReason then joins such a reason to the program's own sentence.
 */
#include "io/file_errors.h"

#include <cerrno>
#include <cstring>

namespace kemvot {

std::string FileErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return "no such file";
    case EACCES:
    case EPERM:
      return "permission refused";
    case EROFS:
      return "read-only file system";
    case ENOSPC:
      return "disk full";
    case EDQUOT:
      return "disk quota exceeded";
    case EISDIR:
      return "a folder, not a file";
    case ENOTDIR:
      return "a part of the path is not a folder";
    case ELOOP:
      return "a loop of symbolic links";
    case ENAMETOOLONG:
      return "name too long";
    case EFBIG:
      return "file too large";
    case EIO:
      return "input/output error";
    default:
      return std::strerror(error);
  }
}

std::string WithFileReason(const std::string& sentence, const std::string& path, const std::string& reason) {
  // With no reason the sentence stands alone, even when a path is given, so a caller without an
  // errno can pass an empty reason.
  if (reason.empty()) return sentence;
  return path.empty() ? sentence + " - " + reason : sentence + " - " + path + ": " + reason;
}

}  // namespace kemvot

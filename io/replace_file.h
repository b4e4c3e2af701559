#pragma once
// Files written whole or not at all, and read only when they are plain files.

#include <cstddef>
#include <string>
#include <string_view>

namespace kemvot {

// Writes `bytes` to a new file in the folder of `path` and then puts it in
// the old file's place, so a failure at any step (a full disk, a folder
// that can't be written, a target that is a folder) leaves the old file as
// it was. A symbolic link is followed and the file it points to replaced,
// the link staying a link; the new file has the old one's permission bits;
// a file the user may not write is refused. The new file and its folder are
// on the disk before this returns true. False on failure, with why in
// `reason` when given; nothing is left behind. Temporaries that a save cut
// short by a crash left in the folder are removed.
bool ReplaceFileContents(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

// Far above the largest book (50 runs of 500 pages is under 8 MB).
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// The whole content of a regular file (links followed) of at most
// kMaxReadBytes; false at once for a device, a pipe or a folder, and when it
// can't be opened or read, with why in `reason` when given.
bool ReadFileContents(const std::string& path, std::string& bytes, std::string* reason = nullptr);

}  // namespace kemvot

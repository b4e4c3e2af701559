#pragma once
// Files written whole or not at all.

#include <string>
#include <string_view>

namespace kemvot {

// Writes `bytes` to a new file in the folder of `path` and then puts it in
// the old file's place, so a failure at any step (a full disk, a folder
// that can't be written, a target that is a folder) leaves the old file as
// it was. False on failure; nothing is left behind.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

// The whole content of a file; false when it can't be opened or read.
bool ReadFileContents(const std::string& path, std::string& bytes);

}  // namespace kemvot

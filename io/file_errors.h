#pragma once
// Why a file could not be read or written, in a few plain words that follow
// the program's own sentence in a message: "Error reading data file - RUN1.VOT:
// no such file".

#include <string>

namespace kemvot {

// The words for an errno value.
std::string FileErrorReason(int error);

// "<sentence> - <path>: <reason>"; without a path "<sentence> - <reason>", and
// the sentence alone when no reason is known.
std::string WithFileReason(const std::string& sentence, const std::string& path, const std::string& reason);

}  // namespace kemvot

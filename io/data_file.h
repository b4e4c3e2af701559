#pragma once
// The level run data file (.VOT): the leveling parameters once, then run
// after run only what the surveyor typed. Loading replays the readings
// through entry, so everything derived is rebuilt.

#include <string>

#include "core/field_book.h"

namespace kemvot {

enum class LoadResult {
  kLoaded,
  kPartlyLoaded,   // what fits or could be read is loaded; a message says what was left out
  kUnreadable,     // the file could not be read; the book stays cleared
  kInvalidFormat,  // the header is damaged; the book stays cleared
};

// The whole book as the text of its data file.
std::string DataFileText(const FieldBook& book);

// Writes the book to `path`. The old file is replaced only once the new one
// is complete; on failure it stays as it was, the book's `Dirty` too, and the
// error box says so. True when written.
bool SaveDataFile(FieldBook& book, const std::string& path);

// Clears the book and loads `path`. A three-wire window caption names
// `captionName` (the path when empty).
LoadResult OpenDataFile(FieldBook& book, const std::string& path, const std::string& captionName = {});

}  // namespace kemvot

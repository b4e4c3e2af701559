#pragma once
// The level run data file (.VOT): the leveling parameters once, then run
// after run only what the surveyor typed. Loading replays the readings
// through entry, so everything derived is rebuilt.

#include <string>
#include <string_view>
#include <vector>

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

// Run `n` of the book as a data file of its own: the header with the run's
// starting elevation, then its records, written as a book's last run is.
std::string RunText(const FieldBook& book, int n);

// Replaces runs first..last with one run for each text of RunText, in order;
// the runs after them follow them, renumbered. The parameters are the last
// header's afterwards.
LoadResult ReplaceRuns(FieldBook& book, int first, int last, const std::vector<std::string>& texts);

// Clears the book and replays a data file's text into it. A damaged header
// or a part left out is said in the book's error box; `firstLineLeftOut`,
// when given, takes the first line not loaded whole (0 when none was).
LoadResult LoadDataFile(FieldBook& book, std::string_view text, int* firstLineLeftOut = nullptr);

}  // namespace kemvot

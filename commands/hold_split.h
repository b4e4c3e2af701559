#pragma once
// Holding a turning point: the run is split there, the part up to the held
// point is closed on the elevation the surveyor gives it, and the rest
// becomes a continuation run starting from the held point. The split goes
// through the data file, whose reader already turns a closing row into the
// end of one run and the start of the next.

#include <string>

#include "commands/data_file_names.h"
#include "core/field_book.h"
#include "io/data_file_format.h"

namespace kemvot {

// The closure text that marks a held row as the end of a run, with an ending
// elevation of "0" that the reader does not adjust on.
inline constexpr std::string_view kHoldMarker = kUnadjustedEnd;

// "&Hold turning point", on the book's selected reading.
void Holdturningpoint1Click(FieldBook& book, DataFileNames& names,
                            const std::string& scratchPath = "temp.tmp");

// Splits the current run after the selected foresight. False, with the book
// as it was and a message, when the scratch file cannot be written and read
// back whole.
bool SplitRun(FieldBook& book, DataFileNames& names, const std::string& scratchPath = "temp.tmp");

}  // namespace kemvot

#pragma once
// The observed lines of a level network, taken from the runs of a book:
// each run that ends on a complete foresight is one line from its starting
// bench mark to its last station, the points named by the notes of the two
// station rows.

#include <optional>
#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "core/field_book.h"

namespace kemvot {

struct NetworkLine {
  std::string from;
  std::string to;
  ExactDecimal start;     // the run's starting elevation, as shown
  ExactDecimal observed;  // the last station's carried elevation less the start
  // The closure footer's distance, in miles (a book in feet) or kilometres
  // (in metres); nothing when the run has none.
  std::optional<long double> distance;
  int setups = 0;
  std::string source;  // "FILE run N", for messages
};

// What a network takes from one book.
struct NetworkBook {
  std::string name;
  int measureType = 0;  // 0 feet, 1 metres
  int levelOrder = 2;
  int decimals = 3;
  std::vector<NetworkLine> lines;
  // Runs with readings that are no line, each with the reason.
  std::vector<std::string> leftOut;
};

// The lines of every run of `book`, which is called `name` in messages.
NetworkBook NetworkBookOf(const FieldBook& book, const std::string& name);

// Loads the data file at `path` the way Open does and takes its lines.
// Nothing, with the reason in `error`, when the file can't be loaded whole.
std::optional<NetworkBook> LoadNetworkBook(const std::string& path, std::string& error);

}  // namespace kemvot

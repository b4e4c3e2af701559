// Any bytes as a data file: loading them, and writing out what was loaded,
// must neither crash, hang nor touch memory outside the book.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "core/book_window.h"
#include "io/data_file.h"
#include "io/station_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kemvot::NullBookWindow window;
  kemvot::FieldBook book(window);
  kemvot::LoadDataFile(book, std::string_view(reinterpret_cast<const char*>(data), size));
  (void)kemvot::DataFileText(book);
  std::ostringstream table;
  kemvot::WriteStationTable(book, table);
  return 0;
}

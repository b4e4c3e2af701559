#include "io/station_table.h"

#include <cmath>

#include "io/text_encoding.h"

namespace kemvot {

namespace {
std::string Fixed3(float v) { return std::isfinite(v) ? FormatFixed(DecimalOf(v), 3) : ""; }

constexpr int kShownSlots[] = {slStation,      slBS1,         slBS2,        slBS3,          slFS1,
                               slFS2,          slFS3,         slBSMean,     slFSMean,       slHI,
                               slElev,         slAdjElev,     slBSDistMark, slBSCenterMark, slFSDistMark,
                               slFSCenterMark, slBalanceMark, slClosure,    slNotes};

constexpr int kReadingSlots[] = {slBS1, slBS2, slBS3, slFS1, slFS2, slFS3};

// The counters point one row past the last reading, which may be past the
// page (a full last page, a backsight that filled a page): such a row, and
// any row still waiting for its first reading, is not in the book.
bool HoldsAReading(const TLevelRun& run, RowRef at, int rowsPerPage) {
  if (at.row > rowsPerPage) return false;
  for (int slot : kReadingSlots)
    if (run.CellAt(at.page, at.row, slot)) return true;
  return false;
}
}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

void WriteStationTable(const FieldBook& book, std::ostream& out) {
  out << kStationTableHeader << '\n';
  const RunStore& store = book.Store();
  const int rowsPerPage = book.RowsPerPage();
  std::string line;
  for (int n = 1; n <= store.RunCount(); ++n) {
    const TLevelRun& run = store.LevelRuns(n);
    ForEachRowUpTo({run.EntryPage, run.EntryRow}, rowsPerPage, [&](RowRef at) {
      if (!HoldsAReading(run, at, rowsPerPage)) return;
      line = std::to_string(n) + ',' + std::to_string(at.page) + ',' + std::to_string(at.row);
      for (int slot : kShownSlots) {
        // The bench mark's elevation is the run's starting elevation.
        const TCustLabel* cell =
            slot == slElev && IsBenchMarkRow(at) ? run.StartElevCell : run.CellAt(at.page, at.row, slot);
        line += ',';
        line += CsvField(ValidUtf8(TextOf(cell)));
      }
      line += ',' + Fixed3(run.FloatAt(at.page, at.row, slTp2TpDist)) + ',' +
              Fixed3(run.FloatAt(at.page, at.row, slCorrection)) + '\n';
      out << line;
    });
  }
}

}  // namespace kemvot

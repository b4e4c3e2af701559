#include "io/station_table.h"

#include <cmath>

namespace kemvot {

namespace {
std::string Fixed3(float v) { return std::isfinite(v) ? FormatFixed(DecimalOf(v), 3) : ""; }

constexpr int kShownSlots[] = {slStation,      slBS1,         slBS2,        slBS3,          slFS1,
                               slFS2,          slFS3,         slBSMean,     slFSMean,       slHI,
                               slElev,         slAdjElev,     slBSDistMark, slBSCenterMark, slFSDistMark,
                               slFSCenterMark, slBalanceMark, slClosure,    slNotes};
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
    for (int p = 1; p <= run.EntryPage; ++p) {
      const int lastRow = p < run.EntryPage ? rowsPerPage : run.EntryRow;
      for (int r = 1; r <= lastRow; ++r) {
        line = std::to_string(n) + ',' + std::to_string(p) + ',' + std::to_string(r);
        for (int slot : kShownSlots) {
          // The bench mark's elevation is the run's starting elevation.
          const TCustLabel* cell =
              slot == slElev && p == 1 && r == 1 ? run.StartElevCell : run.CellAt(p, r, slot);
          line += ',';
          line += CsvField(TextOf(cell));
        }
        line += ',' + Fixed3(run.FloatAt(p, r, slTp2TpDist)) + ',' + Fixed3(run.FloatAt(p, r, slCorrection)) +
                '\n';
        out << line;
      }
    }
  }
}

}  // namespace kemvot

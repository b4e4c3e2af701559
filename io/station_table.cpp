#include "io/station_table.h"

#include <charconv>
#include <cmath>

#include "io/text_encoding.h"

namespace kemvot {

namespace {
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

void AppendInteger(std::string& out, int n) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

void AppendFixed3(std::string& out, float v) {
  if (std::isfinite(v)) out += FormatFixed(DecimalOf(v), 3);
}

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

bool NeedsQuotes(std::string_view text) {
  for (char c : text)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void AppendCsvField(std::string& out, std::string_view text) {
  if (NeedsQuotes(text)) {
    AppendQuoted(out, text);
  } else {
    out += text;
  }
}

// A cell's text as a field. Nearly every text is plain ASCII, which one
// look at each byte settles.
void AppendCellField(std::string& out, std::string_view text) {
  bool plain = true;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || c == ',' || c == '"' || c == '\r' || c == '\n') {
      plain = false;
      break;
    }
  }
  if (plain) {
    out += text;
  } else if (IsValidUtf8(text)) {
    AppendCsvField(out, text);
  } else {
    AppendCsvField(out, ValidUtf8(text));
  }
}

// The table is built in memory a stretch at a time: a stream write per
// field would cost more than the fields themselves.
constexpr std::size_t kFlushBytes = 1 << 16;
}  // namespace

std::string CsvField(std::string_view text) {
  std::string field;
  AppendCsvField(field, text);
  return field;
}

void WriteStationTable(const FieldBook& book, std::ostream& out) {
  out << kStationTableHeader << '\n';
  const RunStore& store = book.Store();
  const int rowsPerPage = book.RowsPerPage();
  std::string buffer;
  buffer.reserve(kFlushBytes + 4096);
  for (int n = 1; n <= store.RunCount(); ++n) {
    const TLevelRun& run = store.LevelRuns(n);
    ForEachRowUpTo({run.EntryPage, run.EntryRow}, rowsPerPage, [&](RowRef at) {
      if (!HoldsAReading(run, at, rowsPerPage)) return;
      AppendInteger(buffer, n);
      buffer += ',';
      AppendInteger(buffer, at.page);
      buffer += ',';
      AppendInteger(buffer, at.row);
      for (int slot : kShownSlots) {
        // The bench mark's elevation is the run's starting elevation.
        const TCustLabel* cell =
            slot == slElev && IsBenchMarkRow(at) ? run.StartElevCell : run.CellAt(at.page, at.row, slot);
        buffer += ',';
        AppendCellField(buffer, TextOf(cell));
      }
      buffer += ',';
      AppendFixed3(buffer, run.FloatAt(at.page, at.row, slTp2TpDist));
      buffer += ',';
      AppendFixed3(buffer, run.FloatAt(at.page, at.row, slCorrection));
      buffer += '\n';
      if (buffer.size() >= kFlushBytes) {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
      }
    });
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

}  // namespace kemvot

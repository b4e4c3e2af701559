/*
 * Builds the report as fixed-width text lines read from the book's cells. ForEachReportRow makes
 * one RowWriter and walks the runs in order. For each station row the writer clears its line
 * buffer and fills it by the summary, three-wire or single-wire layout. It then passes the buffer
 * to the callback, so the same buffer is reused for every call. The writer's first row shows the
 * start elevation and a zero correction and distance. The heading helpers cut lines to
 * kMaxReportLine, and the file line also fits the name to kHeadingLineWidth.
 */
#include "print/report_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>

namespace kemvot {

namespace {

const std::string kNoField;
const std::string kBlank = " ";
const std::string kDoubleRule = "========";

// printf into a line of at most kMaxReportLine characters.
std::string Printf(const char* format, ...) {
  char buf[kMaxReportLine + 1];
  va_list args;
  va_start(args, format);
  // vsnprintf writes at most kMaxReportLine characters plus the terminator but returns the full
  // length wanted, so that length is capped below; a negative return gives an empty line.
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  if (n < 0) return {};
  return std::string(buf, std::min<std::size_t>(static_cast<std::size_t>(n), kMaxReportLine));
}

// A note cell still holding kFreshNote prints as an empty field.
const std::string& NoteOf(const std::string& text) { return text == kFreshNote ? kNoField : text; }

// An empty, single-blank or "0" closure cell prints no closure line.
bool ShowsClosure(const std::string& text) { return !(text.empty() || text == " " || text == "0"); }

class RowWriter {
 public:
  RowWriter(const FieldBook& book, ReportMode mode, const std::function<void(const ReportRow&)>& emit)
      : book_(book), mode_(mode), emit_(emit) {}

  void Run(int n) {
    // distance_ restarts with each run, so the summary's distance runs from that run's first row.
    run_ = &book_.Store().LevelRuns(n);
    distance_ = 0;
    const int rowsPerPage = book_.RowsPerPage();
    // Pages before the entry page are read in full and the entry page only up to EntryRow: entry
    // page 3, row 4, at 20 rows a page gives 20 + 20 + 4 = 44 rows.
    for (int p = 1; p <= run_->EntryPage; ++p) {
      const int lastRow = p < run_->EntryPage ? rowsPerPage : run_->EntryRow;
      for (int r = 1; r <= lastRow; ++r) {
        lines_.clear();
        if (mode_ == ReportMode::kSummary)
          Summary(p, r);
        else if (book_.Params().LevelMethod == 1)
          ThreeWire(p, r);
        else
          SingleWire(p, r);
        emit_(lines_);
        firstRow_ = false;
      }
    }
  }

 private:
  const std::string& Text(int p, int r, int slot) const { return TextOf(run_->CellAt(p, r, slot)); }
  std::string Correction(int p, int r) const {
    // Only the writer's first row is fixed at "0.000"; every later row formats its stored
    // correction.
    return firstRow_ ? "0.000" : CorrectionText(run_->FloatAt(p, r, slCorrection));
  }
  const std::string& Elev(int p, int r, int slot) const {
    // On the first row, both the elevation and the adjusted elevation columns show the run's start
    // elevation cell.
    return firstRow_ ? TextOf(run_->StartElevCell) : Text(p, r, slot);
  }

  void ThreeWire(int p, int r) {
    // The first row's foresight fields print as a single blank instead of their cells.
    auto fs = [&](int slot) -> const std::string& { return firstRow_ ? kBlank : Text(p, r, slot); };
    // Only row 1 of page 1 leaves out the foresight double rule.
    const bool benchMarkRow = p == 1 && r == 1;
    const char* six = "%-9s %-9s %-9s %-9s %-9s %-9s";
    lines_.push_back(Printf(six, "", Text(p, r, slBS1).c_str(), Text(p, r, slBSDistMark).c_str(), "",
                            fs(slFS1).c_str(), fs(slFSDistMark).c_str()));
    lines_.push_back(Printf("%-9s %-9s %-9s %-9s %-9s %-9s %-9s %-9s %-9s", Text(p, r, slStation).c_str(),
                            Text(p, r, slBS2).c_str(), Text(p, r, slBSMean).c_str(), Text(p, r, slHI).c_str(),
                            Text(p, r, slFS2).c_str(), Text(p, r, slFSMean).c_str(),
                            Elev(p, r, slElev).c_str(), Correction(p, r).c_str(),
                            Elev(p, r, slAdjElev).c_str()));
    lines_.push_back(Printf(six, "", Text(p, r, slBS3).c_str(), Text(p, r, slBSCenterMark).c_str(), "",
                            fs(slFS3).c_str(), fs(slFSCenterMark).c_str()));
    lines_.push_back(Printf(six, "", kDoubleRule.c_str(), Text(p, r, slBalanceMark).c_str(), "",
                            benchMarkRow ? "" : kDoubleRule.c_str(), NoteOf(Text(p, r, slNotes)).c_str()));
    lines_.push_back(Printf(six, "", Text(p, r, slBSMean).c_str(), "", "", Text(p, r, slFSMean).c_str(), ""));
    Closure(p, r);
    lines_.emplace_back(84, '-');
  }

  void SingleWire(int p, int r) {
    lines_.push_back(Printf("%-9s %-9s %-9s %-9s %-9s %-9s %-9s", Text(p, r, slStation).c_str(),
                            Text(p, r, slBS1).c_str(), Text(p, r, slHI).c_str(), Text(p, r, slFS1).c_str(),
                            Elev(p, r, slElev).c_str(), Correction(p, r).c_str(),
                            Elev(p, r, slAdjElev).c_str()));
    // A row not yet given a note cell has nothing to say.
    const TCustLabel* note = run_->CellAt(p, r, slNotes);
    // A missing note cell is skipped just like a fresh one.
    if (note && note->text != kFreshNote) lines_.push_back(Printf("%-9s %-30s", "", note->text.c_str()));
    Closure(p, r);
    lines_.emplace_back(68, '-');
  }

  void Closure(int p, int r) {
    const std::string& closure = Text(p, r, slClosure);
    if (ShowsClosure(closure)) lines_.push_back(Printf("%-9s %-30s", "", closure.c_str()));
  }

  void Summary(int p, int r) {
    // Three-wire runs add each row's stored set-up distance; single-wire runs add the equal share
    // from Share().
    if (book_.Params().LevelMethod == 1)
      distance_ = distance_ + run_->FloatAt(p, r, slTp2TpDist);
    else
      distance_ = static_cast<float>(distance_ + Share());
    // The distance column is 0.000 on the first row, whatever distance_ holds.
    lines_.push_back(Printf("%-9s %-9s %-9.3f %s", Text(p, r, slStation).c_str(),
                            Elev(p, r, slAdjElev).c_str(), firstRow_ ? 0.0 : static_cast<double>(distance_),
                            NoteOf(Text(p, r, slNotes)).c_str()));
    lines_.emplace_back(41, '-');
  }

  // Single-wire runs keep no set-up lengths: each row takes an equal share
  // of the total distance entered for the adjustment, counted over the
  // stations of the book's last run.
  long double Share() const {
    const RunStore& store = book_.Store();
    // The station count of the last run is used for every run's share: a total of 1200 over 8
    // stations adds 150 a row, and 0 stations adds nothing.
    const int stations = store.LevelRuns(store.RunCount()).StationCount;
    return stations > 0 ? static_cast<long double>(book_.Adjustment().AdjTotalDistance) / stations : 0.0L;
  }

  const FieldBook& book_;
  ReportMode mode_;
  const std::function<void(const ReportRow&)>& emit_;
  const TLevelRun* run_ = nullptr;
  bool firstRow_ = true;
  float distance_ = 0;
  ReportRow lines_;
};

}  // namespace

std::string FileLine(const FieldBook& book, const ReportHeading& heading) {
  const LevelingParameters& p = book.Params();
  const std::string rest = "    " + heading.dateTime + "    " +
                           (p.MeasureType == 1 ? "Metric     " : "English    ") +
                           (p.VerticalDatum == 1 ? "NAVD88     " : "NGVD29    ");
  // The file's own name: its folders would push the unit and datum off the page.
  std::string name = std::filesystem::path(heading.fileName).filename().string();
  // The name gets whatever kHeadingLineWidth leaves after "File: " (6 characters) and the rest: a
  // 40-character rest leaves room for 41.
  const std::size_t room = kHeadingLineWidth > rest.size() + 6 ? kHeadingLineWidth - rest.size() - 6 : 0;
  // A longer name keeps room minus 3 characters plus "..."; with room 41 that is 38 characters,
  // and a room of 3 or less gives just "...".
  if (name.size() > room) name = name.substr(0, room > 3 ? room - 3 : 0) + "...";
  std::string line = "File: " + name + rest;
  if (line.size() > kMaxReportLine) line.resize(kMaxReportLine);
  return line;
}

std::string ProjectLine(const FieldBook& book) {
  const LevelingParameters& p = book.Params();
  std::string line =
      p.Project + "    " + p.FieldBook + "    " + p.Pages + "    " + p.FieldDate + "    " + p.Crew;
  if (line.size() > kMaxReportLine) line.resize(kMaxReportLine);
  return line;
}

// Function statics keep the returned reference valid for the program's life, which Layout relies
// on because it stores only the reference.
const std::vector<std::string>& ColumnHeading(ReportMode mode, int levelMethod) {
  static const std::vector<std::string> kThreeWire = {
      std::string(87, '='),
      "B.M.     3-WIRE       MEAN     HI       3-WIRE     MEAN     ELEV      ELEV    ADJ  ",
      "           B.S.                           F.S.                         ADJ.   ELEV.",
      std::string(88, '=')};
  static const std::vector<std::string> kSingleWire = {
      std::string(68, '='), "B.M.     1-WIRE       HI       1-WIRE     ELEV      ELEV    ADJ     ",
      "           B.S.                  F.S.                ADJ.   ELEV.   ", std::string(68, '=')};
  static const std::vector<std::string> kSummary = {
      std::string(41, '='), "B.M.     ADJ ELEV     DIST     COMMENTS ", std::string(41, '=')};
  if (mode == ReportMode::kSummary) return kSummary;
  return levelMethod == 1 ? kThreeWire : kSingleWire;
}

void ForEachReportRow(const FieldBook& book, ReportMode mode,
                      const std::function<void(const ReportRow&)>& row) {
  RowWriter writer(book, mode, row);
  // Runs are numbered from 1 to RunCount.
  for (int n = 1; n <= book.Store().RunCount(); ++n) writer.Run(n);
}

std::string CorrectionText(float correction) {
  // NaN and infinity skip the decimal conversion and print as printf writes them.
  if (!std::isfinite(correction)) return Printf("%.3f", static_cast<double>(correction));
  return FormatFixed(DecimalOf(correction), 3);
}

}  // namespace kemvot

// Three-wire leveling: each sight is three readings, wire #1 the largest.
// A page holds six station rows of four lines each.
#include <cmath>
#include <optional>
#include <string>

#include "core/field_book.h"

namespace kemvot {

namespace {
// Line numbers of station row r (1..6).
int FirstLine(int r) { return 4 * r - 3; }
int MiddleLine(int r) { return 4 * r - 2; }
int ThirdLine(int r) { return 4 * r - 1; }
// The fourth line carries the balance mark.
int SpareLine(int r) { return 4 * r; }
}  // namespace

// The note text comes from texts when given, else the fresh-note default; the closure text comes
// from texts, else it is empty. Both cells are anchored to anchor.
void FieldBook::CreateNoteCells(int p, int r, TCustLabel* anchor, const RowTexts* texts, int notesTop,
                                int notesLeft, int closureTop, int closureLeft) {
  TLevelRun& run = CurRun();
  run.SetCell(p, r, slNotes,
              CreateCell(notesTop, notesLeft, texts ? texts->note : std::string(kFreshNote), kNote, anchor));
  run.SetCell(p, r, slClosure,
              CreateCell(closureTop, closureLeft, texts ? texts->closure : "", kClosure, anchor));
}

// The starting elevation cell is made unanchored from StartElevText. The station is named BM with
// TPBase and anchored to the first backsight wire.
void FieldBook::CreateBenchMarkCells(int p, int r, const RowTexts* texts, int top, int closureTop,
                                     int elevLeft, int stationLeft, int notesLeft, int closureLeft) {
  TLevelRun& run = CurRun();
  TCustLabel* anchor = run.CellAt(p, r, slBS1);
  CreateCell(top, elevLeft, Format(ValueOf(params_.StartElevText)), kElevation, nullptr);
  run.SetCell(p, r, slStation,
              CreateCell(top, stationLeft, "BM" + std::to_string(run.TPBase), kStation, anchor));
  CreateNoteCells(p, r, anchor, texts, top, notesLeft, closureTop, closureLeft);
}

// Formats the mean of the three wires onto the middle line, anchored to the third wire. Returns
// the mean as read back from that cell, so later figures use the shown value.
FieldBook::Sight FieldBook::PlaceSightMean(int p, int r, int firstSlot, int meanSlot, int left) {
  TLevelRun& run = CurRun();
  TCustLabel* third = run.CellAt(p, r, firstSlot + 2);
  Sight s{};
  s.first = ValueAt(p, r, firstSlot);
  s.center = ValueAt(p, r, firstSlot + 1);
  s.third = NumberOf(third);
  std::optional<long double> shown;
  const std::string meanText = Format(MeanOf(s.first, s.center, s.third), shown);
  run.SetCell(p, r, meanSlot, CreateCell(LineTop(MiddleLine(r)), left, meanText, kMean, third, shown));
  s.mean = ValueAt(p, r, meanSlot);
  return s;
}

// Runs once the third foresight wire is in, in this order: mean, station, notes, elevation, then
// the marks. A row without a previous row gets neither an elevation nor a set-up length.
void FieldBook::ReduceForesight(int p, int r, const RowTexts* texts, const char*& step) {
  TLevelRun& run = CurRun();
  TCustLabel* fs3 = run.CellAt(p, r, slFS3);
  const int middle = LineTop(MiddleLine(r));

  step = "Getting mean of FS";
  const Sight fs = PlaceSightMean(p, r, slFS1, slFSMean, 268);
  run.SetCell(p, r, slStation, CreateCell(middle, 468, TurningPointName(p, r), kStation, fs3));

  step = "Creating closure label";
  CreateNoteCells(p, r, fs3, texts, middle, 533, LineTop(ThirdLine(r)), 468);

  step = "Setting elevation";
  const RowRef prev = PreviousRow(p, r);
  const bool hasPrevious = p > 1 || r > 1;
  if (hasPrevious) {
    const long double elev = ValueAt(prev.page, prev.row, slHI) - fs.mean;
    std::optional<long double> shown;
    const std::string elevText = Format(elev, shown);
    run.SetCell(p, r, slElev, CreateCell(middle, 334, elevText, kElevation, fs3, shown));
  }

  step = "Setting adjusted elevation";
  run.SetCell(p, r, slAdjElev, CreateCell(middle, 403, "", kAdjElevation, fs3));

  step = "Checking error conditions";
  run.SetCell(p, r, slFSCenterMark, CreateCell(LineTop(ThirdLine(r)), 268, "", kMark, fs3));
  run.SetCell(p, r, slFSDistMark, CreateCell(LineTop(FirstLine(r)), 268, "", kMark, fs3));
  // The three mark cells are created empty, then filled where a limit is exceeded.
  run.SetCell(p, r, slBalanceMark, CreateCell(LineTop(SpareLine(r)), 268, "", kMark, fs3));

  step = "Max sight ditance";
  SetTextAt(p, r, slFSDistMark, SightMarkOf(fs.first - fs.third));

  step = "Max center wire";
  SetTextAt(p, r, slFSCenterMark, CenterMarkOf(fs.center, fs.mean));

  if (!hasPrevious) return;
  step = "Tp2Tp distance";
  // The set-up length joins this foresight interval with the previous row's backsight interval,
  // and is added to TotalDistance.
  const long double bsInterval = ValueAt(prev.page, prev.row, slBS1) - ValueAt(prev.page, prev.row, slBS3);
  run.SetFloat(p, r, slTp2TpDist, SetupLengthOf(fs.first - fs.third, bsInterval));

  step = "Total distance";
  run.TotalDistance =
      static_cast<float>(static_cast<long double>(run.TotalDistance) + run.FloatAt(p, r, slTp2TpDist));
}

void FieldBook::ReduceBacksight(int p, int r, const char*& step) {
  TLevelRun& run = CurRun();
  TCustLabel* bs3 = run.CellAt(p, r, slBS3);
  const int middle = LineTop(MiddleLine(r));
  const bool benchMark = p == 1 && r == 1;

  step = "BS mean";
  const Sight bs = PlaceSightMean(p, r, slBS1, slBSMean, 73);

  step = "Height of Instrument";
  // HI is the starting elevation at the bench mark, or else this row's elevation, plus the
  // backsight mean as shown.
  const long double elev = benchMark ? NumberOf(run.StartElevCell) : ValueAt(p, r, slElev);
  std::optional<long double> hi;
  const std::string hiText = Format(elev + bs.mean, hi);
  run.SetCell(p, r, slHI, CreateCell(middle, 138, hiText, kMean, bs3, hi));

  step = "BS - max dist error";
  run.SetCell(p, r, slBSDistMark, CreateCell(LineTop(FirstLine(r)), 73, "", kMark, bs3));
  SetTextAt(p, r, slBSDistMark, SightMarkOf(bs.first - bs.third));

  step = "BS - max center wire";
  run.SetCell(p, r, slBSCenterMark,
              CreateCell(LineTop(ThirdLine(r)), 73, CenterMarkOf(bs.center, bs.mean), kMark, bs3));

  step = "BS/FS Tolerance";
  if (benchMark) return;
  // The balance between the previous row's backsight and this foresight is checked only once this
  // row's backsight is whole. A zero foresight interval leaves the mark empty, as it was created.
  if (auto mark = BalanceMark(PreviousRow(p, r), {p, r})) SetTextAt(p, r, slBalanceMark, *mark);
}

bool FieldBook::ProcessThreadValue(const std::string& text, const RowTexts* texts) {
  TLevelRun& run = CurRun();
  const bool placed = PlaceInFrame(
      [&](const char*& step) {
        const int p = run.ShownPage;
        const int r = run.EntryRow;
        const int top = LineTop(run.EntryLine);
        // States 1 to 3 are foresight wires going to slFS1..slFS3, and states 4 to 6 are backsight
        // wires going to slBS1..slBS3; each reading gets its own line.
        if (run.WireState <= 3) {
          run.SetCell(p, r, slFS1 + run.WireState - 1, CreateCell(top, 203, text, kReading, nullptr));
          if (run.WireState == 3) ReduceForesight(p, r, texts, step);
          return;
        }
        run.SetCell(p, r, slBS1 + run.WireState - 4, CreateCell(top, 8, text, kReading, nullptr));
        // The bench mark's cells are created with its first backsight wire.
        if (run.WireState == 4 && p == 1 && r == 1) {
          const int middle = LineTop(MiddleLine(r));
          CreateBenchMarkCells(p, r, texts, middle, LineTop(ThirdLine(r)), 334, 468, 533, 468);
        }
        if (run.WireState == 6) ReduceBacksight(p, r, step);
      },
      "ProcessThreadValue failed while processing ", text);
  if (!placed) return false;

  ++run.EntryLine;
  ++run.WireState;
  if (run.WireState == 4) run.EntryLine -= 3;  // the backsight goes on the foresight's lines
  // The argument is true exactly when the foresight has just been completed.
  FinishReading(run.WireState == 4);
  if (run.WireState == 7) {
    run.WireState = 1;
    ++run.EntryRow;
    ++run.StationCount;
    ++run.EntryLine;  // past the spare line
  }
  // While a file replays, the prompt, entry box and captions are left alone.
  if (!Replaying) {
    window_.SetPrompt(Prompt(run.WireState, PromptStyle::kEntry));
    window_.SetEntryText("0");
    window_.SelectEntryText();
    UpdateCaptions();
  }
  return true;
}

}  // namespace kemvot

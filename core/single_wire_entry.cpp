// Single-wire leveling: one center-wire reading per sight, twelve station rows
// to a page, each row a reading line and a second line.
#include "core/field_book.h"

namespace kemvot {

// Places a foresight reading with its station, note and closure cells, all anchored to the
// reading. Any row but the bench mark also gets an elevation: the previous HI minus this reading.
void FieldBook::PlaceOneWireForesight(const std::string& text, const RowTexts* texts, const char*& step) {
  TLevelRun& run = CurRun();
  // The cells go on the shown page, at the entry row and line.
  const int p = run.ShownPage, r = run.EntryRow, line = run.EntryLine;
  const int top = LineTop(line), second = LineTop(line + 1);

  TCustLabel* fs = CreateCell(top, 203, text, kReading, nullptr);
  run.SetCell(p, r, slFS1, fs);
  run.SetCell(p, r, slStation, CreateCell(top, 8, TurningPointName(p, r), kStation, fs));
  CreateNoteCells(p, r, fs, texts, top, 403, second, 403);

  // step is reset before each stage, so the caller that passed it can see the last stage begun if
  // one fails.
  step = "Setting elevation";
  if (p > 1 || r > 1) {
    const RowRef prev = PreviousRow(p, r);
    long double elev = ValueAt(prev.page, prev.row, slHI) - ValueAt(p, r, slFS1);
    run.SetCell(p, r, slElev, CreateCell(top, 268, Format(elev), kElevation, fs));
  }

  step = "Setting adjusted elevation";
  run.SetCell(p, r, slAdjElev, CreateCell(top, 334, "", kAdjElevation, fs));

  // No stadia interval in single-wire leveling: the marks exist and stay empty.
  step = "Checking error conditions";
  run.SetCell(p, r, slFSCenterMark, CreateCell(top, 268, "", kMark, fs));
  run.SetCell(p, r, slFSDistMark, CreateCell(LineTop(line - 2), 268, "", kMark, fs));
  run.SetCell(p, r, slBalanceMark, CreateCell(second, 268, "", kMark, fs));
  step = "Total distance";
}

// The height of instrument is the starting elevation at the bench mark, or else this row's
// elevation, plus the backsight.
void FieldBook::PlaceOneWireBacksight(const std::string& text, const RowTexts* texts, const char*& step) {
  TLevelRun& run = CurRun();
  const int p = run.ShownPage, r = run.EntryRow;
  const int top = LineTop(run.EntryLine), second = LineTop(run.EntryLine + 1);
  const bool benchMark = p == 1 && r == 1;

  TCustLabel* bs = CreateCell(top, 73, text, kReading, nullptr);
  run.SetCell(p, r, slBS1, bs);
  if (benchMark) CreateBenchMarkCells(p, r, texts, top, second, 268, 8, 403, 403);

  step = "Height of Instrument";
  long double elev = benchMark ? NumberOf(run.StartElevCell) : ValueAt(p, r, slElev);
  run.SetCell(p, r, slHI, CreateCell(top, 138, Format(elev + ValueAt(p, r, slBS1)), kMean, bs));

  step = "BS - max dist error";
  run.SetCell(p, r, slBSDistMark, CreateCell(second, 73, "", kMark, bs));
  run.SetCell(p, r, slBSCenterMark, CreateCell(second, 8, "", kMark, bs));
  step = "BS/FS Tolerance";
}

bool FieldBook::ProcessThreadValue1Wire(const std::string& text, const RowTexts* texts) {
  TLevelRun& run = CurRun();
  // WireState 1 expects the foresight and 2 the backsight.
  const bool foresight = run.WireState == 1;
  const bool placed = PlaceInFrame(
      [&](const char*& step) {
        if (foresight)
          PlaceOneWireForesight(text, texts, step);
        else
          PlaceOneWireBacksight(text, texts, step);
      },
      "ProcessThreadValue1wire failed ", text);
  if (!placed) return false;

  // A backsight ends the row's reading line and second line, so entry moves two lines down.
  if (!foresight) run.EntryLine += 2;
  FinishReading(foresight);
  // After the backsight, the state wraps to 1 and the next station row begins.
  if (++run.WireState > 2) {
    run.WireState = 1;
    ++run.EntryRow;
    ++run.StationCount;
  }
  // While a file replays through entry, the prompt and entry box are left alone.
  if (!Replaying) {
    window_.SetPrompt(Prompt(run.WireState, PromptStyle::kEntry));
    window_.SetEntryText("0");
    window_.SelectEntryText();
  }
  return true;
}

}  // namespace kemvot

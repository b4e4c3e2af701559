#include "commands/hold_split.h"

#include <algorithm>
#include <cstdio>

#include "commands/data_file_commands.h"
#include "io/data_file.h"
#include "io/replace_file.h"

namespace kemvot {

namespace {
const char* const kCouldNotHold = "Status: Could not hold turning point";

struct Station {
  int page;
  int row;
};

// The station row of a reading, from its place in the entry sequence.
Station StationOf(const FieldBook& book, int sequence) {
  const int index = book.StationOfReading(sequence);
  return {index / book.RowsPerPage() + 1, index % book.RowsPerPage() + 1};
}

int ReadingCount(const FieldBook& book) {
  int n = 0;
  for (int r = 1; r <= book.Store().RunCount(); ++r) n += book.Store().LevelRuns(r).WireCellCount();
  return n;
}

// Loads the scratch text into a book of its own first, so a reload that
// would leave something out never touches the surveyor's book.
bool ReloadsWhole(const std::string& text, int runs, int readings) {
  NullBookWindow quiet;
  FieldBook probe(quiet);
  return LoadDataFile(probe, text) == LoadResult::kLoaded && probe.Store().RunCount() == runs &&
         ReadingCount(probe) == readings;
}

}  // namespace

void Holdturningpoint1Click(FieldBook& book, DataFileNames& names, const std::string& scratchPath) {
  BookWindow& window = book.Window();
  const TLevelRun& run = book.CurRun();
  const int selected = book.SelectedReading;
  if (!run.Reading(selected)) {
    window.ShowError("Hint: You must first highlight the desired wire value");
    return;
  }
  if (selected == run.WireCellCount()) {
    window.ShowError("You can hold the last turning point");
    window.SetStatus(kCouldNotHold);
    return;
  }
  const int lastForesightWire = book.Params().LevelMethod == 1 ? 3 : 1;
  if (book.WireOfReading(selected) != lastForesightWire) {
    window.ShowError("You must select the last foresight wire of the desired TP");
    window.SetStatus(kCouldNotHold);
    return;
  }
  if (book.Store().RunCount() >= kMaxRuns) {
    window.ShowError("Can't hold the turning point - a book holds at most " + std::to_string(kMaxRuns) +
                     " level runs");
    window.SetStatus(kCouldNotHold);
    return;
  }
  window.SetStatus("Status: Holding turning point");
  const Answer answer = window.ConfirmYesNoCancel(
      "Warning: the hold operation can not be undone!\n\rDo you want to first save the level run (Y/N)?");
  if (answer == Answer::Cancel) return;
  if (answer == Answer::Yes) SaveRunAs1Click(book, names);
  SplitRun(book, names, scratchPath);
}

bool SplitRun(FieldBook& book, DataFileNames&, const std::string& scratchPath) {
  BookWindow& window = book.Window();
  RunStore& store = book.Store();
  const int heldRun = store.RunIndex();
  const int shownPage = book.CurRun().ShownPage;
  const Station held = StationOf(book, book.SelectedReading);
  TCustLabel* closure = book.CurRun().CellAt(held.page, held.row, slClosure);
  const std::string closureBefore = TextOf(closure);

  SetText(closure, std::string(kHoldMarker));
  const std::string text = DataFileText(book);
  std::remove(scratchPath.c_str());
  std::string readBack;
  // The book is released only for a scratch file that reloads whole: every
  // reading back, in one run more than before.
  if (!ReplaceFileContents(scratchPath, text) || !ReadFileContents(scratchPath, readBack) ||
      readBack != text || !ReloadsWhole(readBack, store.RunCount() + 1, ReadingCount(book))) {
    SetText(closure, closureBefore);
    window.ShowError("Can't hold the turning point: the scratch file " + scratchPath +
                     " could not be written and read back whole");
    window.SetStatus(kCouldNotHold);
    return false;
  }

  // Loaded as the book's own text: the window keeps its caption.
  LoadDataFile(book, readBack);
  book.ShowRunPage(heldRun, std::min(shownPage, store.LevelRuns(heldRun).EntryPage));
  SetText(book.CurRun().CellAt(held.page, held.row, slClosure), std::string(kHoldMarker));

  // The surveyor gives the held point's elevation as the ending elevation.
  book.sbAdjustClick();

  const TLevelRun& first = store.LevelRuns(heldRun);
  TLevelRun& rest = store.LevelRuns(heldRun + 1);
  const std::string handedOn = book.ClosingElevation(first);
  // A run left open before a continuation ends on the footer of an
  // unadjusted end, which has no ending elevation to close the rest on.
  const bool restClosed =
      book.IsClosed(rest) &&
      EndingElevationOf(TextOf(rest.CellAt(rest.EntryPage, rest.EntryRow, slClosure))) != "0";
  book.ShowRunPage(heldRun + 1, rest.EntryPage);
  if (rest.StartElevCell) book.SetReadingText(rest.StartElevCell, handedOn);
  book.Recalculate();
  if (restClosed) {
    // The run before the split had been closed: the rest is closed again on
    // the same ending elevation, from its new start.
    SetText(rest.CellAt(rest.EntryPage, rest.EntryRow, slClosure), std::string(kHoldMarker));
    book.SetEndElevText(TextOf(rest.CellAt(rest.EntryPage, rest.EntryRow, slAdjElev)));
    book.AdjustByType(0);
  } else {
    book.SetEndElevText(handedOn);
  }
  book.ShowRunPage(heldRun, std::min(shownPage, first.EntryPage));
  // Typing goes on at the end of the book: the prompt names what it expects there.
  const TLevelRun& last = store.LevelRuns(store.RunCount());
  window.SetPrompt(book.Prompt(last.WireState, PromptStyle::kEntry));
  window.EnableCommand(Command::editWire, true);
  book.Dirty = true;  // the split book is not the one on disk
  return true;
}

}  // namespace kemvot

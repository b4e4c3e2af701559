#include "commands/hold_split.h"

#include <cstdio>

#include "io/data_file.h"
#include "commands/data_file_commands.h"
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

Station LastStation(const TLevelRun& run) { return {run.EntryPage, run.EntryRow}; }

std::string TextAt(const TLevelRun& run, Station s, int slot) {
  return TextOf(run.CellAt(s.page, s.row, slot));
}

// The elevation a held point hands on: adjusted when its run was adjusted,
// else as carried (an adjust dialog that was cancelled leaves no adjusted one).
std::string HandedOnElevation(const TLevelRun& run, Station s) {
  std::string t = TextAt(run, s, slAdjElev);
  return t.empty() ? TextAt(run, s, slElev) : t;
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

bool SplitRun(FieldBook& book, DataFileNames& names, const std::string& scratchPath) {
  BookWindow& window = book.Window();
  const int heldRun = book.Store().RunIndex();
  const int shownPage = book.CurRun().ShownPage;
  const Station held = StationOf(book, book.SelectedReading);
  TCustLabel* closure = book.CurRun().CellAt(held.page, held.row, slClosure);
  const std::string closureBefore = TextOf(closure);

  SetText(closure, std::string(kHoldMarker));
  const std::string text = DataFileText(book);
  std::remove(scratchPath.c_str());
  std::string readBack;
  if (!ReplaceFileContents(scratchPath, text) || !ReadFileContents(scratchPath, readBack) ||
      readBack != text) {
    // The book has not been released yet: leave it exactly as it was.
    SetText(closure, closureBefore);
    window.ShowError("Can't hold the turning point: the scratch file " + scratchPath +
                     " could not be written and read back");
    window.SetStatus(kCouldNotHold);
    return false;
  }

  const std::string captionName = names.OpenName.empty() ? names.FileName : names.OpenName;
  OpenDataFile(book, scratchPath, captionName);
  book.ShowRunPage(heldRun, shownPage);
  SetText(book.CurRun().CellAt(held.page, held.row, slClosure), std::string(kHoldMarker));

  // The surveyor gives the held point's elevation as the ending elevation.
  book.sbAdjustClick();

  RunStore& store = book.Store();
  const TLevelRun& first = store.LevelRuns(heldRun);
  TLevelRun& rest = store.LevelRuns(heldRun + 1);
  const std::string handedOn = HandedOnElevation(first, LastStation(first));
  if (!TextAt(rest, LastStation(rest), slClosure).empty()) {
    // The run before the split had been closed: the rest is closed again on
    // the same ending elevation, from its new start.
    book.ShowRunPage(heldRun + 1, rest.EntryPage);
    SetText(rest.StartElevCell, handedOn);
    book.Recalculate();
    SetText(rest.CellAt(rest.EntryPage, rest.EntryRow, slClosure), std::string(kHoldMarker));
    book.SetEndElevText(TextAt(rest, LastStation(rest), slAdjElev));
    book.AdjustLevelRun();
    book.AdjustFooter();
  } else {
    book.SetEndElevText(handedOn);
    SetText(rest.StartElevCell, handedOn);
  }
  book.ShowRunPage(heldRun, shownPage);
  book.Dirty = true;  // the split book is not the one on disk
  return true;
}

}  // namespace kemvot

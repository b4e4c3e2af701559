#include "commands/params_commands.h"

#include <string>

#include "commands/unit_conversion.h"
#include "io/data_file_format.h"

namespace kemvot {

namespace {

// The dialog shows the run's own values only while Modify has it up.
class CurrentValuesWhileOpen {
 public:
  explicit CurrentValuesWhileOpen(ParamsDialog& dialog) : dialog_(dialog) {
    dialog_.ShowCurrentValues = true;
  }
  ~CurrentValuesWhileOpen() { dialog_.ShowCurrentValues = false; }
  CurrentValuesWhileOpen(const CurrentValuesWhileOpen&) = delete;
  CurrentValuesWhileOpen& operator=(const CurrentValuesWhileOpen&) = delete;

 private:
  ParamsDialog& dialog_;
};

// Every run is worked out again with the parameters (in the new unit after
// a switch, `factor` converting), and a closed run is closed again on its
// ending elevation, converted.
void RecomputeEveryRun(FieldBook& book, long double factor) {
  AdjustmentValues a = book.Adjustment();
  a.AdjTotalDistance = static_cast<float>(a.AdjTotalDistance * factor);
  long double ending = 0;
  if (a.EndElevText != "0" && TryValueOf(a.EndElevText, ending)) a.EndElevText = book.Format(ending * factor);
  book.SetAdjustment(a);
  RunStore& store = book.Store();
  const int shownRun = store.RunIndex(), shownPage = book.CurRun().ShownPage;
  for (int r = 1; r <= store.RunCount(); ++r) {
    book.ShowRunPage(r, store.LevelRuns(r).ShownPage);
    TLevelRun& run = book.CurRun();
    TCustLabel* closure = run.CellAt(run.EntryPage, run.EntryRow, slClosure);
    std::string* footer = !run.FooterAside.empty() ? &run.FooterAside : closure ? &closure->text : nullptr;
    const std::string footerEnding = footer ? EndingElevationOf(*footer) : "0";
    if (footer && IsClosingText(*footer) && footerEnding != "0" && TryValueOf(footerEnding, ending))
      *footer = "Elev= " + book.Format(ending * factor);  // the rest of the footer is worked out again
    book.Rework([] {});
  }
  book.ShowRunPage(shownRun, shownPage);
}

}  // namespace

void ModParamsClick(FieldBook& book, ParamsDialog& dialog) {
  dialog.NewRunMode = false;
  const int measureBefore = book.Params().MeasureType;
  bool accepted = false;
  {
    CurrentValuesWhileOpen currentValues(dialog);
    const std::string typedStart = book.Params().StartElevText;
    TCustLabel* startCell = book.CurRun().StartElevCell;
    if (startCell) book.SetStartElevText(startCell->text);
    accepted = book.Window().RunParametersDialog();
    if (accepted) {
      // A unit switch converted the cell from its number; the field replaces
      // it only when the surveyor gave another start.
      if (startCell && startCell->text != book.Params().StartElevText)
        book.SetReadingText(startCell, book.Params().StartElevText);
    } else {
      book.SetStartElevText(typedStart);
    }
  }
  const int measureAfter = book.Params().MeasureType;
  if (!accepted)
    book.Recalculate();
  else if (measureAfter != measureBefore && (measureAfter == 0 || measureAfter == 1))
    RecomputeEveryRun(book, measureAfter == 1 ? static_cast<long double>(kFeetToMeters) : kMetersToFeet);
  else
    RecomputeEveryRun(book, 1);
}

bool NewRunParameters(FieldBook& book, ParamsDialog& dialog, const std::function<bool()>& saveChanges) {
  if (book.Dirty && saveChanges && !saveChanges()) return false;
  const std::string typedStart = book.Params().StartElevText;
  const bool dirtyBefore = book.Dirty;
  dialog.NewRunMode = true;
  book.Dirty = false;
  book.SetStartElevText("0");
  const bool accepted = book.Window().RunParametersDialog();
  dialog.NewRunMode = false;
  // The run on screen stays as it was: the start its next run would take,
  // and the changes not saved, which closing must still ask about.
  if (!accepted) {
    book.SetStartElevText(typedStart);
    book.Dirty = dirtyBefore;
  }
  return accepted;
}

}  // namespace kemvot

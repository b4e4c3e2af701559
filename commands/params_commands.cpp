#include "commands/params_commands.h"

#include <string>

namespace kemvot {

namespace {

// The dialog shows the run's own values only while Modify has it up.
class CurrentValuesWhileOpen {
 public:
  explicit CurrentValuesWhileOpen(ParamsDialog& dialog) : dialog_(dialog) { dialog_.ShowCurrentValues = true; }
  ~CurrentValuesWhileOpen() { dialog_.ShowCurrentValues = false; }
  CurrentValuesWhileOpen(const CurrentValuesWhileOpen&) = delete;
  CurrentValuesWhileOpen& operator=(const CurrentValuesWhileOpen&) = delete;

 private:
  ParamsDialog& dialog_;
};

}  // namespace

void ModParamsClick(FieldBook& book, ParamsDialog& dialog) {
  dialog.NewRunMode = false;
  {
    CurrentValuesWhileOpen currentValues(dialog);
    const std::string typedStart = book.Params().StartElevText;
    TCustLabel* startCell = book.CurRun().StartElevCell;
    if (startCell) book.SetStartElevText(startCell->text);
    if (book.Window().RunParametersDialog()) {
      if (startCell) startCell->text = book.Params().StartElevText;
    } else {
      book.SetStartElevText(typedStart);
    }
  }
  book.Recalculate();
}

bool NewRunParameters(FieldBook& book, ParamsDialog& dialog, const std::function<bool()>& saveChanges) {
  if (book.Dirty && saveChanges && !saveChanges()) return false;
  const std::string typedStart = book.Params().StartElevText;
  dialog.NewRunMode = true;
  book.Dirty = false;
  book.SetStartElevText("0");
  const bool accepted = book.Window().RunParametersDialog();
  dialog.NewRunMode = false;
  // The run on screen stays, and with it the start its next run would take.
  if (!accepted) book.SetStartElevText(typedStart);
  return accepted;
}

}  // namespace kemvot

#include "commands/params_commands.h"

#include <string>

namespace kemvot {

namespace {

// Replaying is the book's "show current values" mode only while the dialog is up.
class ReplayingWhileOpen {
 public:
  explicit ReplayingWhileOpen(FieldBook& book) : book_(book) { book_.Replaying = true; }
  ~ReplayingWhileOpen() { book_.Replaying = false; }
  ReplayingWhileOpen(const ReplayingWhileOpen&) = delete;
  ReplayingWhileOpen& operator=(const ReplayingWhileOpen&) = delete;

 private:
  FieldBook& book_;
};

}  // namespace

void ModParamsClick(FieldBook& book, ParamsDialog& dialog) {
  dialog.NewRunMode = false;
  {
    ReplayingWhileOpen replaying(book);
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

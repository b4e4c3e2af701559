/*
 * Sets the main window's commands and texts for start-up and for a new run, and routes New Run and
 * closing through the save question. ShowStartUpState resets the book, the file names and the
 * window. NewRunClick runs the parameters dialog with SaveBeforeDiscard as its save step. It calls
 * StartNewRun only when that succeeds.
 */
#include "commands/window_commands.h"

#include "commands/data_file_commands.h"
#include "commands/params_commands.h"

namespace kemvot {

void StartUpCommandStates(BookWindow& window) {
  for (Command c : {Command::editWire, Command::btnOk, Command::lblThread, Command::sbSave, Command::sbAdjust,
                    Command::AdjustMenuItem, Command::Beginanotherlevelrun1, Command::SaveRun1,
                    Command::SaveRunAs1, Command::EditMenu})
    window.EnableCommand(c, false);
  // Print and Hold turning point stay on even with no run.
  window.EnableCommand(Command::sbPrint, true);
  window.EnableCommand(Command::Holdturningpoint1, true);
}

void ShowStartUpState(FieldBook& book, DataFileNames& names) {
  BookWindow& window = book.Window();
  book.SetParams(LevelingParameters{});
  book.SetAdjustment(AdjustmentValues{});
  book.DeallocateLabels();
  book.ModifyLabelHeaders();
  // A book just reset has nothing to save, so closing at once asks nothing.
  book.Dirty = false;
  names = DataFileNames{};
  StartUpCommandStates(window);
  window.SetWindowCaption("Kem Vot");
  window.SetPrompt("Back Sight  Wire #1");
  window.SetStatus("Status: Idle ");
  window.SetEntryText("");
  book.UpdateCaptions();
}

void StartNewRun(FieldBook& book, DataFileNames& names) {
  BookWindow& window = book.Window();
  window.SetWindowCaption("Kem Vot - Level Run [" + names.FileName + "]");
  // The save question must not write the new run over the file an earlier
  // book was saved as.
  names.SaveAsName.clear();
  window.EnableCommand(Command::SaveRun1, true);
  window.EnableCommand(Command::SaveRunAs1, true);
  book.DeallocateLabels();
  const bool threeWire = book.Params().LevelMethod == 1;
  // The new run starts in the wire state EndsOnCompleteForesight accepts after a complete
  // foresight: 4 for three-wire (LevelMethod 1), 2 otherwise.
  book.CurRun().WireState = threeWire ? 4 : 2;
  window.SetPrompt(threeWire ? "Back Sight Wire #1:" : "Back Sight Wire:");
  book.ModifyLabelHeaders();
  // An empty run has nothing to adjust and nothing to continue from.
  window.EnableCommand(Command::sbAdjust, false);
  window.EnableCommand(Command::AdjustMenuItem, false);
  window.EnableCommand(Command::Beginanotherlevelrun1, false);
  window.EnableCommand(Command::EditMenu, true);
  window.SetStatus("Status: New Level Run ready");
  book.UpdateCaptions();
  window.FocusEntry();
}

bool NewRunClick(FieldBook& book, ParamsDialog& dialog, DataFileNames& names) {
  // The save question runs inside NewRunParameters. If either the dialog or the save returns
  // false, the run on screen stays and StartNewRun is not called.
  if (!NewRunParameters(book, dialog, [&] { return SaveBeforeDiscard(book, names); })) return false;
  StartNewRun(book, names);
  return true;
}

bool Terminate(FieldBook& book, DataFileNames& names) { return SaveBeforeDiscard(book, names); }

}  // namespace kemvot

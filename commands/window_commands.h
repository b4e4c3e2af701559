#pragma once
// The main window's own commands without the window: what a fresh window
// offers, New Run once its parameters are accepted, and what closing asks.

#include <string>

#include "commands/data_file_names.h"
#include "commands/params_dialog.h"
#include "core/field_book.h"
#include "io/data_file.h"

namespace kemvot {

// The commands a window offers before any run is started or loaded: no
// entry, nothing to save, adjust or continue, and no Edit menu.
void StartUpCommandStates(BookWindow& window);

// The window as it comes up, and as a failed Open leaves it: an empty book
// in the default parameters, no file, the start-up texts and commands.
void ShowStartUpState(FieldBook& book, DataFileNames& names);

// The second half of New Run, after the parameters were accepted: the old
// runs are released and an empty run is ready for its first backsight.
void StartNewRun(FieldBook& book, DataFileNames& names);

// New Run ("&New Run", `sbNew`): the save question, the parameters dialog
// for a new run, then the new run. False when the dialog was cancelled (the
// run on screen stays) or unsaved data could not be saved.
bool NewRunClick(FieldBook& book, ParamsDialog& dialog, DataFileNames& names);

// Leaving the program: the save question when the book has unsaved changes.
// False only when the user chose to save and writing failed; the window then
// stays open rather than lose the data.
bool Terminate(FieldBook& book, DataFileNames& names);

}  // namespace kemvot

#pragma once
// The main window's commands that open the leveling parameters dialog.

#include <functional>

#include "commands/params_dialog.h"
#include "core/field_book.h"

namespace kemvot {

// "Modify level params...": the dialog shows the run's parameters; OK gives
// the run's starting-elevation cell the edited start; either way the run is
// recalculated. A cancelled dialog leaves every parameter as it was.
void ModParamsClick(FieldBook& book, ParamsDialog& dialog);

// The first half of New Run: the save question (`saveChanges`, asked when
// the book is dirty; false stops New Run), then the dialog for a new run.
// True when the parameters were accepted; the caller then starts the run.
bool NewRunParameters(FieldBook& book, ParamsDialog& dialog, const std::function<bool()>& saveChanges);

}  // namespace kemvot

#pragma once
// The main window's file commands: Save, Save As, Open and the question
// asked before unsaved data is discarded. Each asks the book's window.

#include <optional>

#include "core/field_book.h"
#include "commands/recovery.h"
#include "io/data_file.h"
#include "commands/data_file_names.h"

namespace kemvot {

// Writes the book to `path`. The old file is replaced only once the new one
// is complete; on failure it stays as it was, the book's `Dirty` too, and the
// error box says so. True when written.
bool SaveDataFile(FieldBook& book, const std::string& path);

// Clears the book and loads `path`, then readies the window for entry. A
// three-wire window caption names `captionName` (the path when empty).
LoadResult OpenDataFile(FieldBook& book, const std::string& path, const std::string& captionName = {});

// Save ("Save Level Run" on the toolbar, "&Save Run" in the menu): writes
// the run's own file. True when written.
bool sbSaveClick(FieldBook& book, DataFileNames& names);
bool SaveRun1Click(FieldBook& book, DataFileNames& names);

// "Save Run &As...": writes a file the user chooses, asking before it
// replaces one; the window caption shows the chosen name whatever the
// answer. The run's own file stays what it was.
void SaveRunAs1Click(FieldBook& book, DataFileNames& names);

// "&Open Run...": after the save-before-discard prompt, loads a file the
// user chooses and shows page 1 of run 1. Nothing when the dialog was
// cancelled or unsaved data could not be saved.
std::optional<LoadResult> OpenRunClick(FieldBook& book, DataFileNames& names);

// What Open does once a file is chosen (also for a file named on the command line).
LoadResult OpenChosenRun(FieldBook& book, DataFileNames& names, const std::string& path);

// At start-up: offers the recovery copies in `folders` that no running
// program holds, newest first, until one is taken; the one taken goes once
// `recovery` holds its book. True when a book was recovered.
bool RecoverAtStartUp(FieldBook& book, DataFileNames& names, const std::vector<std::string>& folders,
                      RecoveryCopy* recovery);

// Asked before the book's data is discarded (New Run, Open, leaving the
// program) when it has unsaved changes. True when the caller may go on:
// the data was saved, or the user chose not to save it. False when saving
// failed: going on would lose the data.
bool SaveBeforeDiscard(FieldBook& book, DataFileNames& names);

}  // namespace kemvot

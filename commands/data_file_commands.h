#pragma once
// The main window's file commands: Save, Save As, Open and the question
// asked before unsaved data is discarded. Each asks the book's window.

#include <optional>

#include "commands/data_file_names.h"
#include "commands/recovery.h"
#include "core/field_book.h"
#include "io/data_file.h"

namespace kemvot {

// Writes the book to `path`. The old file is replaced only once the new one
// is complete; on failure it stays as it was, the book's `Dirty` too, and the
// error box says so. True when written.
bool SaveDataFile(FieldBook& book, const std::string& path);

// Clears the book and loads `path`, then readies the window for entry; the
// caption names `path`. `firstLineLeftOut` as LoadDataFile gives it.
LoadResult OpenDataFile(FieldBook& book, const std::string& path, int* firstLineLeftOut = nullptr);

// Save ("Save Level Run" on the toolbar, "&Save Run" in the menu): writes
// the run's own file. Over a file loaded only in part it first asks whether
// to save under another name (Save As), write anyway, or do nothing. True
// when written.
bool sbSaveClick(FieldBook& book, DataFileNames& names);
bool SaveRun1Click(FieldBook& book, DataFileNames& names);

// "Save Run &As...": writes a file the user chooses, asking before it
// replaces one. Once written, it is the run's own file that Save writes
// and the caption names; otherwise nothing changes. True when written.
bool SaveRunAs1Click(FieldBook& book, DataFileNames& names);

// "&Open Run...": after the save-before-discard prompt, loads a file the
// user chooses and shows page 1 of run 1. Nothing when the dialog was
// cancelled or unsaved data could not be saved.
std::optional<LoadResult> OpenRunClick(FieldBook& book, DataFileNames& names);

// What Open does once a file is chosen (also for a file named on the command
// line). A file that can't be read leaves the window as it came up.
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

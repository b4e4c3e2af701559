#pragma once
// The entry field's Enter as the window runs it: the reading is placed, and
// once placed it is kept in the recovery copy before the next key is read.

#include <string>

#include "commands/recovery.h"
#include "core/field_book.h"

namespace kemvot {

// True when a reading was placed.
bool EnterReading(FieldBook& book, RecoveryCopy* recovery, const std::string& dataFile,
                  const std::string& entryText);

// After any other command: a book with unsaved changes gets a fresh
// recovery copy; a book that matches its file needs none. A copy that can't
// be written is said once in the error box and on the status line; the
// program goes on.
void KeepRecoveryCopy(FieldBook& book, RecoveryCopy* recovery, const std::string& dataFile);

}  // namespace kemvot

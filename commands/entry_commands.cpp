/*
 * Places a typed reading and keeps the recovery copy in step with the book. A placed reading is
 * appended to the copy, and other commands refresh or remove the copy. Both paths report a failed
 * write through TellIfNotKept.
 */
#include "commands/entry_commands.h"

namespace kemvot {

namespace {
void TellIfNotKept(FieldBook& book, RecoveryCopy& recovery) {
  if (!recovery.TakeFailureToTell()) return;
  book.Window().SetStatus("Status: Recovery copy can't be written");
  book.Window().ShowError(recovery.Failure() + ". Save the level run to keep what is typed.");
}
}  // namespace

bool EnterReading(FieldBook& book, RecoveryCopy* recovery, const std::string& dataFile,
                  const std::string& entryText) {
  const RunStore& store = book.Store();
  const int runsBefore = store.RunCount();
  const int readingsBefore = store.LevelRuns(runsBefore).WireCellCount();
  book.editWireKeyPress(kEnterKey, entryText);
  const TLevelRun& last = store.LevelRuns(store.RunCount());
  // Placed means the run count is unchanged and the last run holds exactly one reading more, e.g.
  // 12 readings before and 13 after; anything else appends nothing.
  const bool placed = store.RunCount() == runsBefore && last.WireCellCount() == readingsBefore + 1;
  if (placed && recovery &&
      !recovery->AppendReading(book, dataFile, last.Reading(last.WireCellCount())->text))
    TellIfNotKept(book, *recovery);
  return placed;
}

void KeepRecoveryCopy(FieldBook& book, RecoveryCopy* recovery, const std::string& dataFile) {
  if (!recovery) return;
  if (!book.Dirty)
    recovery->Remove();
  else if (!recovery->Snapshot(book, dataFile))
    TellIfNotKept(book, *recovery);
}

}  // namespace kemvot

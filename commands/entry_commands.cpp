#include "commands/entry_commands.h"

namespace kemvot {

bool EnterReading(FieldBook& book, RecoveryCopy* recovery, const std::string& dataFile,
                  const std::string& entryText) {
  const RunStore& store = book.Store();
  const int runsBefore = store.RunCount();
  const int readingsBefore = store.LevelRuns(runsBefore).WireCellCount();
  book.editWireKeyPress(kEnterKey, entryText);
  const TLevelRun& last = store.LevelRuns(store.RunCount());
  const bool placed = store.RunCount() == runsBefore && last.WireCellCount() == readingsBefore + 1;
  if (placed && recovery) recovery->AppendReading(book, dataFile, last.Reading(last.WireCellCount())->text);
  return placed;
}

void KeepRecoveryCopy(const FieldBook& book, RecoveryCopy* recovery, const std::string& dataFile) {
  if (!recovery) return;
  if (book.Dirty)
    recovery->Snapshot(book, dataFile);
  else
    recovery->Remove();
}

}  // namespace kemvot

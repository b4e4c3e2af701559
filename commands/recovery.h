#pragma once
// A recovery copy of the unsaved book, so a crash or a power cut loses no
// reading typed since the last Save. The copy is a whole data-file text
// taken after any change, followed by the readings typed since, one line
// each: a typed reading costs one short appended line, not a whole save.
// Copies live in the user's data folder, where the program looks for them
// at start-up, one file per started program, each named by an id of its own
// and beside a lock file its program holds while it runs.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/field_book.h"
#include "io/file_lock.h"

namespace kemvot {

class RecoveryCopy {
 public:
  // `folders` may hold the copy, the first that can be written taken; each is
  // made when first needed.
  explicit RecoveryCopy(std::vector<std::string> folders);
  explicit RecoveryCopy(std::string folder) : RecoveryCopy(std::vector<std::string>{std::move(folder)}) {}
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // $XDG_DATA_HOME/kemvot/recovery, else ~/.local/share/kemvot/recovery.
  static std::string DefaultFolder();
  // Where a copy goes when the default folder can't be written (read-only,
  // full): a folder of this user's own in /var/tmp, which a reboot keeps.
  static std::string FallbackFolder();

  // The whole book, after a change other than a typed reading. `dataFile`
  // is the file the book belongs to ("" for a book never saved).
  bool Snapshot(const FieldBook& book, const std::string& dataFile);
  // A reading typed at the end of the last run, after it was placed.
  bool AppendReading(const FieldBook& book, const std::string& dataFile, const std::string& reading);
  // The book on disk is the book: Save, a clean exit, a fresh book.
  void Remove();

  // The copy being kept; "" before the first one was written.
  const std::string& Path() const { return path_; }
  // Why the last write failed in every folder; "" while the copy is kept.
  const std::string& Failure() const { return failure_; }
  // True once for each run of failed writes: the user is told once, not at every key.
  bool TakeFailureToTell();

  struct Found {
    std::string path;                // the copy
    std::string dataFile;            // the file its book belongs to (absolute); "" when never saved
    std::shared_ptr<FileLock> hold;  // no other program offers it while this is kept
  };
  // Copies that no running program holds and that hold something their data
  // file does not, newest first. A copy whose book is its file's is removed.
  static std::vector<Found> LeftBehind(const std::vector<std::string>& folders);
  static std::vector<Found> LeftBehind(const std::string& folder) {
    return LeftBehind(std::vector<std::string>{folder});
  }
  // Removes a copy found left behind, once it was recovered or declined.
  static void Discard(const Found& found);
  // Loads a copy into the book; false (with the reader's message) when it
  // could not be read.
  static bool Recover(FieldBook& book, const std::string& copyPath);

 private:
  bool WriteSnapshot(const std::string& copy);
  void ReleaseFolder();
  void CloseJournal();
  std::vector<std::string> folders_;
  std::string id_;
  std::optional<std::size_t> folder_;  // the index of the folder holding the copy and its lock
  std::optional<FileLock> lock_;
  std::string path_;
  std::string failure_;
  bool failureTold_ = false;
  int journal_ = -1;  // open for appending after a snapshot
  bool hasBase_ = false;
};

}  // namespace kemvot

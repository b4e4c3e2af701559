#pragma once
// A recovery copy of the unsaved book, so a crash or a power cut loses no
// reading typed since the last Save. The copy is a whole data-file text
// taken after any change, followed by the readings typed since, one line
// each: a typed reading costs one short appended line, not a whole save.
// Copies live in the user's data folder, where the program looks for them
// at start-up, one file per running program.

#include <string>
#include <vector>

#include "core/field_book.h"

namespace kemvot {

class RecoveryCopy {
 public:
  // `folder` holds the copies; it is made when first needed.
  explicit RecoveryCopy(std::string folder);
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // $XDG_DATA_HOME/kemvot/recovery, else ~/.local/share/kemvot/recovery.
  static std::string DefaultFolder();

  // The whole book, after a change other than a typed reading. `dataFile`
  // is the file the book belongs to ("" for a book never saved).
  bool Snapshot(const FieldBook& book, const std::string& dataFile);
  // A reading typed at the end of the last run, after it was placed.
  bool AppendReading(const FieldBook& book, const std::string& dataFile, const std::string& reading);
  // The book on disk is the book: Save, a clean exit, a fresh book.
  void Remove();

  const std::string& Path() const { return path_; }

  struct Found {
    std::string path;      // the copy
    std::string dataFile;  // the file its book belongs to; "" when never saved
  };
  // Copies that a program no longer running left behind and that are newer
  // than their data file, newest first.
  static std::vector<Found> LeftBehind(const std::string& folder);
  // Loads a copy into the book; false (with the reader's message) when it
  // could not be read.
  static bool Recover(FieldBook& book, const std::string& copyPath);

 private:
  void CloseJournal();
  std::string folder_;
  std::string path_;
  int journal_ = -1;  // open for appending after a snapshot
  bool hasBase_ = false;
};

}  // namespace kemvot

// The entry field: the Enter key, the OK button and the order check of wires.
#include "core/field_book.h"

namespace kemvot {

namespace {
const char* const kLessThanPrevious =
    "Data entry error - the wire value must be less than the previous value";
const char* const kGreaterThanNext = "Data entry error - the wire value must be greater than the next value";

// A neighbour whose text is not a number sets no bound.
bool NeighbourValue(const TCustLabel* c, float& out) {
  long double v = 0;
  if (!c || !TryValueOf(c->text, v)) return false;
  out = static_cast<float>(v);
  return true;
}
}  // namespace

bool FieldBook::editWireKeyPress(int key, const std::string& entryText) {
  if (key != kEnterKey) return false;
  if (inKeyPress_) return true;  // a message box let the key in again
  inKeyPress_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{inKeyPress_};

  if (entryText.empty() || entryText == "0") return true;
  if (!ValidateThread(entryText, OrderCheck::kAfterLastWire)) return true;
  // Typing goes on at the end of the book, whatever run is shown.
  if (store_.RunIndex() != store_.RunCount())
    ShowRunPage(store_.RunCount(), store_.LevelRuns(store_.RunCount()).ShownPage);
  Reopen();
  const bool placed = PlaceReading(Format(ValueOf(entryText)));
  if (placed) {
    window_.EnableCommand(Command::Beginanotherlevelrun1, false);
    Dirty = true;
    window_.EnableCommand(Command::sbSave, true);
  }
  return true;
}

void FieldBook::btnOKClick(const std::string& entryText) {
  editWireKeyPress(kEnterKey, entryText);
  window_.SetEntryText("");
  window_.FocusEntry();
  window_.SelectEntryText();
}

bool FieldBook::ValidateThread(const std::string& text, OrderCheck check) {
  long double v = 0;
  if (!TryValueOf(text, v)) {
    // Said on the status line, so a mistyped reading is never taken for one entered.
    window_.SetStatus("Status: '" + text + "' is not a number - nothing was entered");
    window_.SetEntryText(Format(0));
    window_.SelectEntryText();
    return false;
  }
  // Single precision, so a wire equal to the one before passes.
  const float wire = static_cast<float>(v);
  if (params_.LevelMethod == 1) {
    if (check == OrderCheck::kAfterLastWire) {
      // The wire before the entry point, as the book holds it now: an
      // insertion or a deletion may have changed it since the last typed one.
      // A wire of zero before it sets no bound.
      const TLevelRun& last = store_.LevelRuns(store_.RunCount());
      const int ws = last.WireState;
      const bool laterWire = ws == 2 || ws == 3 || ws == 5 || ws == 6;
      const TCustLabel* before = last.Reading(last.WireCellCount());
      if (laterWire && before && before->value != 0 && wire > static_cast<float>(before->value)) {
        window_.SetEntryText(Format(0));
        window_.SelectEntryText();
        window_.ShowError(kLessThanPrevious);
        return false;
      }
    } else if (check == OrderCheck::kBetweenNeighbours) {
      float bound = 0;
      if (NeighbourValue(EditPrevCell, bound) && bound < wire) {
        window_.ShowError(kLessThanPrevious);
        return false;
      }
      if (NeighbourValue(EditNextCell, bound) && bound > wire) {
        window_.ShowError(kGreaterThanNext);
        return false;
      }
    }
  }
  return true;
}

// While a file is replayed the toolbar button is left as it was; the reader
// sets it once the book is loaded.
void FieldBook::FinishReading(bool foresightCompleted) {
  if (Replaying) {
    adjustMenuAfterReplay_ = foresightCompleted;
    return;
  }
  window_.EnableCommand(Command::AdjustMenuItem, foresightCompleted);
  window_.EnableCommand(Command::sbAdjust, foresightCompleted);
}

void FieldBook::BeginReplay() {
  Replaying = true;
  adjustMenuAfterReplay_.reset();
}

void FieldBook::EndReplay() {
  Replaying = false;
  UpdateCaptions();
  if (adjustMenuAfterReplay_) window_.EnableCommand(Command::AdjustMenuItem, *adjustMenuAfterReplay_);
  adjustMenuAfterReplay_.reset();
}

}  // namespace kemvot

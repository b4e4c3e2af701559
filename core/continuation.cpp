// A continuation run: the next readings go into a fresh run after the last,
// beginning with its own bench mark.
#include "core/field_book.h"

namespace kemvot {

bool FieldBook::Beginanotherlevelrun1Click() {
  if (store_.RunCount() >= kMaxRuns) {
    window_.ShowError("Can't start another Level Run - a book holds at most " + std::to_string(kMaxRuns) +
                      " level runs");
    return false;
  }
  HidePage(CurRun().ShownPage);
  store_.SetRunCount(store_.RunCount() + 1);
  store_.SelectRun(store_.RunCount());
  // A record past the last run holds nothing worth keeping: start it clean.
  CurRun().Reset(params_.LevelMethod == 1);
  UpdateCaptions();
  return true;
}

}  // namespace kemvot

// A continuation run: the next readings go into a fresh run after the last,
// beginning with its own bench mark.
#include "core/field_book.h"

namespace kemvot {

bool FieldBook::EndsOnWholeSight() const {
  const int ws = CurRun().WireState;
  return WireCount() == 1 || ws == 1 || ws == 4;
}

bool FieldBook::Beginanotherlevelrun1Click() {
  // The readings of a sight cut short would be stranded: the next ones go to the new run.
  if (!EndsOnWholeSight()) {
    window_.ShowError("Can't start another Level Run - the last sight of this run is not complete");
    return false;
  }
  const std::string start = ClosingElevation(store_.LevelRuns(store_.RunCount()));
  if (!StartAnotherRun()) return false;
  SetStartElevText(start);
  return true;
}

bool FieldBook::StartAnotherRun() {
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

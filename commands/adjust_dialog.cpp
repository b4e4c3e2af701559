/*
 * Holds the adjustment dialog's fields as plain values and applies the dialog's rules to them.
 * FormShow clears the ending elevation, takes the adjustment type from the book and then runs
 * rgAdjustClick, which decides whether the total-distance field is shown, editable and what it
 * holds. btnAdjustClick checks both fields, stores them in the book and adjusts. If the adjustment
 * fails, it puts back the values stored before.
 */
#include "commands/adjust_dialog.h"

#include <cmath>

#include "core/field_book.h"

namespace kemvot {

namespace {
// Truncates toward zero: 1234.9 gives "1234" and -3.7 gives "-3".
std::string WholePart(long double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }
}  // namespace

void AdjustDialog::FormShow() {
  edEndElevation.clear();
  rgAdjust = book_.Adjustment().AdjustType;
  rgAdjustClick();
}

void AdjustDialog::rgAdjustClick() {
  // Under level method 1 the distance field is hidden and not refilled, so edTotDistance keeps its
  // earlier text.
  if (book_.Params().LevelMethod == 1) {
    totalDistanceVisible = false;
    return;
  }
  totalDistanceVisible = true;
  // For example, 12 stations at an average sight distance of 150 estimate 1800.
  const long double estimate =
      static_cast<long double>(book_.CurRun().StationCount) * book_.Params().AvgBSFSDist;
  if (rgAdjust == 0) {
    totalDistanceEnabled = true;
    edTotDistance =
        WholePart(book_.Adjustment().AdjTotalDistance != 0 ? book_.Adjustment().AdjTotalDistance : estimate);
  } else {
    totalDistanceEnabled = false;
    edTotDistance = WholePart(estimate);
  }
}

bool AdjustDialog::edEndElevationKeyPress(int key, bool& close) {
  close = false;
  if (key != kEnterKey) return false;
  close = btnAdjustClick();
  return true;
}

bool AdjustDialog::btnAdjustClick() {
  BookWindow& window = book_.Window();
  // A field holding the text "0" counts as empty.
  if (totalDistanceVisible && (edTotDistance.empty() || edTotDistance == "0")) {
    window.ShowError("You must enter the total distance");
    return false;
  }
  if (edEndElevation.empty() || edEndElevation == "0") {
    window.ShowError("You must enter the ending elevation");
    return false;
  }
  long double distance = 0;
  long double ending = 0;
  if (!TryValueOf(edTotDistance, distance)) {
    window.ShowError(ConversionError(edTotDistance).what());
    return false;
  }
  // Checked here so that a bad ending elevation is refused before anything changes.
  if (!TryValueOf(edEndElevation, ending)) {
    window.ShowError(ConversionError(edEndElevation).what());
    return false;
  }
  const AdjustmentValues before = book_.Adjustment();
  // The distance is stored as a float, so it may lose precision.
  book_.SetAdjustment({edEndElevation, static_cast<float>(distance), rgAdjust});
  if ((rgAdjust == 0 || rgAdjust == 1) && !book_.AdjustByType(rgAdjust)) {
    book_.SetAdjustment(before);  // a failed adjustment leaves the book as it was
    window.SetStatus("Status: Could not adjust level run");
  } else if (rgAdjust == 0) {
    window.SetStatus("Status: Adjusted Level Run by distance");
  } else if (rgAdjust == 1) {
    window.SetStatus("Status: Adjusted Level Run by BS/FS tolerance");
  } else {
    window.SetStatus("Status: Could not adjust level run");
  }
  window.ProcessPendingMessages();
  return true;
}

}  // namespace kemvot

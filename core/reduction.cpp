// The formulas of a sight, shared by entry and recalculation. Tolerance tests
// compare decimal values, so a reading sitting exactly on a limit passes.
#include <cmath>

#include "core/field_book.h"

namespace kemvot {

// First wire reading minus third; with wire #1 the largest, this is positive.
long double FieldBook::Interval(const TCustLabel* first, const TCustLabel* third) const {
  return NumberOf(first) - NumberOf(third);
}

std::string FieldBook::SightMarkOf(long double interval) const {
  // Scales the interval to a distance and tests it against MaxSightDist at the book's decimals;
  // the mark names the limit that was exceeded.
  long double distance = interval * StadiaFactor;
  if (Exceeds(distance, DecimalOf(params_.MaxSightDist), Decimals()))
    return ">" + Format(params_.MaxSightDist);
  return "";
}

std::string FieldBook::CenterMarkOf(long double center, long double mean) const {
  long double d = std::fabs(center - mean);
  return Exceeds(d, DecimalOf(params_.MaxCenterWire), Decimals()) ? "ERROR" : "";
}

std::optional<std::string> FieldBook::BalanceMark(RowRef prev, RowRef row) const {
  const TLevelRun& run = CurRun();
  long double fsInterval =
      Interval(run.CellAt(row.page, row.row, slFS1), run.CellAt(row.page, row.row, slFS3));
  // A zero foresight interval yields no mark, and callers then leave the balance cell as it
  // stands.
  if (fsInterval == 0) return std::nullopt;
  return BalanceMarkOf(
      Interval(run.CellAt(prev.page, prev.row, slBS1), run.CellAt(prev.page, prev.row, slBS3)), fsInterval);
}

std::string FieldBook::BalanceMarkOf(long double bsInterval, long double fsInterval) const {
  // The difference of the backsight and foresight intervals, scaled to distance, is tested against
  // BSFSTol.
  long double d = std::fabs((bsInterval - fsInterval) * StadiaFactor);
  return Exceeds(d, params_.BSFSTol, Decimals()) ? "NOT BAL" : "";
}

float FieldBook::SetupLengthOf(long double fsInterval, long double bsInterval) const {
  // The set-up's length is both sight distances added, narrowed to float.
  return static_cast<float>((fsInterval + bsInterval) * StadiaFactor);
}

}  // namespace kemvot

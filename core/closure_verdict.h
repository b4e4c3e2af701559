#pragma once
// The judgement of a closed run: its closure against its allowable error,
// and the best order of accuracy whose allowable error the closure keeps
// within. Worked out from the run whenever it is asked for, so it always
// agrees with the footer the run shows.

#include <optional>
#include <string>

#include "core/exact_decimal.h"
#include "core/field_book.h"

namespace kemvot {

// Allowable error c * sqrt(D) of an order (0..3: 1st, 2nd, 3rd, custom) in
// the book's unit, D being the run's length in feet or metres.
long double AllowableError(int order, int measureType, long double distance);
// The length the footer of a run judges it on: the set-up lengths in
// three-wire leveling, the total distance typed for the adjustment in
// single-wire leveling.
long double ClosureDistance(const FieldBook& book, const TLevelRun& run);

struct ClosureVerdict {
  std::string closure;    // as the footer shows it
  std::string allowable;  // as the footer shows it
  bool within = false;    // |closure| <= allowable
  int orderMet = 0;       // 1..3 for 1st..3rd; 0 when none
};

// Nothing for a run that is not closed, or that ends on the unadjusted
// footer of a held point, or whose footer shows no closure to judge.
std::optional<ClosureVerdict> ClosureVerdictOf(const FieldBook& book, const TLevelRun& run);

// "1st", "2nd", "3rd" or "none".
const char* OrderName(int orderMet);

// The verdict in a line: "Closure 0.008 within 0.014 - meets 2nd order".
std::string VerdictText(const ClosureVerdict& verdict);

// The footer of the run shown, when its closure is larger than its allowable error.
bool IsExceededFooter(const FieldBook& book, const TCustLabel& cell);

}  // namespace kemvot

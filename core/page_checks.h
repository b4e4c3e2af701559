#pragma once
// The checks a surveyor makes at the foot of every field-book page, made by
// the book from the cells as they show: the page check (the sum of the
// backsights less the sum of the foresights equals the rise from the first
// elevation to the last) and the run's sight distances so far with their
// accumulated imbalance.
//
// A set-up counts once both its sights are whole: the last wire of the
// backsight and the last wire of the foresight on the station ahead are in.
// Until then it is in no sum and no distance, so the figures move a whole
// set-up at a time and the page being typed checks after every set-up: a
// backsight waiting for its foresight would add to the backsights with no
// elevation to answer it.
//
// A set-up belongs to the page of its backsight. A page's first elevation is
// that of its first row (the bench mark's on the run's first page, the
// elevation carried into row 1 on the others); its last elevation is the one
// its last set-up carries forward, which for a full page is the elevation of
// the next page's first row. Each set-up is thus checked on exactly one page,
// and each page starts where the one before it ends.

#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "core/field_book.h"

namespace kemvot {

struct PageCheck {
  int run = 0;
  int page = 0;  // within the run
  int setups = 0;
  ExactDecimal sumBS;  // backsight means in three-wire, the readings in single-wire
  ExactDecimal sumFS;
  ExactDecimal difference;           // sumBS - sumFS
  ExactDecimal elevationDifference;  // last elevation - first elevation
  bool agrees = true;
  // The first cell the check needed whose text is no number ("TP3 elevation"); empty when none.
  std::string unreadable;
};

struct RunDistances {
  int run = 0;
  int setups = 0;
  // Single-wire readings carry no stadia interval: nothing is measured and
  // every distance stays zero.
  bool measured = true;
  ExactDecimal backsight;  // sum of the backsight stadia distances
  ExactDecimal foresight;
  ExactDecimal imbalance;  // backsight - foresight: what collimation error survives
  ExactDecimal length;     // backsight + foresight
  // The accumulated imbalance is larger than BSFSTol, the tolerance that marks a set-up NOT BAL.
  bool overTolerance = false;
};

// Page 1..EntryPage of run 1..RunCount.
PageCheck CheckPage(const FieldBook& book, int run, int page);
// Every page of a run that holds a reading; none for a run without one.
std::vector<PageCheck> CheckPages(const FieldBook& book, int run);
RunDistances RunDistancesOf(const FieldBook& book, int run);

}  // namespace kemvot

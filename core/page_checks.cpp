/*
 * Makes the page checks and the run's sight distances from cell texts read as ExactDecimal through
 * RunReader, which walks a run's set-ups row by row. CheckPage sums the sights of the whole
 * set-ups whose backsight lies on the page and compares their difference with the rise in
 * elevation. CheckPages repeats this for each page holding a reading. RunDistancesOf sums the
 * stadia intervals times the stadia factor over the run. The first unreadable cell met is named in
 * the result.
 */
#include "core/page_checks.h"

#include "core/number_text.h"

namespace kemvot {

namespace {

// Orders rows by page, then by row: (1,6) comes before (2,1).
bool Before(RowRef a, RowRef b) { return a.page < b.page || (a.page == b.page && a.row < b.row); }

// One set-up of a run: the backsight taken on one station and the foresight
// on the next.
struct Setup {
  RowRef back;
  RowRef fore;
};

class RunReader {
 public:
  RunReader(const FieldBook& book, int run)
      : book_(book), run_(book.Store().LevelRuns(run)), threeWire_(book.Params().LevelMethod == 1) {}

  // The whole set-ups with their backsight on rows from..to, in order.
  template <class F>
  void ForEachSetup(RowRef from, RowRef to, F&& f) const {
    const int rows = book_.RowsPerPage();
    const RowRef end{run_.EntryPage, run_.EntryRow};
    // Walks while back is at or before `to` and strictly before the entry position (EntryPage,
    // EntryRow).
    for (RowRef back = from; !Before(to, back) && Before(back, end);) {
      // The foresight is on the next row. From the last row of a page it wraps to row 1 of the
      // next page, so with 6 rows (1,6) pairs with (2,1).
      const RowRef fore = back.row < rows ? RowRef{back.page, back.row + 1} : RowRef{back.page + 1, 1};
      // The entry counters stand one row past the last reading at most.
      if (!Before(end, fore) && Whole(back, BacksightLastWire()) && Whole(fore, ForesightLastWire()))
        f(Setup{back, fore});
      // Each row is the foresight of one set-up and the backsight of the next.
      back = fore;
    }
  }

  ExactDecimal Backsight(RowRef at, std::string& unreadable) const {
    // Three-wire sums the backsight mean; single-wire sums its one wire.
    return Read(at, threeWire_ ? slBSMean : slBS1, "backsight", unreadable);
  }
  ExactDecimal Foresight(RowRef at, std::string& unreadable) const {
    return Read(at, threeWire_ ? slFSMean : slFS1, "foresight", unreadable);
  }
  ExactDecimal Elevation(RowRef at, std::string& unreadable) const {
    // The bench-mark row takes its elevation from the run's start elevation cell, not from a row
    // cell.
    const TCustLabel* cell = IsBenchMarkRow(at) ? run_.StartElevCell : run_.CellAt(at.page, at.row, slElev);
    return Checked(cell, at, "elevation", unreadable);
  }
  // Wire #1 less wire #3 of a sight.
  ExactDecimal Interval(RowRef at, int firstWire, const char* what, std::string& unreadable) const {
    // Both wires report into the same string, so only the first unreadable one is named.
    return Read(at, firstWire, what, unreadable) - Read(at, firstWire + 2, what, unreadable);
  }

  // A page counts as holding a reading when any row has the first wire of either sight.
  bool HoldsReading(int page) const {
    for (int r = 1; r <= book_.RowsPerPage(); ++r)
      if (run_.CellAt(page, r, slBS1) || run_.CellAt(page, r, slFS1)) return true;
    return false;
  }
  bool ThreeWire() const { return threeWire_; }
  int LastPage() const { return run_.EntryPage; }

 private:
  int BacksightLastWire() const { return threeWire_ ? slBS3 : slBS1; }
  int ForesightLastWire() const { return threeWire_ ? slFS3 : slFS1; }
  bool Whole(RowRef at, int lastWire) const { return run_.CellAt(at.page, at.row, lastWire) != nullptr; }

  ExactDecimal Read(RowRef at, int slot, const char* what, std::string& unreadable) const {
    return Checked(run_.CellAt(at.page, at.row, slot), at, what, unreadable);
  }
  ExactDecimal Checked(const TCustLabel* cell, RowRef at, const char* what, std::string& unreadable) const {
    const ExactDecimal d = ExactDecimal::Of(TextOf(cell));
    // Only the first failure is recorded, since the text is set only while it is still empty. The
    // label is the station text, or "row N" when the station is blank.
    if (!d.Usable() && unreadable.empty()) {
      const std::string& station = TextOf(run_.CellAt(at.page, at.row, slStation));
      unreadable = (station.empty() ? "row " + std::to_string(at.row) : station) + ' ' + what;
    }
    return d;
  }

  const FieldBook& book_;
  const TLevelRun& run_;
  bool threeWire_;
};

}  // namespace

PageCheck CheckPage(const FieldBook& book, int run, int page) {
  const RunReader reader(book, run);
  PageCheck check;
  check.run = run;
  check.page = page;
  const RowRef first{page, 1};
  RowRef last = first;
  reader.ForEachSetup(first, {page, book.RowsPerPage()}, [&](const Setup& s) {
    ++check.setups;
    check.sumBS += reader.Backsight(s.back, check.unreadable);
    check.sumFS += reader.Foresight(s.fore, check.unreadable);
    last = s.fore;
  });
  check.difference = check.sumBS - check.sumFS;
  // With no whole set-up, the elevation difference keeps its default value.
  if (check.setups > 0)
    check.elevationDifference =
        reader.Elevation(last, check.unreadable) - reader.Elevation(first, check.unreadable);
  // Compared by value, so the same number written differently still agrees.
  check.agrees = check.difference.SameValue(check.elevationDifference);
  return check;
}

std::vector<PageCheck> CheckPages(const FieldBook& book, int run) {
  const RunReader reader(book, run);
  std::vector<PageCheck> checks;
  // Pages without any reading yield no check.
  for (int page = 1; page <= reader.LastPage(); ++page)
    if (reader.HoldsReading(page)) checks.push_back(CheckPage(book, run, page));
  return checks;
}

RunDistances RunDistancesOf(const FieldBook& book, int run) {
  const RunReader reader(book, run);
  RunDistances d;
  d.run = run;
  d.measured = reader.ThreeWire();
  // The stadia factor passes through its typed decimal and six fixed places, so the product is
  // taken on exact decimal digits.
  const ExactDecimal factor = ExactDecimal::Of(FormatFixed(DecimalOf(book.StadiaFactor), 6));
  std::string unreadable;
  reader.ForEachSetup({1, 1}, {reader.LastPage(), book.RowsPerPage()}, [&](const Setup& s) {
    ++d.setups;
    // Single-wire still counts set-ups but adds no distance.
    if (!d.measured) return;
    d.backsight += reader.Interval(s.back, slBS1, "backsight", unreadable) * factor;
    d.foresight += reader.Interval(s.fore, slFS1, "foresight", unreadable) * factor;
  });
  d.imbalance = d.backsight - d.foresight;
  d.length = d.backsight + d.foresight;
  // BSFSTol is an integer turned into text. The check is whether the absolute imbalance exceeds
  // it.
  d.overTolerance = d.imbalance.Abs().Exceeds(ExactDecimal::Of(std::to_string(book.Params().BSFSTol)));
  return d;
}

}  // namespace kemvot

/*
 * Writes the CSV the header lays out: for each run, one page line per check from CheckPages, then
 * one run line with the distances and closure verdict. Figures are ExactDecimal texts at the
 * book's decimals, and every line pads with empty fields to the header's sixteen columns.
 */
#include "io/checks_table.h"

#include <optional>
#include <string>

#include "core/closure_verdict.h"
#include "core/page_checks.h"

namespace kemvot {

void WriteChecksTable(const FieldBook& book, std::ostream& out) {
  out << kChecksTableHeader << '\n';
  const int decimals = book.Decimals();
  auto shown = [decimals](const ExactDecimal& d) { return d.Text(decimals); };
  for (int n = 1; n <= book.Store().RunCount(); ++n) {
    for (const PageCheck& c : CheckPages(book, n))
      out << "page," << n << ',' << c.page << ',' << shown(c.sumBS) << ',' << shown(c.sumFS) << ','
          << shown(c.difference) << ',' << shown(c.elevationDifference) << ',' << (c.agrees ? "yes" : "no")
          << ",,,,,,,,\n";
    const RunDistances d = RunDistancesOf(book, n);
    // The run line leaves the six page columns empty.
    out << "run," << n << ",,,,,,,";
    if (d.measured)
      out << shown(d.backsight) << ',' << shown(d.foresight) << ',' << shown(d.imbalance) << ','
          << shown(d.length);
    else
      out << ",,,";
    out << ',';
    if (const std::optional<ClosureVerdict> v = ClosureVerdictOf(book, book.Store().LevelRuns(n)))
      out << v->closure << ',' << v->allowable << ',' << (v->within ? "yes" : "no") << ','
          << OrderName(v->orderMet);
    else
      out << ",,,";
    out << '\n';
  }
}

}  // namespace kemvot

/*
 * Judges a closed run by the text of its own footer. The words after "Closure=" and "err=" are
 * read as exact decimals and compared, so the verdict follows the digits shown and not rounded
 * floats. The best order met is found by working out each order's allowable error from the run's
 * length, formatting it as the book would, and testing the closure against it, strictest order
 * first.
 */
#include "core/closure_verdict.h"

#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

namespace kemvot {

namespace {
// Only orders 0 to 2 are tried, so the custom order never counts as met.
constexpr int kJudgedOrders = 3;

// Splits on spaces only, so a tab stays inside a word; the views point into text, which must
// outlive them.
std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The word after the first word `label` ends with; empty when there is none.
std::string_view WordAfter(const std::vector<std::string_view>& words, std::string_view label) {
  // The last word is never matched, since nothing follows it.
  for (std::size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i].ends_with(label)) return words[i + 1];
  return {};
}

const TCustLabel* FooterCell(const TLevelRun& run) {
  return run.CellAt(run.EntryPage, run.EntryRow, slClosure);
}
}  // namespace

// Order 1 in feet over 5280 ft gives 0.025 * sqrt(1) = 0.025; order 0 in metres over 4000 m gives
// 0.003 * 2 = 0.006. Any measureType but 1 counts as feet.
long double AllowableError(int order, int measureType, long double distance) {
  // Feet per root mile, or metres per root kilometre; a custom order is judged as the third.
  static constexpr long double kEnglish[] = {0.012L, 0.025L, 0.05L, 0.05L};
  static constexpr long double kMetric[] = {0.003L, 0.006L, 0.012L, 0.012L};
  if (order < 0 || order > 3) order = 3;
  const bool metric = measureType == 1;
  const long double inUnits = metric ? distance * 0.001L : distance * (1.0L / 5280.0L);
  return (metric ? kMetric[order] : kEnglish[order]) * std::sqrt(inUnits);
}

long double ClosureDistance(const FieldBook& book, const TLevelRun& run) {
  return book.Params().LevelMethod == 1 ? run.TotalDistance : book.Adjustment().AdjTotalDistance;
}

std::optional<ClosureVerdict> ClosureVerdictOf(const FieldBook& book, const TLevelRun& run) {
  const std::string& footer = TextOf(FooterCell(run));
  if (!IsClosingText(footer) || footer == kUnadjustedFooter) return std::nullopt;
  const std::vector<std::string_view> words = WordsOf(footer);
  ClosureVerdict verdict;
  verdict.closure = WordAfter(words, "Closure=");
  // The lower-case label is tried first, then the capitalised one that kUnadjustedFooter spells.
  verdict.allowable = WordAfter(words, "err=");
  if (verdict.allowable.empty()) verdict.allowable = WordAfter(words, "Err=");
  const ExactDecimal closure = ExactDecimal::Of(verdict.closure).Abs();
  const ExactDecimal allowable = ExactDecimal::Of(verdict.allowable);
  if (!closure.Usable() || !allowable.Usable()) return std::nullopt;
  // Exceeds is strict, so a closure equal to its allowance is within.
  verdict.within = !closure.Exceeds(allowable);
  const long double distance = ClosureDistance(book, run);
  // Stops at the first order met: a closure of 0.020 fails a 1st-order limit of 0.012 and meets a
  // 2nd-order 0.025, giving 2.
  for (int order = 0; order < kJudgedOrders && verdict.orderMet == 0; ++order) {
    try {
      // The limit as a footer of that order would show it.
      const ExactDecimal limit =
          ExactDecimal::Of(book.Format(AllowableError(order, book.Params().MeasureType, distance)));
      if (limit.Usable() && !closure.Exceeds(limit)) verdict.orderMet = order + 1;
    } catch (const std::exception&) {
      break;  // a length with no root: no order can be judged
    }
  }
  return verdict;
}

const char* OrderName(int orderMet) {
  static constexpr const char* kNames[] = {"none", "1st", "2nd", "3rd"};
  return orderMet >= 1 && orderMet <= kJudgedOrders ? kNames[orderMet] : kNames[0];
}

std::string VerdictText(const ClosureVerdict& verdict) {
  const std::string closure = "Closure " + verdict.closure;
  if (!verdict.within) return closure + " exceeds " + verdict.allowable + " allowed";
  const std::string met = verdict.orderMet == 0
                              ? std::string("meets no order")
                              : std::string("meets ") + OrderName(verdict.orderMet) + " order";
  return closure + " within " + verdict.allowable + " - " + met;
}

bool IsExceededFooter(const FieldBook& book, const TCustLabel& cell) {
  const TLevelRun& run = book.CurRun();
  // Only the shown run's own footer cell qualifies; a cell elsewhere with the same text does not.
  if (&cell != FooterCell(run)) return false;
  const std::optional<ClosureVerdict> verdict = ClosureVerdictOf(book, run);
  return verdict && !verdict->within;
}

}  // namespace kemvot

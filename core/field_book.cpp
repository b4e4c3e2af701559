/*
 * Carries out the field book's setup, formatting, cell ownership and small row helpers. SetParams
 * keeps decimals_ and method_ in step with the parameters, and every Format call and every reading
 * placed reads them. CreateCell chooses one owner for each new cell: its anchor, the current run's
 * reading sequence, the run's starting elevation, or the window's own list. It also records a
 * numeric cell's number in numbers_, where NumberOf later reads it. The page, row and slot
 * accessors always go through CurRun, so they follow whichever run the store has selected.
 */
#include "core/field_book.h"

#include <cmath>
#include <stdexcept>

namespace kemvot {

FieldBook::FieldBook(BookWindow& window) : window_(window) {}

void FieldBook::SetParams(const LevelingParameters& params) {
  params_ = params;
  // Both cached values are derived again here, because a new parameter set may change the number
  // format and the method together.
  decimals_ = DecimalsOf(params_.NumberFormat);
  method_ = &MethodFor(params_.LevelMethod);
}

std::string FieldBook::Format(long double v) const {
  if (!std::isfinite(v)) throw std::domain_error("Invalid floating point operation");
  return FormatFixed(v, Decimals());
}

std::string FieldBook::Format(long double v, std::optional<long double>& shown) const {
  if (!std::isfinite(v)) throw std::domain_error("Invalid floating point operation");
  return FormatFixed(v, Decimals(), shown);
}

TCustLabel* FieldBook::CreateCell(int top, int left, const std::string& text, int kind, TCustLabel* anchor,
                                  std::optional<long double> value) {
  auto cell = std::make_unique<TCustLabel>(top, left, text, kind);
  // Only these four kinds carry a number, and a cell with empty text gets none.
  bool numeric = kind == kReading || kind == kMean || kind == kElevation || kind == kAdjElevation;
  if (numeric && !text.empty()) {
    // A given value is stored as it is rather than parsed again from the text. The cell keeps a
    // double, while numbers_ keeps the full long double.
    const long double number = value ? *value : ValueOf(text);
    cell->value = static_cast<double>(number);
    numbers_.Remember(cell.get(), number);
  }
  // The raw pointer is taken before the unique_ptr is moved away, since `cell` is empty after the
  // move.
  TCustLabel* made = cell.get();
  TLevelRun& run = CurRun();
  if (anchor) {
    anchor->Adopt(std::move(cell));
  } else if (kind == kReading) {
    run.AppendReading(std::move(cell));
    // The tag is set after the append, so it counts the new reading. For example, the fifth
    // reading of run 2 gets 2005, the same numbering that Retag gives.
    made->tag = store_.RunIndex() * 1000 + run.WireCellCount();
  } else if (kind == kElevation) {
    // Assigning the owner destroys any starting elevation cell the run already held.
    run.SetStartElevCell(std::move(cell));
  } else {
    windowCells_.push_back(std::move(cell));
  }
  return made;
}

void FieldBook::InitLabels() {
  TLevelRun& run = CurRun();
  // Only pages up to the entry page are walked, and ClearRowSlots skips rows that were never
  // allocated.
  for (int p = 1; p <= run.EntryPage; ++p)
    for (int r = 1; r <= RowsPerPage(); ++r) run.ClearRowSlots(p, r);
  run.StartElevCell = nullptr;
}

void FieldBook::DeallocateLabels() {
  // Every record, not only the runs counted: none may keep cells behind.
  for (int n = 1; n <= kMaxRuns; ++n) store_.LevelRuns(n).Reset(params_.LevelMethod == 1);
  store_.SetRunCount(1);
  store_.SelectRun(1);
  // No cell is left to be selected.
  SelectedReading = 0;
  CursorRow = 0;
  CursorWire = 0;
}

long double FieldBook::MeanOf(long double a, long double b, long double c) {
  // Each wire is held in single precision, the sum is scaled by an extended third.
  constexpr long double kThird = 1.0L / 3.0L;
  const float fa = static_cast<float>(a), fb = static_cast<float>(b), fc = static_cast<float>(c);
  return (static_cast<long double>(fa) + fb + fc) * kThird;
}

void FieldBook::SetReadingText(TCustLabel* cell, const std::string& text) {
  cell->text = text;
  // The number is parsed again from the new text.
  cell->value = static_cast<double>(ValueOf(text));
}

std::string FieldBook::ClosingElevation(const TLevelRun& run) const {
  // The entry row's adjusted elevation comes first, then its carried elevation. A run with neither
  // hands on the book's starting elevation text.
  const std::string& adjusted = TextOf(run.CellAt(run.EntryPage, run.EntryRow, slAdjElev));
  if (!adjusted.empty()) return adjusted;
  const std::string& carried = TextOf(run.CellAt(run.EntryPage, run.EntryRow, slElev));
  return carried.empty() ? params_.StartElevText : carried;
}

bool FieldBook::IsClosed(const TLevelRun& run) const {
  return IsClosingText(TextOf(run.CellAt(run.EntryPage, run.EntryRow, slClosure)));
}

std::string FieldBook::TurningPointName(int page, int row) const {
  // With 12 rows per page and TPBase 1, page 2 row 3 gives 12 + 3 - 1 = 14, so the name is "TP14".
  return "TP" + std::to_string((page - 1) * RowsPerPage() + row - CurRun().TPBase);
}

// For the bench-mark row this gives page 0, which CellAt reads as an empty slot.
RowRef FieldBook::PreviousRow(int page, int row) const { return PreviousRowOf({page, row}, RowsPerPage()); }

long double FieldBook::ValueAt(int page, int row, int slot) const {
  return NumberOf(CurRun().CellAt(page, row, slot));
}

void FieldBook::SetTextAt(int page, int row, int slot, std::string text) {
  SetText(CurRun().CellAt(page, row, slot), std::move(text));
}

void FieldBook::RewriteReading(TCustLabel* c) const {
  // A reading already written with the decimals shown would come out the same.
  if (c && !IsFormattedText(c->text, Decimals())) c->text = Format(ValueOf(c->text));
}

}  // namespace kemvot

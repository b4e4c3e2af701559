// Closing a run on a known elevation: the misclosure is spread over the
// stations in proportion to their weight, and the last station is footed
// with the closure and the allowable error of the order.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/closure_verdict.h"
#include "core/field_book.h"

namespace kemvot {

namespace {
const char* const kIncomplete = "Can't adjust Level Run - incomplete turning point data";

// What spreading a misclosure and footing a run write into the run, kept so
// that an adjustment that fails half-way leaves the run as it was.
class AdjustedCells {
 public:
  AdjustedCells(TLevelRun& run, int rowsPerPage) : run_(run) {
    ForEachRowUpTo({run.EntryPage, run.EntryRow}, rowsPerPage, [&](RowRef at) {
      const auto [page, row] = at;
      rows_.push_back({page, row, run.FloatAt(page, row, slCorrection), run.FloatAt(page, row, slAdjValue),
                       TextOf(run.CellAt(page, row, slAdjElev)), TextOf(run.CellAt(page, row, slClosure))});
    });
  }
  void Restore() const {
    for (const Row& r : rows_) {
      run_.SetFloat(r.page, r.row, slCorrection, r.correction);
      run_.SetFloat(r.page, r.row, slAdjValue, r.adjusted);
      SetText(run_.CellAt(r.page, r.row, slAdjElev), r.adjustedElevation);
      SetText(run_.CellAt(r.page, r.row, slClosure), r.closure);
    }
  }

 private:
  struct Row {
    int page, row;
    float correction, adjusted;
    std::string adjustedElevation, closure;
  };
  TLevelRun& run_;
  std::vector<Row> rows_;
};
}  // namespace

bool FieldBook::EndsOnCompleteForesight() const {
  const TLevelRun& run = CurRun();
  if (params_.LevelMethod == 1) return run.WireState == 4 && run.WireCellCount() >= 6;
  return run.WireState == 2 && run.WireCellCount() >= 2;
}

void FieldBook::sbAdjustClick() {
  if (!EndsOnCompleteForesight()) {
    window_.ShowError(kIncomplete);
    window_.SetStatus("Status: Level Run couldn't be adjusted");
    return;
  }
  window_.SetStatus("Status: Adjusted Level Run");
  window_.RunAdjustDialog();
  window_.EnableCommand(Command::Beginanotherlevelrun1, true);
}

bool FieldBook::SpreadMisclosure(const std::function<long double(int page, int row)>& weight,
                                 long double total) {
  if (adjustment_.EndElevText == "0") return true;
  TLevelRun& run = CurRun();
  int page = run.EntryPage, row = run.EntryRow;
  try {
    // The misclosure is rounded to the decimals shown before it is spread.
    const long double misclosure =
        ValueOf(Format(ValueOf(adjustment_.EndElevText) - ValueAt(page, row, slElev)));
    float sum = 0;
    for (page = 1; page <= run.EntryPage; ++page) {
      const int lastRow = page < run.EntryPage ? RowsPerPage() : run.EntryRow;
      for (row = page == 1 ? 2 : 1; row <= lastRow; ++row) {
        sum = static_cast<float>(sum + weight(page, row));
        if (total == 0 || !std::isfinite(total) || !std::isfinite(sum))
          throw std::domain_error("Floating point division by zero");
        const float correction = static_cast<float>(sum * misclosure / total);
        run.SetFloat(page, row, slCorrection, correction);
        // The correction is added as the decimal it holds, so a tie in the
        // adjusted elevation rounds the way a person would round it.
        const long double adjusted = ValueAt(page, row, slElev) + DecimalOf(correction);
        run.SetFloat(page, row, slAdjValue, static_cast<float>(adjusted));
        SetTextAt(page, row, slAdjElev, Format(adjusted));
        SetTextAt(page, row, slClosure, " ");
      }
    }
  } catch (const std::exception& e) {
    window_.ShowError("AdjustLevelRun Page=" + std::to_string(page) + " TP=" + std::to_string(row) +
                      e.what());
    return false;
  }
  // A file being replayed paints once, when it is loaded.
  if (!Replaying) window_.ProcessPendingMessages();
  return true;
}

bool FieldBook::AdjustLevelRun() {
  TLevelRun& run = CurRun();
  if (params_.LevelMethod == 1) {
    return SpreadMisclosure(
        [&run](int p, int r) { return static_cast<long double>(run.FloatAt(p, r, slTp2TpDist)); },
        run.TotalDistance);
  }
  const int setups = run.StationCount - 1;
  const long double share =
      setups > 0 ? static_cast<long double>(adjustment_.AdjTotalDistance) / setups : std::nanl("");
  return SpreadMisclosure([share](int, int) { return share; }, adjustment_.AdjTotalDistance);
}

bool FieldBook::AdjustLevelRunByBSFS() {
  const int setups = CurRun().StationCount - 1;
  const long double weight = params_.AvgBSFSDist;
  return SpreadMisclosure([weight](int, int) { return weight; }, setups * weight);
}

bool FieldBook::AdjustByType(int adjustType) {
  const AdjustedCells before(CurRun(), RowsPerPage());
  if ((adjustType == 0 ? AdjustLevelRun() : AdjustLevelRunByBSFS()) && AdjustFooter()) return true;
  before.Restore();
  return false;
}

bool FieldBook::AdjustFooter() {
  TLevelRun& run = CurRun();
  const int page = run.EntryPage, row = run.EntryRow;
  try {
    const std::string allowable =
        Format(AllowableError(params_.LevelOrder, params_.MeasureType, ClosureDistance(*this, run)));
    const std::string closure = Format(ValueAt(page, row, slElev) - ValueAt(page, row, slAdjElev));
    const std::string ending = Format(ValueOf(adjustment_.EndElevText));
    SetTextAt(page, row, slClosure, "Elev= " + ending + " Closure= " + closure + " Allow err= " + allowable);
  } catch (const std::exception& e) {
    window_.ShowError(std::string("AdjustFooter ") + e.what());
    return false;
  }
  return true;
}

void FieldBook::ClearAdjustedElevations() {
  TLevelRun& run = CurRun();
  ForEachRowUpTo({run.EntryPage, run.EntryRow}, RowsPerPage(), [&](RowRef at) {
    SetTextAt(at.page, at.row, slAdjElev, "");
    // The spread marks every closure line it passed with a blank.
    if (TextOf(run.CellAt(at.page, at.row, slClosure)) == " ") SetTextAt(at.page, at.row, slClosure, "");
    run.SetFloat(at.page, at.row, slCorrection, 0);
    run.SetFloat(at.page, at.row, slAdjValue, 0);
  });
}

void FieldBook::Rework(FunctionRef<void()> change) {
  TLevelRun& run = CurRun();
  if (IsClosed(run)) {
    TCustLabel* closure = run.CellAt(run.EntryPage, run.EntryRow, slClosure);
    run.FooterAside = closure->text;
    SetText(closure, "");
  }
  change();
  Recalculate();
  if (run.FooterAside.empty()) return;
  ClearAdjustedElevations();
  if (!EndsOnCompleteForesight()) return;
  const std::string footer = std::move(run.FooterAside);
  run.FooterAside.clear();
  SetTextAt(run.EntryPage, run.EntryRow, slClosure, footer);
  // A footer without an ending elevation (a held point never adjusted) ends
  // the run as it is, the way a file read back has it.
  const std::string ending = EndingElevationOf(footer);
  long double value = 0;
  if (ending == "0" || !TryValueOf(ending, value)) return;
  SetEndElevText(ending);
  AdjustByType(adjustment_.AdjustType);
}

void FieldBook::Reopen() {
  TLevelRun& run = CurRun();
  run.FooterAside.clear();
  if (!IsClosed(run)) return;
  SetTextAt(run.EntryPage, run.EntryRow, slClosure, "");
  ClearAdjustedElevations();
}

}  // namespace kemvot

#pragma once
// The field book: the run store, the window-wide values of the computation,
// and the operations that enter, reduce and show readings. It reports to the
// screen only through BookWindow.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/book_window.h"
#include "core/cell.h"
#include "core/cell_numbers.h"
#include "core/function_ref.h"
#include "core/leveling_method.h"
#include "core/leveling_values.h"
#include "core/number_text.h"
#include "core/run_store.h"

namespace kemvot {

inline constexpr int kEnterKey = '\r';

// What a wire is checked against before it is placed.
enum class OrderCheck {
  kAfterLastWire,      // typed: no larger than the wire before it in the sight
  kNone,               // inserted into the middle of a run
  kBetweenNeighbours,  // edited in place: between the wires before and after it
};

class FieldBook {
 public:
  explicit FieldBook(BookWindow& window);
  FieldBook(const FieldBook&) = delete;
  FieldBook& operator=(const FieldBook&) = delete;

  // --- the parameter set and the last adjustment's values, shared by every run ---
  const LevelingParameters& Params() const { return params_; }
  // Takes a whole parameter set at once: the dialog's OK, a file's header.
  void SetParams(const LevelingParameters& params);
  void SetRunName(std::string name) { params_.RunName = std::move(name); }
  void SetStartElevText(std::string text) { params_.StartElevText = std::move(text); }
  void SetNumberFormat(std::string format) {
    params_.NumberFormat = std::move(format);
    decimals_ = DecimalsOf(params_.NumberFormat);
  }
  const AdjustmentValues& Adjustment() const { return adjustment_; }
  void SetAdjustment(const AdjustmentValues& values) { adjustment_ = values; }
  void SetEndElevText(std::string text) { adjustment_.EndElevText = std::move(text); }
  const LevelingMethod& Method() const { return *method_; }
  int WireCount() const { return method_->wiresPerSight; }
  int RowsPerPage() const { return method_->rowsPerPage; }
  std::string Prompt(int wireState, PromptStyle style) const { return method_->prompt(wireState, style); }

  // --- window-wide state of the computation ---
  float StadiaFactor = 100.0f;
  // Set while a data file is replayed: entry shows no prompts and leaves the
  // toolbar's adjust button alone.
  bool Replaying = false;
  // Around the readings of a file: the captions and the adjust menu item
  // take the state the replay leaves once, at the end, not at every page
  // and reading.
  void BeginReplay();
  void EndReplay();
  bool Dirty = false;
  TCustLabel* EditPrevCell = nullptr;
  TCustLabel* EditNextCell = nullptr;

  RunStore& Store() { return store_; }
  const RunStore& Store() const { return store_; }
  TLevelRun& CurRun() { return store_.CurRun(); }
  const TLevelRun& CurRun() const { return store_.CurRun(); }
  BookWindow& Window() { return window_; }

  // --- cells ---
  // Makes a cell with the looks of its kind, owned by `anchor`. Without an
  // anchor the window owns it: a reading joins the current run's sequence
  // (and gets its tag), an elevation becomes the run's starting elevation.
  // `value`, when given, is the number the text reads as.
  TCustLabel* CreateCell(int top, int left, const std::string& text, int kind, TCustLabel* anchor,
                         std::optional<long double> value = std::nullopt);
  // Empties the slot references of the current run, destroying nothing.
  void InitLabels();
  // Destroys every cell of every run and leaves one empty run.
  void DeallocateLabels();
  // A result that is no number (a root of a negative distance, an overflow)
  // throws: the operation's failure message shows instead of "NAN" in a cell.
  std::string Format(long double v) const;
  // The same, with the number the text reads back as when that is known.
  std::string Format(long double v, std::optional<long double>& shown) const;
  static long double MeanOf(long double a, long double b, long double c);
  int Decimals() const { return decimals_; }

  // --- entry ---
  // The entry field's key handler; returns true when the key was consumed.
  bool editWireKeyPress(int key, const std::string& entryText);
  void btnOKClick(const std::string& entryText);
  bool ValidateThread(const std::string& text, OrderCheck check);
  // Place and reduce one formatted reading in the run's method; false when it
  // was refused or failed (the run is then as it was before the reading).
  // A station row the reading opens takes `texts` when given.
  bool PlaceReading(const std::string& text, const RowTexts* texts = nullptr) {
    return (this->*method_->place)(text, texts);
  }
  bool ProcessThreadValue(const std::string& text, const RowTexts* texts = nullptr);
  bool ProcessThreadValue1Wire(const std::string& text, const RowTexts* texts = nullptr);
  void Recalculate();
  void RecalculateThreeWire(int& p, int& r);
  void RecalculateSingleWire(int& p, int& r);

  // --- column headings: made once, they stay whatever page is shown ---
  std::vector<TCustLabel*> Headers;
  void AllocLabelHeaders();
  void ModifyLabelHeaders();

  // --- closure and adjustment ---
  // The adjust command: checks the run ends on a complete foresight, then
  // shows the adjustment dialog.
  void sbAdjustClick();
  // Each false, with a message, when its figures are no numbers.
  bool AdjustLevelRun();
  bool AdjustLevelRunByBSFS();
  bool AdjustFooter();
  // Spreads the misclosure by `adjustType` (0 by distance, 1 by number of
  // turning points), then foots the last station. False when that failed:
  // then the run is as it was before.
  bool AdjustByType(int adjustType);
  // Runs `change` on the readings of the current run, then recomputes the
  // run. A closed run is adjusted again with what it was last adjusted with
  // (the ending elevation of its footer, the book's type and distance), so
  // its adjusted elevations and footer always belong to the readings shown;
  // while its last sight is cut short it has neither.
  void Rework(FunctionRef<void()> change);
  // A reading typed after the closing station: the run is closed no more,
  // and its adjusted elevations go with its footer.
  void Reopen();

  // --- continuation ---
  // The command: starts a fresh run after the current last one; false, with a
  // message, when the book is full or the run ends on a sight cut short.
  bool Beginanotherlevelrun1Click();
  // The same without the sight check, for a book read from a file.
  bool StartAnotherRun();
  // The run's last sight is whole (or nothing of a sight is taken yet).
  bool EndsOnWholeSight() const;
  // The current run ends on a whole foresight: it can be adjusted.
  bool EndsOnCompleteForesight() const;

  // --- navigation through the whole book ---
  // Hides the page shown and shows `page` of run `runIndex`, which becomes current.
  void ShowRunPage(int runIndex, int page);
  void sbNextClick();
  void sbPrevClick();
  void GoFirstPage();
  void GoLastPage();

  // --- selection of a reading and repairs in the middle of a run ---
  int SelectedReading = 0;  // sequence number in the current run; 0 when none
  int CursorRow = 0;        // zero-based station row on the shown page
  int CursorWire = 0;       // three-wire 1..3 foresight, 4..6 backsight; single-wire 1 fs, 2 bs
  void GenEditOnClick(int sequence);
  // Where a reading sits, from its place in the entry sequence: the station
  // (0 the bench mark) and the wire position as the cursor counts it.
  int StationOfReading(int sequence) const { return (sequence + WireCount() - 1) / (2 * WireCount()); }
  int WireOfReading(int sequence) const { return (sequence + WireCount() - 1) % (2 * WireCount()) + 1; }
  void InsertMode1Click();
  // The insertion dialog's Enter: appends the reading and moves it after the
  // selected one; true when it was inserted.
  bool InsertReading(const std::string& text);
  void InsertRows(int after);
  void Deletewirereading1Click();
  void DeleteRow(int sequence);

  // --- pages ---
  void ShowPage(int page);
  void HidePage(int page);
  std::string PageCaption() const;
  std::string RunCaption() const;
  void UpdateCaptions();

  // A reading corrected in place: the text shown and the number it stands for.
  void SetReadingText(TCustLabel* cell, const std::string& text);
  // The elevation a run hands on to the run after it: the last station's
  // adjusted elevation, else its carried one.
  std::string ClosingElevation(const TLevelRun& run) const;
  // A run is closed while its last station carries a footer.
  bool IsClosed(const TLevelRun& run) const;

  // Station name of a turning point row: "TP" + its number in the run.
  std::string TurningPointName(int page, int row) const;

 private:
  // The station row before (page, row): across a page break it is the last
  // row of the previous page.
  RowRef PreviousRow(int page, int row) const;
  static int LineTop(int line) { return 20 * line + 4; }

  void ClearAdjustedElevations();
  void RollBackLastReading();
  void RollBackPage();
  // Spreads EndElevText - the last elevation over the stations after the bench
  // mark, each taking the running sum of the weights over `total`.
  bool SpreadMisclosure(const std::function<long double(int page, int row)>& weight, long double total);

  // The frame of placing one reading: the page limit, the entry row made
  // ready, and on failure the message (`failure`, the text, the step) and
  // the roll-back of what was placed.
  bool PlaceInFrame(FunctionRef<void(const char*& step)> place, const char* failure, const std::string& text);
  // A reading that would open a page past the run's last is refused.
  bool RefusePageOverflow();
  void BreakPage();
  void BringEntryPageIntoView();
  void FinishReading(bool foresightCompleted);
  void RewriteReading(TCustLabel* c) const;
  long double ValueAt(int page, int row, int slot) const;
  // What a cell's text reads as.
  long double NumberOf(const TCustLabel* cell) const { return numbers_.Of(cell); }
  void SetTextAt(int page, int row, int slot, std::string text);

  // Formulas shared by entry and recalculation, on numbers read from the cells.
  long double Interval(const TCustLabel* first, const TCustLabel* third) const;
  // Nothing when the foresight interval is zero (no test is made).
  std::optional<std::string> BalanceMark(RowRef prev, RowRef row) const;
  std::string SightMarkOf(long double interval) const;
  std::string CenterMarkOf(long double center, long double mean) const;
  std::string BalanceMarkOf(long double bsInterval, long double fsInterval) const;
  float SetupLengthOf(long double fsInterval, long double bsInterval) const;

  void PlaceOneWireForesight(const std::string& text, const RowTexts* texts, const char*& step);
  void PlaceOneWireBacksight(const std::string& text, const RowTexts* texts, const char*& step);
  // The three wires of a sight, and its mean as its cell shows it.
  struct Sight {
    long double first, center, third, mean;
  };
  // Reads the sight whose wires start at `firstSlot` and makes its mean cell,
  // anchored to the third wire, at `left` on the row's middle line.
  Sight PlaceSightMean(int p, int r, int firstSlot, int meanSlot, int left);
  void ReduceForesight(int p, int r, const RowTexts* texts, const char*& step);
  void ReduceBacksight(int p, int r, const char*& step);
  // The starting elevation, station name, note and closure of the bench-mark
  // row, on the line `top` with the closure on `closureTop`.
  void CreateBenchMarkCells(int p, int r, const RowTexts* texts, int top, int closureTop, int elevLeft,
                            int stationLeft, int notesLeft, int closureLeft);
  void CreateNoteCells(int p, int r, TCustLabel* anchor, const RowTexts* texts, int notesTop, int notesLeft,
                       int closureTop, int closureLeft);

  int LastRowToRecalculate(int page) const;

  BookWindow& window_;
  LevelingParameters params_;
  // Read from the number format whenever it changes: every number shown asks for it.
  int decimals_ = DecimalsOf(params_.NumberFormat);
  const LevelingMethod* method_ = &MethodFor(params_.LevelMethod);
  AdjustmentValues adjustment_;
  RunStore store_;
  std::vector<std::unique_ptr<TCustLabel>> windowCells_;
  mutable CellNumbers numbers_;
  std::optional<bool> adjustMenuAfterReplay_;
  bool inKeyPress_ = false;
};

}  // namespace kemvot

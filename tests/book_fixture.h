#pragma once
// A field book on a recording window, with helpers to type readings.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/field_book.h"
#include "tests/recording_window.h"

namespace kemvot::testing {

// Changes some of the book's parameters, as a dialog's OK would.
template <class F>
void EditParams(FieldBook& book, F&& change) {
  LevelingParameters p = book.Params();
  change(p);
  book.SetParams(p);
}
template <class F>
void EditAdjustment(FieldBook& book, F&& change) {
  AdjustmentValues a = book.Adjustment();
  change(a);
  book.SetAdjustment(a);
}

class BookFixture : public ::testing::Test {
 protected:
  RecordingWindow window;
  FieldBook book{window};

  void Start(int method, const char* startElev = "100") {
    EditParams(book, [&](LevelingParameters& p) { p.LevelMethod = method; });
    EditParams(book, [&](LevelingParameters& p) { p.StartElevText = startElev; });
    book.DeallocateLabels();
  }
  void Type(const std::string& reading) { book.editWireKeyPress(kEnterKey, reading); }
  void Type(std::initializer_list<const char*> readings) {
    for (const char* r : readings) Type(r);
  }
  void Type(std::initializer_list<std::string> readings) {
    for (const std::string& r : readings) Type(r);
  }
  // One three-wire set-up on a fresh run: the bench mark's backsight, a
  // foresight and a backsight.
  void TypeOneSetup() { Type({"10.000", "9.000", "8.000", "6.000", "5.000", "4.000"}); }

  // BM1 backsight, then `setups` set-ups of foresight and backsight; the
  // readings change a little from set-up to set-up.
  void TypeThreeWire(int setups, bool lastBacksight = true) {
    Type({"5.120", "4.870", "4.620"});
    for (int i = 0; i < setups; ++i) {
      const int d = i % 7;
      Type({Reading(3.98 + d * 0.01), Reading(3.72 + d * 0.01), Reading(3.46 + d * 0.01)});
      if (i + 1 < setups || lastBacksight)
        Type({Reading(6.01 - d * 0.01), Reading(5.76 - d * 0.01), Reading(5.51 - d * 0.01)});
    }
  }
  void TypeSingleWire(int setups, bool lastBacksight = true) {
    Type("5.120");
    for (int i = 0; i < setups; ++i) {
      Type(Reading(3.72 + (i % 5) * 0.01));
      if (i + 1 < setups || lastBacksight) Type(Reading(5.76 - (i % 3) * 0.01));
    }
  }
  std::string Reading(double v) const { return FormatFixed(v, 3); }

  TLevelRun& Run() { return book.CurRun(); }
  TCustLabel* Cell(int page, int row, int slot) { return Run().CellAt(page, row, slot); }
  std::string Text(int page, int row, int slot) { return TextOf(Cell(page, row, slot)); }
};

}  // namespace kemvot::testing

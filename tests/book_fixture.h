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
  TLevelRun& Run() { return book.CurRun(); }
  TCustLabel* Cell(int page, int row, int slot) { return Run().CellAt(page, row, slot); }
  std::string Text(int page, int row, int slot) { return TextOf(Cell(page, row, slot)); }
};

}  // namespace kemvot::testing

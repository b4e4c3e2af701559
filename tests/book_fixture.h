#pragma once
// A field book on a recording window, with helpers to type readings.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/field_book.h"
#include "tests/recording_window.h"

namespace kemvot::testing {

class BookFixture : public ::testing::Test {
 protected:
  RecordingWindow window;
  FieldBook book{window};

  void Start(int method, const char* startElev = "100") {
    book.LevelMethod = method;
    book.StartElevText = startElev;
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

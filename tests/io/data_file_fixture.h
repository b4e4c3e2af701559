#pragma once
// A field book with a recording window and a scratch folder, with helpers
// to type runs, close them, and save or load them through the data file.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commands/data_file_commands.h"
#include "io/data_file_format.h"
#include "io/station_table.h"
#include "tests/book_fixture.h"
#include "tests/io/temp_folder.h"

namespace kemvot::testing {

class DataFileFixture : public BookFixture {
 public:  // case tables build books through a reference to the fixture
  using BookFixture::book;
  using BookFixture::Cell;
  using BookFixture::Reading;
  using BookFixture::Type;
  using BookFixture::TypeOneSetup;
  using BookFixture::TypeSingleWire;
  using BookFixture::TypeThreeWire;
  using BookFixture::window;
  TempFolder folder;

  // The adjust dialog's part: the ending elevation and type, then both operations.
  void Close(const std::string& endElev, int type = 0, float totalDistance = 1000) {
    EditAdjustment(book, [&](AdjustmentValues& a) { a.EndElevText = endElev; });
    EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjustType = type; });
    EditAdjustment(book, [&](AdjustmentValues& a) { a.AdjTotalDistance = totalDistance; });
    book.AdjustByType(type);
  }

  // Loads `text` as a data file into `into`.
  // Whatever a load made of it, saving that book and loading it again must
  // give the same book.
  LoadResult LoadText(FieldBook& into, const std::string& text, const std::string& name = "run.VOT") {
    folder.Write(name, text);
    const LoadResult result = OpenDataFile(into, folder.File(name));
    ExpectSavedBookReloadsAlike(into);
    return result;
  }
  static void ExpectSavedBookReloadsAlike(const FieldBook& b) {
    const std::string saved = DataFileText(b);
    RecordingWindow quiet;
    FieldBook again(quiet);
    LoadDataFile(again, saved);
    EXPECT_EQ(DataFileText(again), saved);
    EXPECT_EQ(Table(again), Table(b));
  }
  LoadResult LoadText(const std::string& text) { return LoadText(book, text); }

  static std::string Table(const FieldBook& b) {
    std::ostringstream out;
    WriteStationTable(b, out);
    return out.str();
  }
};

}  // namespace kemvot::testing

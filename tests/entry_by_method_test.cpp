// What entry does alike in both leveling methods, one table row a method.
#include <gtest/gtest.h>

#include <vector>

#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class EntryByMethod : public BookFixture {};

// A file being replayed: each row takes the reader's texts, the prompt is
// left alone, and the toolbar's adjust button is left as it was.
TEST_F(EntryByMethod, ReplayingTakesTheReadersTextsAndLeavesThePrompt) {
  struct Placed {
    const char* reading;
    const char* note;
  };
  struct Case {
    int method;
    std::vector<Placed> readings;
    bool adjustMenuAfter;  // the last reading completed a foresight
    std::string secondRowElevation;
  } cases[] = {
      {1,
       {{"5.120", "brass disk"},
        {"5.000", "brass disk"},
        {"4.880", "brass disk"},
        {"3.620", "nail in curb"},
        {"3.500", "nail in curb"},
        {"3.380", "nail in curb"}},
       true,
       "101.500"},
      {0, {{"5.000", "brass disk"}, {"3.500", "nail in curb"}, {"4.000", "nail in curb"}}, false, "101.500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Start(c.method);
    window.prompt = "unchanged";
    window.enabled.clear();
    window.enabled[Command::sbAdjust] = true;
    book.BeginReplay();
    for (const Placed& p : c.readings) {
      const RowTexts texts{p.note, ""};
      ASSERT_TRUE(book.PlaceReading(p.reading, &texts));
    }
    book.EndReplay();
    EXPECT_EQ(Text(1, 1, slNotes), "brass disk");
    EXPECT_EQ(Text(1, 2, slNotes), "nail in curb");
    EXPECT_EQ(Text(1, 2, slElev), c.secondRowElevation);
    EXPECT_EQ(window.prompt, "unchanged");
    EXPECT_EQ(window.IsEnabled(Command::AdjustMenuItem), c.adjustMenuAfter);
    EXPECT_TRUE(window.IsEnabled(Command::sbAdjust));
  }
}

}  // namespace
}  // namespace kemvot::testing

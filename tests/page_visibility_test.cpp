/*
 * Tests which cells a book shows as its pages change, how DeallocateLabels and InitLabels drop
 * cells or only their slots, and the column headings. SetUp types a three-wire backsight and six
 * full set-ups, which fills page 1 so the waiting backsight starts page 2.
 */
#include <gtest/gtest.h>

#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

class PageVisibility : public BookFixture {
 protected:
  void SetUp() override {
    Start(1);
    Type({"2.100", "2.000", "1.900"});
    // Each step closes a set-up with three foresight wires and opens the next with three backsight
    // wires.
    for (int tp = 1; tp <= 6; ++tp) Type({"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"});
  }
  // Every cell in a slot a page shows, with the starting elevation.
  std::vector<TCustLabel*> CellsOf(int page) {
    std::vector<TCustLabel*> cells;
    for (int r = 1; r <= book.RowsPerPage(); ++r)
      for (int s = 0; s <= slClosure; ++s)
        if (TCustLabel* c = Cell(page, r, s)) cells.push_back(c);
    return cells;
  }
};

TEST_F(PageVisibility, OnlyTheShownPageIsVisible) {
  ASSERT_EQ(Run().EntryPage, 2);
  book.HidePage(2);
  book.ShowPage(1);
  for (TCustLabel* c : CellsOf(1)) EXPECT_TRUE(c->visible);
  for (TCustLabel* c : CellsOf(2)) EXPECT_FALSE(c->visible);
  // The starting elevation shows with page 1 only.
  EXPECT_TRUE(Run().StartElevCell->visible);

  book.HidePage(1);
  Run().ShownPage = 2;
  book.ShowPage(2);
  for (TCustLabel* c : CellsOf(1)) EXPECT_FALSE(c->visible);
  for (TCustLabel* c : CellsOf(2)) EXPECT_TRUE(c->visible);
  EXPECT_FALSE(Run().StartElevCell->visible);
  EXPECT_EQ(window.pageCaption, "Page 2 of 2");
}

TEST_F(PageVisibility, ATypedReadingBringsTheEntryPageBack) {
  book.HidePage(2);
  Run().ShownPage = 1;
  book.ShowPage(1);
  EXPECT_EQ(window.pageCaption, "Page 1 of 2");
  // The reading goes to page 2, so ShownPage, the caption and the visibility all follow it.
  Type("1.100");
  EXPECT_EQ(Run().ShownPage, 2);
  EXPECT_EQ(window.pageCaption, "Page 2 of 2");
  for (TCustLabel* c : CellsOf(1)) EXPECT_FALSE(c->visible);
  for (TCustLabel* c : CellsOf(2)) EXPECT_TRUE(c->visible);
}

TEST_F(PageVisibility, DeallocateLabelsLeavesOneEmptyRun) {
  book.DeallocateLabels();
  EXPECT_EQ(Run().WireCellCount(), 0);
  EXPECT_EQ(Run().PagesHeld(), 0);
  EXPECT_EQ(Run().StartElevCell, nullptr);
  EXPECT_EQ(Run().WireState, 4);
  EXPECT_EQ(book.PageCaption(), "Page 1 of 1");
  EXPECT_EQ(book.RunCaption(), "Level Run 1 of 1");
  // Typing after the release starts again at row 1 of page 1 with a fresh station.
  Type({"2.100", "2.000", "1.900"});
  EXPECT_EQ(Text(1, 1, slStation), "BM1");
  EXPECT_EQ(Run().Reading(1)->tag, 1001);
}

TEST_F(PageVisibility, InitLabelsForgetsTheSlotsWithoutDestroyingCells) {
  TCustLabel* reading = Run().Reading(1);
  // The slots and the start cell pointer are cleared, yet the run still hands back the same
  // reading, so the cells themselves live on.
  book.InitLabels();
  EXPECT_EQ(Cell(1, 1, slBS1), nullptr);
  EXPECT_EQ(Run().StartElevCell, nullptr);
  EXPECT_EQ(Run().Reading(1), reading);
}

}  // namespace
}  // namespace kemvot::testing

namespace kemvot::testing {
namespace {

class ColumnHeadings : public BookFixture {};

TEST_F(ColumnHeadings, AreMadeOnceCaptionedForTheMethodAndOutliveAReset) {
  book.AllocLabelHeaders();
  // A second call makes no more headings, so there are still eight.
  book.AllocLabelHeaders();
  ASSERT_EQ(book.Headers.size(), 8u);
  auto captions = [this] {
    std::vector<std::string> texts;
    for (const TCustLabel* h : book.Headers) texts.push_back(h->text);
    return texts;
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(captions(), (Texts{"+", "mean", "H.I.", "-", "mean", "elev", "adj elev", "STA"}));
  EXPECT_EQ(book.Headers[7]->left, 472);
  EXPECT_EQ(book.Headers[0]->Looks().fontName, std::string("Arial"));

  Start(0);  // a single-wire new run releases every cell but the headings
  // Recaptioned for single wire, six headings read anew and the last two go blank.
  book.ModifyLabelHeaders();
  EXPECT_EQ(captions(), (Texts{"STA", "+", "H.I.", "-", "elev", "adj elev", "", ""}));
}

}  // namespace
}  // namespace kemvot::testing

/*
 * Tests the Modify and New Run commands, which open the parameters dialog over a book. Each test
 * sets window.parametersDialog to a script that the command calls in place of the real dialog; the
 * script's return value stands for OK or Cancel. Afterwards the test checks the book's parameters,
 * cells, dirty flag and file name. SetUp starts each test with a run whose start is "100", named
 * R1, and single tests restart with other starts.
 */
#include "commands/params_commands.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/commands/params_fixture.h"

namespace kemvot::testing {
namespace {

class ParamsCommands : public ParamsFixture {
 protected:
  void SetUp() override {
    Start(1, "100");
    EditParams(book, [&](LevelingParameters& p) { p.RunName = "R1"; });
  }
  // What "Cancel leaves everything" compares: the parameters, the flags and every cell of the run.
  auto State() {
    const LevelingParameters& p = book.Params();
    std::vector<std::tuple<std::string, double>> cells;
    // Rows 1 to 6 of page 1 in every slot. Missing cells are skipped, so a cell that appears or
    // vanishes also changes the list and breaks the comparison.
    for (int r = 1; r <= 6; ++r)
      for (int s = 0; s < kCellSlots; ++s)
        if (const TCustLabel* c = Cell(1, r, s)) cells.emplace_back(c->text, c->value);
    // The start elevation cell lies outside the page grid, so it is added on its own with a zero
    // value.
    cells.emplace_back(TextOf(Run().StartElevCell), 0);
    return std::tuple(p.RunName, p.FieldBook, p.StartElevText, p.MeasureType, p.VerticalDatum, p.LevelOrder,
                      p.LevelMethod, p.NumberFormat, p.MaxSightDist, p.MaxCenterWire, p.BSFSTolerance,
                      p.BSFSTol, p.AvgBSFSDist, book.StadiaFactor, book.Dirty, dlg.ShowCurrentValues, cells);
  }
};

// Whatever the start, a book holding a reading keeps its method: single-wire
// would drop two wires of every three-wire sight.
TEST_F(ParamsCommands, ModifyKeepsTheMethodAndNameOnceTheBookHoldsAReading) {
  struct Case {
    const char* start;
    bool typed;
    bool locked;
  } cases[] = {{"125", true, true}, {"-3", true, true}, {"125", false, false}};
  for (const Case& c : cases) {
    Start(1, c.start);
    if (c.typed) Type({"5.120", "5.000", "4.880"});
    bool nameEnabled = false, methodEnabled = false;
    std::string shownStart;
    window.parametersDialog = [&] {
      dlg.FormShow();
      dlg.FormActivate();
      nameEnabled = dlg.edFileNameEnabled;
      methodEnabled = dlg.rgLevelMethodEnabled;
      shownStart = dlg.edStartElev;
      // The dialog opens with focus on the start elevation.
      EXPECT_EQ(dlg.Focus, ParamsControl::edStartElev);
      dlg.btnCancelClick();
      // Returning false reports to the command that the dialog was cancelled.
      return false;
    };
    ModParamsClick(book, dlg);
    EXPECT_EQ(nameEnabled, !c.locked) << c.start;
    EXPECT_EQ(methodEnabled, !c.locked) << c.start;
    if (c.typed) {
      EXPECT_EQ(shownStart, TextOf(Run().StartElevCell));
    }
  }
}

TEST_F(ParamsCommands, CancelFromModifyLeavesEverything) {
  // A factor other than 100 shows whether Cancel also undoes the reset that choosing feet makes.
  book.StadiaFactor = 50;
  TypeOneSetup();
  book.Dirty = false;
  const auto before = State();
  window.parametersDialog = [&] {
    dlg.FormShow();
    dlg.FormActivate();
    dlg.SelectMeasure(1);
    dlg.SelectMeasure(0);  // feet: the stadia factor goes to 100
    dlg.SelectMeasure(1);
    dlg.SelectOrder(0);
    // Leaving the decimals field accepts the count into the dialog only; Cancel must still keep
    // the book's number format.
    dlg.edDecimals = "5";
    dlg.edDecimalsExit();
    dlg.edStartElev = "7";
    dlg.btnCancelClick();
    return false;
  };
  ModParamsClick(book, dlg);
  EXPECT_EQ(State(), before);
  // The stored reading stays 10.0, with no unit conversion.
  EXPECT_DOUBLE_EQ(Run().Reading(1)->value, 10.0);
  EXPECT_TRUE(window.errors.empty());
}

TEST_F(ParamsCommands, OkFromModifyConvertsTheRunAndRecalculatesIt) {
  TypeOneSetup();
  book.Dirty = false;
  window.parametersDialog = [&] {
    dlg.FormShow();
    dlg.FormActivate();
    dlg.SelectMeasure(1);
    return dlg.btnOKClick();
  };
  ModParamsClick(book, dlg);
  EXPECT_EQ(book.Params().MeasureType, 1);
  // Feet to metres at 0.3048: 100 becomes 30.480.
  EXPECT_EQ(book.Params().StartElevText, "30.480");
  EXPECT_EQ(TextOf(Run().StartElevCell), "30.480");
  EXPECT_EQ(Text(1, 1, slBSMean), "2.743");
  // The run is recomputed from converted readings: HI 30.480 + 2.743 = 33.223, and elevation
  // 33.223 - 1.524 = 31.699.
  EXPECT_EQ(Text(1, 1, slHI), "33.223");
  EXPECT_EQ(Text(1, 2, slFSMean), "1.524");
  EXPECT_EQ(Text(1, 2, slElev), "31.699");
  // The sight limit and BS/FS tolerance become the metric order-2 values, 91.44 and 12.
  EXPECT_EQ(book.Params().MaxSightDist, 91.44f);
  EXPECT_EQ(book.Params().BSFSTol, 12);
  EXPECT_TRUE(book.Dirty);
  EXPECT_FALSE(dlg.ShowCurrentValues);
  // The file name is rebuilt from the run name inside the fixture's folder.
  EXPECT_EQ(fileName, (dir.Path() / "R1.vot").string());
}

TEST_F(ParamsCommands, ModifyShowsAndKeepsTolerancesFinerThanTheDecimals) {
  EditParams(book, [&](LevelingParameters& p) { p.MeasureType = 1; });
  EditParams(book, [&](LevelingParameters& p) { p.LevelOrder = 0; });
  EditParams(book, [&](LevelingParameters& p) { p.MaxSightDist = 30.48f; });
  EditParams(book, [&](LevelingParameters& p) { p.MaxCenterWire = 0.0015f; });
  EditParams(book, [&](LevelingParameters& p) { p.BSFSTolerance = p.BSFSTol = 12; });
  TypeOneSetup();
  window.parametersDialog = [&] {
    dlg.FormShow();
    dlg.FormActivate();
    // 0.0015 needs four decimals although the format keeps three, so the field must show it
    // unrounded. OK must keep it unrounded too.
    EXPECT_EQ(dlg.edMaxCenter, "0.0015");
    EXPECT_EQ(dlg.edMaxDist, "30.480");
    return dlg.btnOKClick();
  };
  dir.Write("R1.vot", "saved before");  // Modify asks no overwrite question
  ModParamsClick(book, dlg);
  EXPECT_EQ(book.Params().MaxCenterWire, 0.0015f);
  EXPECT_EQ(book.Params().MaxSightDist, 30.48f);
  EXPECT_EQ(fileName, (dir.Path() / "R1.vot").string());
}

TEST_F(ParamsCommands, NewRunAsksToSaveThenOpensTheDialogForANewRun) {
  struct Case {
    bool dirty, saveGoesOn, accept;
    bool expected, dialogShown, dirtyAfter;
    const char* startAfter;
  } cases[] = {
      {true, false, true, false, false, true, "100"},  // the save question stopped it
      {true, true, false, false, true, true, "100"},   // cancelled: the run on screen stays, still unsaved
      {false, true, true, true, true, true, "55"},     // accepted
  };
  for (const Case& c : cases) {
    Start(1, "100");
    // Dirty decides whether the save callback is asked at all; the callback's answer decides
    // whether the dialog opens.
    book.Dirty = c.dirty;
    bool dialogShown = false, asked = false;
    window.parametersDialog = [&] {
      dialogShown = true;
      dlg.FormShow();
      dlg.FormActivate();
      EXPECT_TRUE(dlg.NewRunMode);
      // By the time the dialog shows, the book has been reset for a new run: start "0", not dirty,
      // empty name.
      EXPECT_EQ(book.Params().StartElevText, "0");
      EXPECT_FALSE(book.Dirty);
      EXPECT_EQ(dlg.edFileName, "");
      dlg.edFileName = "NEW";
      dlg.edStartElev = "55";
      if (c.accept) return dlg.btnOKClick();
      dlg.btnCancelClick();
      return false;
    };
    const bool accepted = NewRunParameters(book, dlg, [&] {
      asked = true;
      return c.saveGoesOn;
    });
    EXPECT_EQ(accepted, c.expected);
    EXPECT_EQ(asked, c.dirty);
    EXPECT_EQ(dialogShown, c.dialogShown);
    // Dirty is true after every case: the first two keep the unsaved run, and the third holds the
    // newly accepted one.
    EXPECT_EQ(book.Dirty, c.dirtyAfter);
    EXPECT_EQ(book.Params().StartElevText, c.startAfter);
    // New-run mode is switched off again however the command ends.
    EXPECT_FALSE(dlg.NewRunMode);
    // Only an accepted dialog keeps the typed name. A cancelled or stopped new run puts back the
    // old run's parameters, start "100" included.
    EXPECT_EQ(book.Params().RunName, c.expected ? "NEW" : "R1");
  }
}

}  // namespace
}  // namespace kemvot::testing

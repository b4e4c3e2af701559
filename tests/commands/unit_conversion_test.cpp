/*
 * Tests switching the parameters dialog between feet and meters. SelectMeasure(1) converts every
 * run's non-empty readings, its start elevation and the dialog's distance fields to meters, and
 * SelectMeasure(0) converts them back; labels and the stadia factor follow the unit. Each test
 * starts a method-1 run at 100 through SetUp, opens the dialog as Modify does, then switches. A
 * field that is not a number stops the switch before anything changes. Computed cells wait for a
 * recalculation.
 */
#include "commands/unit_conversion.h"

#include <gtest/gtest.h>

#include "tests/commands/params_fixture.h"

namespace kemvot::testing {
namespace {

class UnitSwitch : public ParamsFixture {
 protected:
  void SetUp() override { Start(1, "100"); }
};

TEST_F(UnitSwitch, ReadingsGoToMetersAndBackThroughTheirValue) {
  TypeOneSetup();
  ShowModify();
  dlg.SelectMeasure(1);
  TCustLabel* first = Run().Reading(1);
  EXPECT_EQ(first->text, "3.048");
  // The value keeps the full converted number while the text is rounded to three places. Switching
  // back goes through the value, so 10 feet comes back as exactly 10.000.
  EXPECT_DOUBLE_EQ(first->value, 3.0480059981346130);
  EXPECT_EQ(Run().Reading(6)->text, "1.219");
  dlg.SelectMeasure(0);
  EXPECT_EQ(first->text, "10.000");
  EXPECT_DOUBLE_EQ(first->value, 10.0);
  EXPECT_EQ(Run().Reading(6)->text, "4.000");
  EXPECT_TRUE(window.errors.empty());
}

TEST_F(UnitSwitch, FieldsAreConvertedAndTheOrderDefaultsComeLast) {
  struct Case {
    int order;
    const char *sight, *bsfs;
  } cases[] = {{2, "91.44", "12"}, {3, "91.440", "60.960"}};
  for (const Case& c : cases) {
    EditParams(book, [&](LevelingParameters& p) { p.LevelOrder = c.order; });
    EditParams(book, [&](LevelingParameters& p) { p.MaxSightDist = 300; });
    EditParams(book, [&](LevelingParameters& p) { p.BSFSTolerance = 200; });
    EditParams(book, [&](LevelingParameters& p) { p.AvgBSFSDist = 200; });
    ShowModify();
    EXPECT_EQ(dlg.edMaxDist, "300.000");
    dlg.SelectMeasure(1);
    EXPECT_TRUE(dlg.MetricShown);
    EXPECT_EQ(dlg.edMaxDist, c.sight) << c.order;
    EXPECT_EQ(dlg.edBSFSTol, c.bsfs) << c.order;
    EXPECT_EQ(dlg.edStartElev, "30.480");
    EXPECT_EQ(dlg.edAvgDistance, "60.960");
    EXPECT_EQ(dlg.lblStartElev, "Starting Elevation in meters");
    EXPECT_EQ(dlg.lblCenter, "Maximum Center Wire Distance in mm");
    // Cancelling between cases lets the next ShowModify read the feet parameters afresh, which is
    // why 300.000 is expected again.
    dlg.btnCancelClick();
  }
}

TEST_F(UnitSwitch, OnlyNonEmptyReadingsChangeTheRestWaitsForRecalculation) {
  TypeOneSetup();
  Run().Reading(2)->text = "";
  ShowModify();
  dlg.SelectMeasure(1);
  EXPECT_EQ(Run().Reading(2)->text, "");
  EXPECT_EQ(Run().Reading(1)->text, "3.048");
  // Computed cells keep their feet values until a recalculation: the backsight mean stays 9.000
  // and the elevation 104.000, while the readings and the start elevation are already in meters.
  EXPECT_EQ(Text(1, 1, slBSMean), "9.000");
  EXPECT_EQ(Text(1, 2, slElev), "104.000");
  EXPECT_EQ(TextOf(Run().StartElevCell), "30.480");
}

TEST_F(UnitSwitch, FeetBringTheStadiaFactorBackTo100MetersLeaveIt) {
  ShowModify();
  book.StadiaFactor = 50;
  dlg.SelectMeasure(1);
  // Meters keep whatever stadia factor is set; going back to feet resets it to 100.
  EXPECT_EQ(book.StadiaFactor, 50);
  dlg.SelectMeasure(0);
  EXPECT_EQ(book.StadiaFactor, 100);
}

TEST_F(UnitSwitch, AFieldThatIsNoNumberStopsTheSwitchBeforeAnythingChanges) {
  TypeOneSetup();
  ShowModify();
  // The text ends in the letter O, not zero. Because this field is visited last, every earlier
  // field has already been read when it fails, yet no field, label or reading has changed.
  dlg.edBSFSTol = "4O";  // the last field the switch visits
  dlg.SelectMeasure(1);
  EXPECT_EQ(window.errors, std::vector<std::string>{"'4O' is not a valid floating point value"});
  EXPECT_FALSE(dlg.MetricShown);
  EXPECT_EQ(dlg.rgMeasure(), 0);
  EXPECT_EQ(dlg.edAvgDistance, "200.000");
  EXPECT_EQ(dlg.edStartElev, "100.000");
  EXPECT_EQ(dlg.lblStartElev, "Starting Elevation in feet");
  EXPECT_EQ(Run().Reading(1)->text, "10.000");
  EXPECT_EQ(Run().Reading(1)->value, 10.0);
}

TEST_F(UnitSwitch, AReadingEditedInPlaceConvertsWhatItShows) {
  TypeOneSetup();
  book.SetReadingText(Run().Reading(1), "10.500");
  ShowModify();
  // 10.5 feet shows as 3.200 meters. Going back yields 10.500 because the unrounded value is used;
  // converting the shown 3.200 would give 10.499.
  dlg.SelectMeasure(1);
  EXPECT_EQ(Run().Reading(1)->text, "3.200");
  dlg.SelectMeasure(0);
  EXPECT_EQ(Run().Reading(1)->text, "10.500");
}

TEST_F(UnitSwitch, EveryRunIsConvertedAndEarlierRunsKeepTheirStartInStep) {
  TypeOneSetup();
  ASSERT_TRUE(book.Beginanotherlevelrun1Click());
  Type({"7.000", "6.000", "5.000"});
  // Run 2 starts at 104.000 feet, where run 1 ended, so its start elevation becomes 31.699 meters.
  // Its first reading, 7.000 feet, becomes 2.134.
  ConvertReadings(book, kFeetToMeters, book.Params().NumberFormat);
  const TLevelRun& first = book.Store().LevelRuns(1);
  for (int n = 1; n <= first.WireCellCount(); ++n) EXPECT_EQ(first.Reading(n)->text.size(), 5u) << n;
  EXPECT_EQ(first.Reading(1)->text, "3.048");
  EXPECT_EQ(TextOf(first.StartElevCell), "30.480");
  EXPECT_EQ(Run().Reading(1)->text, "2.134");
  EXPECT_EQ(Run().Reading(1)->tag, 2001);
  EXPECT_EQ(TextOf(Run().StartElevCell), "31.699");  // 104.000, where run 1 ended
}

}  // namespace
}  // namespace kemvot::testing

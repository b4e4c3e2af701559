/*
 * Tests the parameters dialog by filling its fields and pressing its buttons as a user would.
 * FormShow and FormActivate load the fields from LEVEL.INI in the fixture folder, or from built-in
 * defaults when it is absent. OK checks every field and may ask before overwriting a data file;
 * only then does it copy the values into the book, set the file name and close. Cancel reloads the
 * settings, and Defaults writes the fields to LEVEL.INI. The tests check field contents, focus,
 * messages and the modal result, and they check that a refusal leaves the book and the settings
 * file as they were.
 */
#include "commands/params_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "io/ini_file.h"
#include "tests/commands/params_fixture.h"

namespace kemvot::testing {
namespace {

using PC = ParamsControl;

class ParamsDialogTest : public ParamsFixture {};

TEST_F(ParamsDialogTest, FirstStartWithoutSettingsShowsTheDefaultsAndWantsAnElevation) {
  // The folder holds no LEVEL.INI, so every field comes from the built-in defaults.
  ShowNewRun();
  EXPECT_EQ(dlg.rgMeasure(), 0);
  EXPECT_EQ(dlg.rgType(), 0);
  EXPECT_EQ(dlg.rgOrder(), 2);
  EXPECT_EQ(dlg.rgLevelMethod(), 1);
  EXPECT_EQ(dlg.edDecimals, "3");
  // A start of "0" is shown, but OK treats it as no elevation.
  EXPECT_EQ(dlg.edStartElev, "0");
  EXPECT_EQ(dlg.edMaxDist, "300");
  EXPECT_EQ(dlg.edMaxCenter, "0.02");
  EXPECT_EQ(dlg.edBSFSTol, "200");
  EXPECT_EQ(dlg.edAvgDistance, "200");
  EXPECT_EQ(dlg.Focus, PC::edFileName);
  EXPECT_TRUE(dlg.edFileNameEnabled && dlg.rgLevelMethodEnabled && dlg.edMaxDistEnabled);

  dlg.edFileName = "RUN1";
  EXPECT_FALSE(dlg.btnOKClick());
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "You did not enter a valid elevation");
  EXPECT_EQ(dlg.Focus, PC::edStartElev);
  // The refusal keeps the dialog open with no result and the book untouched.
  EXPECT_EQ(dlg.Result, ModalResult::None);
  EXPECT_EQ(book.Params().RunName, "");
  EXPECT_FALSE(book.Dirty);

  dlg.edStartElev = "100.5";
  ASSERT_TRUE(dlg.btnOKClick());
  EXPECT_EQ(dlg.Result, ModalResult::Ok);
  // OK clears the Activated flag.
  EXPECT_FALSE(dlg.Activated);
  EXPECT_EQ(book.Params().RunName, "RUN1");
  EXPECT_EQ(fileName, (dir.Path() / "RUN1.vot").string());
  EXPECT_EQ(book.Params().StartElevText, "100.5");
  EXPECT_EQ(book.Params().MeasureType, 0);
  EXPECT_EQ(book.Params().VerticalDatum, 0);
  EXPECT_EQ(book.Params().LevelOrder, 2);
  EXPECT_EQ(book.Params().LevelMethod, 1);
  // Three decimals give the format "####0.000".
  EXPECT_EQ(book.Params().NumberFormat, "####0.000");
  EXPECT_EQ(book.Params().MaxSightDist, 300.0f);
  EXPECT_EQ(book.Params().MaxCenterWire, 0.02f);
  EXPECT_EQ(book.Params().BSFSTolerance, 200);
  EXPECT_EQ(book.Params().BSFSTol, 200);
  EXPECT_EQ(book.Params().AvgBSFSDist, 200.0f);
  EXPECT_TRUE(book.Dirty);
  // Accepting enables reading entry in the main window.
  for (Command c : {Command::lblThread, Command::editWire, Command::btnOk}) EXPECT_TRUE(window.IsEnabled(c));
}

TEST_F(ParamsDialogTest, OkRefusesEachBadFieldAndTakesNothingOver) {
  struct Case {
    std::string ParamsDialog::*field;
    const char* text;
    const char* message;
    PC focus;
  } cases[] = {
      {&ParamsDialog::edFileName, "", "You must enter a filename", PC::edFileName},
      {&ParamsDialog::edFileName, "../x", "A run name can't contain any of \\ / : * ? \" < > |",
       PC::edFileName},
      {&ParamsDialog::edStartElev, "", "You did not enter a valid elevation", PC::edStartElev},
      {&ParamsDialog::edStartElev, "0.000", "You did not enter a valid elevation", PC::edStartElev},
      {&ParamsDialog::edStartElev, "12x", "'12x' is not a valid floating point value", PC::edStartElev},
      {&ParamsDialog::edMaxDist, "0", "You did not enter a valid max sight distance", PC::edMaxDist},
      {&ParamsDialog::edMaxCenter, "", "You did not enter a valid max center wire distance", PC::edMaxCenter},
      {&ParamsDialog::edBSFSTol, "0", "You did not enter a valid BS/FS Tolerance", PC::edBSFSTol},
      {&ParamsDialog::edBSFSTol, "1e30", "'1e30' is not a valid integer value", PC::edBSFSTol},
      {&ParamsDialog::edAvgDistance, "", "You did not enter a valid average BS/FS distance",
       PC::edAvgDistance},
      {&ParamsDialog::edAvgDistance, "1e99", "'1e99' is not a valid floating point value", PC::edAvgDistance},
      {&ParamsDialog::edDecimals, "2.5", "'2.5' is not a valid integer value", PC::edDecimals},
  };
  for (const Case& c : cases) {
    window.errors.clear();
    ShowNewRunFilled();
    // A unit change that must not reach the book when OK refuses.
    dlg.SelectMeasure(1);
    // Each case spoils one field through a member pointer, so one loop covers every field.
    dlg.*c.field = c.text;
    EXPECT_FALSE(dlg.btnOKClick()) << c.text;
    EXPECT_EQ(window.errors, std::vector<std::string>{c.message}) << c.text;
    EXPECT_EQ(dlg.Focus, c.focus) << c.text;
    EXPECT_EQ(dlg.Result, ModalResult::None);
    EXPECT_EQ(book.Params().RunName, "");
    EXPECT_EQ(book.Params().MeasureType, 0);
    EXPECT_FALSE(book.Dirty);
    // The dialog is closed between cases so the next ShowNewRunFilled starts fresh.
    dlg.FormClose();
  }
}

TEST_F(ParamsDialogTest, OkTakesOverDecimalsAndTruncatedTolerance) {
  struct Case {
    const char *decimals, *bsfs;
    const char* format;
    int tolerance;
  } cases[] = {
      {"7", "40.9", "####0.000", 40},  {"1", "12.7", "####0.0", 12}, {"5", "-12.7", "####0.00000", -12},
      {" 2 ", "200", "####0.00", 200}, {"0", "3", "####0.000", 3},
  };
  // Decimals "7" and "0" both give three places, while " 2 " is read with its spaces ignored. The
  // BS/FS text is cut toward zero: 40.9 gives 40 and -12.7 gives -12.
  for (const Case& c : cases) {
    ShowNewRunFilled("R", "-3");  // a negative start passes
    dlg.edDecimals = c.decimals;
    dlg.edBSFSTol = c.bsfs;
    ASSERT_TRUE(dlg.btnOKClick()) << c.decimals;
    EXPECT_EQ(book.Params().NumberFormat, c.format) << c.decimals;
    EXPECT_EQ(book.Params().BSFSTolerance, c.tolerance) << c.bsfs;
    EXPECT_EQ(book.Params().BSFSTol, c.tolerance) << c.bsfs;
    EXPECT_EQ(book.Params().StartElevText, "-3");
  }
}

TEST_F(ParamsDialogTest, LeavingTheDecimalsFieldChecksItWithoutTouchingTheBook) {
  ShowNewRun();
  dlg.edDecimals = "abc";
  // Leaving the field reports the bad text, keeps focus there and returns false.
  EXPECT_FALSE(dlg.edDecimalsExit());
  EXPECT_EQ(window.errors, std::vector<std::string>{"'abc' is not a valid integer value"});
  EXPECT_EQ(dlg.Focus, PC::edDecimals);
  dlg.edDecimals = "1";
  EXPECT_TRUE(dlg.edDecimalsExit());
  // The dialog's own format follows the new count at once.
  EXPECT_EQ(dlg.NumberFormat(), "####0.0");
  EXPECT_EQ(book.Params().NumberFormat, "####0.000");  // until OK
}

TEST_F(ParamsDialogTest, OrderDefaultsFollowTheShownUnitAndCustomKeepsTheFields) {
  struct Case {
    int measure, order;
    const char *sight, *center, *bsfs;
  } cases[] = {
      {1, 0, "30.48", "0.0015", "12"}, {1, 1, "60.96", "0.0031", "12"}, {1, 2, "91.44", "0.006", "12"},
      {0, 0, "100", "0.005", "40"},    {0, 1, "200", "0.01", "40"},     {0, 2, "300", "0.02", "40"},
  };
  for (const Case& c : cases) {
    ShowNewRunFilled();
    // Custom is picked first so that the following order choice is a change from Custom. With each
    // unit the three orders give 30.48, 60.96 and 91.44 metres, or 100, 200 and 300 feet.
    dlg.SelectOrder(3);
    dlg.SelectMeasure(c.measure);
    dlg.SelectOrder(c.order);
    dlg.SelectOrder(3);  // Custom: the fields stay
    EXPECT_EQ(dlg.edMaxDist, c.sight) << c.measure << "/" << c.order;
    EXPECT_EQ(dlg.edMaxCenter, c.center) << c.measure << "/" << c.order;
    EXPECT_EQ(dlg.edBSFSTol, c.bsfs) << c.measure << "/" << c.order;
    ASSERT_TRUE(dlg.btnOKClick());
    // OK takes the Custom fields as shown, so "0.0015" becomes 0.0015f.
    EXPECT_EQ(book.Params().MaxCenterWire, std::stof(c.center));
    EXPECT_EQ(book.Params().LevelOrder, 3);
  }
}

TEST_F(ParamsDialogTest, SingleWireDisablesTheThreeWireTolerances) {
  ShowNewRun();
  dlg.SelectLevelMethod(0);
  // Single-wire leaves only the average distance editable.
  EXPECT_FALSE(dlg.edMaxDistEnabled || dlg.edMaxCenterEnabled || dlg.edBSFSTolEnabled);
  EXPECT_TRUE(dlg.edAvgDistanceEnabled);
  dlg.SelectLevelMethod(1);
  EXPECT_TRUE(dlg.edMaxDistEnabled && dlg.edMaxCenterEnabled && dlg.edBSFSTolEnabled);
}

TEST_F(ParamsDialogTest, PermanentDefaultsAreWrittenKeptAmongForeignLinesAndLoadedNextTime) {
  // Lines of other sections must survive byte for byte ahead of what Defaults writes.
  const std::string foreign = "; window\r\n[Config]\r\nFont=Arial\r\n[Size]\r\nWidth=900\r\n";
  dir.Write("LEVEL.INI", foreign);
  ShowNewRun();
  dlg.SelectMeasure(1);
  dlg.SelectType(1);
  dlg.SelectOrder(3);
  dlg.SelectLevelMethod(0);
  dlg.edDecimals = "2";
  dlg.edStartElev = "12.5";
  dlg.edMaxDist = "75";
  dlg.edMaxCenter = "0.004";
  dlg.edBSFSTol = "9";
  dlg.edAvgDistance = "55";
  ASSERT_TRUE(dlg.btnDefaultsClick());
  EXPECT_EQ(dlg.Result, ModalResult::None);  // the dialog stays open
  EXPECT_TRUE(window.errors.empty());
  const std::string written = dir.Read("LEVEL.INI");
  EXPECT_EQ(written.substr(0, foreign.size()), foreign);
  // The BS/FS tolerance is stored as typed, "9".
  EXPECT_EQ(IniFile(dir.File("LEVEL.INI")).ReadString("3WIRE", "bs/fs tolerance", ""), "9");
  dlg.btnCancelClick();

  // A second book and dialog reading the same settings file show that the defaults last beyond
  // this dialog.
  FieldBook other{window};
  std::string otherFile;
  ParamsDialog next{other, otherFile, {dir.File("LEVEL.INI"), dir.Path().string()}};
  next.NewRunMode = true;
  next.FormShow();
  next.FormActivate();
  EXPECT_EQ(next.rgMeasure(), 1);
  EXPECT_EQ(next.rgType(), 1);
  EXPECT_EQ(next.rgOrder(), 3);
  EXPECT_EQ(next.rgLevelMethod(), 0);
  EXPECT_EQ(next.edDecimals, "2");
  EXPECT_EQ(next.edStartElev, "12.5");
  EXPECT_EQ(next.edMaxDist, "75");
  EXPECT_EQ(next.edMaxCenter, "0.004");
  EXPECT_EQ(next.edBSFSTol, "9");
  EXPECT_EQ(next.edAvgDistance, "55");
  EXPECT_TRUE(next.MetricShown);
  // The distance label follows the loaded metric unit.
  EXPECT_EQ(next.lblDistance, "Maximum Sight Distance in meters");
}

TEST_F(ParamsDialogTest, PermanentDefaultsWithARefusedValueLeaveTheSettingsFileAsItWas) {
  const std::string before = "[Options]\r\nMeasure=0\r\nOrder=2\r\n";
  dir.Write("LEVEL.INI", before);
  ShowNewRun();
  dlg.SelectMeasure(1);
  dlg.SelectOrder(3);
  dlg.edStartElev = "100";
  struct Case {
    std::string ParamsDialog::*field;
    const char* text;
    const char* message;
  } cases[] = {
      // The last key written, and one a settings line can't hold.
      {&ParamsDialog::edAvgDistance, "55\n[Options]", "'55\n[Options]' is not a valid floating point value"},
      {&ParamsDialog::edStartElev, "abc", "'abc' is not a valid floating point value"},
      {&ParamsDialog::edStartElev, "0", "You did not enter a valid elevation"},
      {&ParamsDialog::edDecimals, "x", "'x' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The field is put back after each case, so only one value is bad at a time.
    const std::string kept = dlg.*c.field;
    dlg.*c.field = c.text;
    window.errors.clear();
    EXPECT_FALSE(dlg.btnDefaultsClick());
    EXPECT_EQ(window.errors, std::vector<std::string>{c.message});
    // The file is unchanged byte for byte even when the bad field is the last key, so a refused
    // value leaves no partial write.
    EXPECT_EQ(dir.Read("LEVEL.INI"), before);
    dlg.*c.field = kept;
  }
}

TEST_F(ParamsDialogTest, StoredTextsReplaceTheOrderDefaultsAndBadChoicesReadAsDefaults) {
  // An unreadable Measure and an out-of-range Order fall back to feet and order 2. The stored
  // MaxSightDistance replaces the order's 300, while BS/FS keeps its default.
  dir.Write("LEVEL.INI",
            "[Options]\nMeasure=abc\nOrder=9\nLevelWireMethod=0\n[3wire]\nMaxSightDistance=250\n");
  ShowNewRun();
  EXPECT_EQ(dlg.rgMeasure(), 0);
  EXPECT_EQ(dlg.rgOrder(), 2);
  EXPECT_EQ(dlg.rgLevelMethod(), 0);
  EXPECT_EQ(dlg.edMaxDist, "250");
  EXPECT_EQ(dlg.edBSFSTol, "200");
}

TEST_F(ParamsDialogTest, AnExistingDataFileIsOverwrittenOnlyWhenTheUserAgrees) {
  dir.Write("RUN1.vot", "old");
  ShowNewRunFilled();
  // No keeps the dialog open and sets neither the run name nor the file name.
  window.answers = {Answer::No};
  EXPECT_FALSE(dlg.btnOKClick());
  EXPECT_EQ(dlg.Result, ModalResult::None);
  EXPECT_EQ(book.Params().RunName, "");
  EXPECT_EQ(fileName, "");
  window.answers = {Answer::Yes};
  EXPECT_TRUE(dlg.btnOKClick());
  EXPECT_EQ(book.Params().RunName, "RUN1");
  EXPECT_EQ(dir.Read("RUN1.vot"), "old");  // saving is not the dialog's business
}

TEST_F(ParamsDialogTest, CancelReloadsTheSettingsAndChangesNoParameter) {
  ShowNewRunFilled();
  dlg.edMaxDist = "123";
  dlg.SelectOrder(3);
  dlg.btnCancelClick();
  EXPECT_EQ(dlg.Result, ModalResult::Cancel);
  // Cancel reloads from the settings, so the typed 123 and the Custom order are gone.
  EXPECT_EQ(dlg.edMaxDist, "300");
  EXPECT_EQ(dlg.rgOrder(), 2);
  EXPECT_EQ(book.Params().RunName, "");
  EXPECT_EQ(book.Params().LevelOrder, 2);
  EXPECT_FALSE(book.Dirty);
}

// Only the first activation of a showing fills the fields; a later one must not wipe the user's
// edits.
TEST_F(ParamsDialogTest, FillsItsFieldsOncePerShowing) {
  ShowNewRunFilled();
  dlg.edMaxDist = "123";
  dlg.FormActivate();  // back from a message box
  EXPECT_EQ(dlg.edMaxDist, "123");
}

}  // namespace
}  // namespace kemvot::testing

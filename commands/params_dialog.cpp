/*
 * Drives the leveling parameters dialog as plain state. FormShow resets a showing, and
 * FormActivate fills it once, from the settings file (LoadIni) or from the book's parameters. The
 * selection setters clamp the index and run the group's handler only on a change, so a measure
 * change can convert the unit fields and reload the order's tolerances. ValidateParms and
 * ValidateValues parse the fields into accepted_, which btnOKClick copies into the book;
 * btnDefaultsClick stores the same checked texts. FormClose undoes any unit switch not ended by
 * OK.
 */
#include "commands/params_dialog.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>

#include "io/ini_file.h"
#include "io/integer_text.h"
#include "io/leveling_settings.h"

namespace kemvot {

namespace {

bool IsBlankText(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// Below -1 becomes -1 (no selection), and past the list becomes the last item. With 4 items, 7
// gives 3 and -5 gives -1.
int Clamped(int index, int items) { return index < -1 ? -1 : (index >= items ? items - 1 : index); }

int ReadChoice(const IniFile& ini, const IntegerSetting& s, int items) {
  int v = ini.ReadInteger(s.section, s.key, s.fallback);
  // A stored index outside 0..items-1 gives the setting's fallback rather than a clamped value.
  return v >= 0 && v < items ? v : s.fallback;
}

std::string ReadText(const IniFile& ini, const TextSetting& s) {
  return ini.ReadString(s.section, s.key, s.fallback);
}

// The run name becomes a file name in the data folder: nothing that would
// lead elsewhere or that a file name can't hold.
bool IsFileNameSafe(const std::string& name) {
  // Characters below 32 and the listed separator and wildcard characters are refused. An empty
  // name passes here; ValidateParms refuses it before calling this.
  for (char c : name)
    if (static_cast<unsigned char>(c) < 32 ||
        std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      return false;
  return true;
}

// A tolerance written with fewer decimals than it holds (0.0015 with three)
// would come back changed at OK: then it is written in full.
std::string ToleranceText(const FieldBook& book, float f) {
  const long double v = DecimalOf(f);
  std::string text = book.Format(v);
  long double back = 0;
  // If the formatted text reads back as another value, as 0.0015 can with three decimals, the
  // float's shortest to_chars text is returned instead.
  if (TryValueOf(text, back) && back == v) return text;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, res.ptr);
}

}  // namespace

ParamsDialog::ParamsDialog(FieldBook& book, std::string& fileName, ParamsDialogFiles files)
    : book_(book), fileName_(fileName), files_(std::move(files)) {}

void ParamsDialog::SelectMeasure(int index) {
  // Clamping comes before the comparison, so reselecting the current item skips rgMeasureClick and
  // no unit switch runs.
  index = Clamped(index, kMeasureItems);
  if (index == rgMeasure_) return;
  rgMeasure_ = index;
  rgMeasureClick();
}

// The datum group has no handler, so only the clamped index is stored.
void ParamsDialog::SelectType(int index) { rgType_ = Clamped(index, kDatumItems); }

void ParamsDialog::SelectOrder(int index) {
  index = Clamped(index, kOrderItems);
  if (index == rgOrder_) return;
  rgOrder_ = index;
  rgOrderClick();
}

void ParamsDialog::SelectLevelMethod(int index) {
  index = Clamped(index, kMethodItems);
  if (index == rgLevelMethod_) return;
  rgLevelMethod_ = index;
  rgLevelMethodClick();
}

void ParamsDialog::FormShow() {
  // Each showing starts with no result, the book's number format, and no switch snapshot or
  // accepted values, so nothing carries over from a previous showing.
  Result = ModalResult::None;
  numberFormat_ = book_.Params().NumberFormat;
  beforeSwitch_.reset();
  accepted_.reset();
  if (NewRunMode) {
    edFileName.clear();
    edFileNameEnabled = true;
    edStartElev = "0";
    // New-run mode sets both the field and the book's start elevation to 0 and blanks the run's
    // descriptive fields.
    book_.SetStartElevText("0");
    edProject.clear();
    edFieldBook.clear();
    edPages.clear();
    edFieldDt.clear();
    edCrew.clear();
    rgLevelMethodEnabled = true;
    Focus = ParamsControl::edFileName;
  } else {
    Focus = ParamsControl::edStartElev;
  }
}

void ParamsDialog::FormActivate() {
  // Runs once per showing; FormClose clears Activated.
  if (Activated) return;
  if (!ShowCurrentValues) {
    LoadIni();
  } else {
    edFileName = book_.Params().RunName;
    // MetricShown and the labels match the book before SelectMeasure runs, so its handler finds no
    // unit change and converts nothing.
    MetricShown = book_.Params().MeasureType == 1;
    SetUnitLabels(*this, MetricShown);
    SelectMeasure(book_.Params().MeasureType);
    edDecimals = std::to_string(DecimalsOf(book_.Params().NumberFormat));
    SelectType(book_.Params().VerticalDatum);
    SelectOrder(book_.Params().LevelOrder);
    // Once the book holds a reading its method and its run's name are fixed:
    // the readings were taken in that method.
    bool started = false;
    // A run counts as started when it holds any wire cell, and every run is checked.
    for (int r = 1; r <= book_.Store().RunCount(); ++r)
      started = started || book_.Store().LevelRuns(r).WireCellCount() > 0;
    rgLevelMethodEnabled = !started;
    edFileNameEnabled = !started;
    SelectLevelMethod(book_.Params().LevelMethod);
    long double start = 0;
    // A start that parses is reformatted with the book's format; one that doesn't parse is shown
    // as it was typed.
    edStartElev =
        TryValueOf(book_.Params().StartElevText, start) ? book_.Format(start) : book_.Params().StartElevText;
    // These are set after the selections, whose handlers may load the order's default tolerances,
    // so the run's own values win.
    edMaxDist = ToleranceText(book_, book_.Params().MaxSightDist);
    edMaxCenter = ToleranceText(book_, book_.Params().MaxCenterWire);
    edAvgDistance = ToleranceText(book_, book_.Params().AvgBSFSDist);
    edBSFSTol = std::to_string(book_.Params().BSFSTolerance);
    edProject = book_.Params().Project;
    edFieldBook = book_.Params().FieldBook;  // the class name hides it
    edPages = book_.Params().Pages;
    edFieldDt = book_.Params().FieldDate;
    edCrew = book_.Params().Crew;
  }
  Activated = true;
}

void ParamsDialog::FormClose() {
  // The snapshot and the earlier unit are restored only when a switch happened and the dialog
  // ended without OK. With OK the converted readings stay.
  if (Result != ModalResult::Ok && beforeSwitch_) {
    // However the dialog was closed, it shows the unit the book is in again.
    beforeSwitch_->Restore();
    MetricShown = metricBeforeSwitch_;
    rgMeasure_ = MetricShown ? 1 : 0;
    SetUnitLabels(*this, MetricShown);
  }
  beforeSwitch_.reset();
  Activated = false;
}

void ParamsDialog::LoadIni() {
  IniFile ini(files_.settingsPath);
  // The error is shown, and the reads below still run.
  if (!ini.Error().empty()) book_.Window().ShowError(ini.Error());
  // The selections first: the order defaults they bring are then replaced by
  // the stored texts, and so would be the unit fields a switch converts.
  loadingIni_ = true;
  SelectMeasure(ReadChoice(ini, settings::kMeasure, kMeasureItems));
  loadingIni_ = false;
  // The decimals text is stored unchecked; it is checked only at OK, at Defaults, or on leaving
  // the field.
  edDecimals = ReadText(ini, settings::kDecimals);
  SelectType(ReadChoice(ini, settings::kLevelType, kDatumItems));
  SelectOrder(ReadChoice(ini, settings::kOrder, kOrderItems));
  SelectLevelMethod(ReadChoice(ini, settings::kLevelWireMethod, kMethodItems));
  edStartElev = ReadText(ini, settings::kStartElevation);
  edMaxDist = ReadText(ini, settings::kMaxSightDistance);
  edMaxCenter = ReadText(ini, settings::kMaxCenterWireDistance);
  edBSFSTol = ReadText(ini, settings::kBSFSTolerance);
  edAvgDistance = ReadText(ini, settings::kAvgBSFSDistance);
}

bool ParamsDialog::Refuse(const std::string& message, ParamsControl control) {
  book_.Window().ShowError(message);
  Focus = control;
  return false;
}

bool ParamsDialog::CheckNumber(const std::string& text, ParamsControl control, const char* emptyMessage,
                               long double& out) {
  // A blank field and a value of exactly zero both get the field's empty message. Unparsable text,
  // or a number beyond float's range, gets the conversion error's text.
  if (IsBlankText(text)) return Refuse(emptyMessage, control);
  // The tolerances are kept in single precision: a number beyond it is no number here.
  if (!TryValueOf(text, out) || std::fabs(out) > std::numeric_limits<float>::max())
    return Refuse(ConversionError(text).what(), control);
  if (out == 0) return Refuse(emptyMessage, control);
  return true;
}

bool ParamsDialog::ValidateParms() {
  // Cleared first, so a failed check leaves accepted_ empty and btnOKClick never reads stale
  // values.
  accepted_.reset();
  // The name of a run that holds readings can't be changed here: a name the
  // book came with from elsewhere is no reason to refuse the other fields.
  if (edFileNameEnabled && edFileName.empty())
    return Refuse("You must enter a filename", ParamsControl::edFileName);
  if (edFileNameEnabled && !IsFileNameSafe(edFileName))
    return Refuse("A run name can't contain any of \\ / : * ? \" < > |", ParamsControl::edFileName);
  return ValidateValues();
}

bool ParamsDialog::ValidateValues() {
  accepted_.reset();
  long double start = 0, sight = 0, center = 0, bsfs = 0, avg = 0;
  if (!CheckNumber(edStartElev, ParamsControl::edStartElev, "You did not enter a valid elevation", start) ||
      !CheckNumber(edMaxDist, ParamsControl::edMaxDist, "You did not enter a valid max sight distance",
                   sight) ||
      !CheckNumber(edMaxCenter, ParamsControl::edMaxCenter,
                   "You did not enter a valid max center wire distance", center) ||
      !CheckNumber(edBSFSTol, ParamsControl::edBSFSTol, "You did not enter a valid BS/FS Tolerance", bsfs) ||
      !CheckNumber(edAvgDistance, ParamsControl::edAvgDistance,
                   "You did not enter a valid average BS/FS distance", avg))
    return false;
  // Truncated toward zero, so 12.9 gives 12 and -3.7 gives -3, then refused if it won't fit an
  // int.
  const long double truncated = std::trunc(bsfs);
  if (truncated > std::numeric_limits<int>::max() || truncated < std::numeric_limits<int>::min())
    return Refuse(NotAnIntegerMessage(edBSFSTol), ParamsControl::edBSFSTol);
  int decimals = 0;
  if (!TryIntegerOf(edDecimals, decimals))
    return Refuse(NotAnIntegerMessage(edDecimals), ParamsControl::edDecimals);
  // Only these converted values are kept; the start elevation is checked but stored as its text at
  // OK.
  accepted_ = Accepted{static_cast<float>(sight), static_cast<float>(center), static_cast<int>(truncated),
                       static_cast<float>(avg), NumberFormatFor(decimals)};
  return true;
}

std::string ParamsDialog::DataFileName() const {
  // Example: run STA1 with data folder /data gives /data/STA1.vot; with no folder it gives
  // STA1.vot in the working directory.
  const std::string name = edFileName + ".vot";
  return files_.dataFolder.empty() ? name : (std::filesystem::path(files_.dataFolder) / name).string();
}

bool ParamsDialog::btnOKClick() {
  if (!ValidateParms()) return false;
  const std::string fileName = DataFileName();
  std::error_code ec;
  // Overwriting is asked about only for a new run. An error from exists() counts as the file being
  // absent.
  if (NewRunMode && std::filesystem::exists(fileName, ec) &&
      !book_.Window().ConfirmYesNo("File already exists, overwrite (Y/N)?"))
    return false;
  const Accepted& a = *accepted_;
  fileName_ = fileName;
  BookWindow& window = book_.Window();
  window.EnableCommand(Command::lblThread, true);
  window.EnableCommand(Command::editWire, true);
  window.EnableCommand(Command::btnOk, true);
  // Starting from the book's current parameters keeps any parameter the dialog doesn't edit.
  LevelingParameters p = book_.Params();
  p.RunName = edFileName;
  p.Project = edProject;
  p.FieldBook = edFieldBook;
  p.Pages = edPages;
  p.FieldDate = edFieldDt;
  p.Crew = edCrew;
  p.StartElevText = edStartElev;
  p.MaxSightDist = a.maxSightDist;
  p.MaxCenterWire = a.maxCenterWire;
  p.MeasureType = rgMeasure_;
  p.VerticalDatum = rgType_;
  p.LevelOrder = rgOrder_;
  p.BSFSTolerance = a.bsfsTolerance;
  p.AvgBSFSDist = a.avgBSFSDist;
  p.LevelMethod = rgLevelMethod_;
  p.BSFSTol = a.bsfsTolerance;
  p.NumberFormat = a.numberFormat;
  book_.SetParams(p);
  book_.Dirty = true;
  numberFormat_ = a.numberFormat;
  // Ok is set before FormClose, so the switched readings are kept rather than restored.
  Result = ModalResult::Ok;
  FormClose();
  return true;
}

void ParamsDialog::btnCancelClick() {
  // Reloads the stored defaults into the fields. FormClose, seeing no OK, then restores any
  // switched readings.
  LoadIni();
  Result = ModalResult::Cancel;
  FormClose();
}

bool ParamsDialog::btnDefaultsClick() {
  // Stored only as OK would take them: a later run starts from these.
  if (!ValidateValues()) return false;
  IniFile ini(files_.settingsPath);
  using namespace settings;
  // Only the selections and the unit fields are stored; the run's name and descriptive fields are
  // not.
  const bool written = ini.WriteStrings({
      {kMeasure.section, kMeasure.key, std::to_string(rgMeasure_)},
      {kDecimals.section, kDecimals.key, edDecimals},
      {kLevelType.section, kLevelType.key, std::to_string(rgType_)},
      {kOrder.section, kOrder.key, std::to_string(rgOrder_)},
      {kLevelWireMethod.section, kLevelWireMethod.key, std::to_string(rgLevelMethod_)},
      {kStartElevation.section, kStartElevation.key, edStartElev},
      {kMaxSightDistance.section, kMaxSightDistance.key, edMaxDist},
      {kMaxCenterWireDistance.section, kMaxCenterWireDistance.key, edMaxCenter},
      {kBSFSTolerance.section, kBSFSTolerance.key, edBSFSTol},
      {kAvgBSFSDistance.section, kAvgBSFSDistance.key, edAvgDistance},
  });
  // A failed write shows the settings file's own error text.
  if (!written) book_.Window().ShowError(ini.Error());
  return written;
}

void ParamsDialog::rgMeasureExit() {
  // An empty format falls back to three decimals before a switch formats converted values.
  if (numberFormat_.empty()) numberFormat_ = "####0.000";
  // Only items 0 and 1 take part in a switch, with 1 meaning metric; other items go straight on to
  // the order defaults.
  if (rgMeasure_ == 0 || rgMeasure_ == 1) {
    const bool toMetric = rgMeasure_ == 1;
    if (toMetric != MetricShown) {
      // Taken only at the first switch of a showing, so switching back and forth still restores
      // the original readings on cancel.
      if (!beforeSwitch_) {
        beforeSwitch_.emplace(book_);
        metricBeforeSwitch_ = MetricShown;
      }
      try {
        SwitchUnits(*this, MetricShown, toMetric, book_, numberFormat_,
                    loadingIni_ ? FieldTexts::kKeep : FieldTexts::kConvert);
      } catch (const ConversionError& e) {
        // Nothing was switched: the selection goes back to the unit the fields are in.
        rgMeasure_ = MetricShown ? 1 : 0;
        book_.Window().ShowError(e.what());
        return;
      }
    }
  }
  // After a switch, or when none is needed, the order's defaults can replace the tolerance fields
  // in the selected unit.
  rgOrderExit();
}

void ParamsDialog::rgOrderExit() {
  // A null result leaves the tolerance fields as they are; the average distance field is never set
  // here.
  if (const OrderTolerances* t = OrderDefaults(rgOrder_, rgMeasure_ == 1)) {
    edMaxDist = t->maxSight;
    edMaxCenter = t->maxCenter;
    edBSFSTol = t->bsfsTol;
  }
}

void ParamsDialog::rgLevelMethodClick() {
  // -1 leaves the enabled states alone. Method 1 enables the three tolerance fields and any other
  // method disables them; the average distance stays enabled.
  if (rgLevelMethod_ < 0) return;
  const bool threeWire = rgLevelMethod_ == 1;
  edMaxDistEnabled = threeWire;
  edMaxCenterEnabled = threeWire;
  edBSFSTolEnabled = threeWire;
  edAvgDistanceEnabled = true;
}

bool ParamsDialog::edDecimalsExit() {
  int decimals = 0;
  if (!TryIntegerOf(edDecimals, decimals))
    return Refuse(NotAnIntegerMessage(edDecimals), ParamsControl::edDecimals);
  // The format changes at once, so later unit switches format with the new decimals; the book
  // takes it only at OK.
  numberFormat_ = NumberFormatFor(decimals);
  return true;
}

}  // namespace kemvot

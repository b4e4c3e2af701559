/*
 * Converts the parameters dialog's unit fields and every run's readings between feet and meters,
 * and records readings so a switch can be undone. SwitchUnits drives a switch: it converts or
 * relabels the fields, records the shown unit and stadia factor, then has ConvertReadings rewrite
 * each cell. ForEachConverted visits each run's wire cells and its start elevation cell.
 * ReadingsSnapshot walks the same cells to save and later restore them.
 */
#include "commands/unit_conversion.h"

#include <array>

namespace kemvot {

namespace {

std::array<std::string*, 5> FieldsOf(UnitFieldTexts& f) {
  // ConvertUnitFields reads and writes the fields in this order.
  return {&f.edAvgDistance, &f.edMaxDist, &f.edMaxCenter, &f.edStartElev, &f.edBSFSTol};
}

template <class F>
void ForEachConverted(FieldBook& book, F&& f) {
  RunStore& store = book.Store();
  // Runs and wire cells are numbered from 1, so both loops include their counts.
  for (int r = 1; r <= store.RunCount(); ++r) {
    TLevelRun& run = store.LevelRuns(r);
    for (int n = 1; n <= run.WireCellCount(); ++n) f(run.Reading(n));
    // This is passed even when null; each caller skips a null cell.
    f(run.StartElevCell);
  }
}

}  // namespace

void SetUnitLabels(UnitFieldTexts& f, bool metric) {
  if (metric) {
    f.lblBSFSDist = "Average BS/FS Distance meters";
    f.lblDistance = "Maximum Sight Distance in meters";
    f.lblCenter = "Maximum Center Wire Distance in mm";
    f.lblStartElev = "Starting Elevation in meters";
    f.lblBSFS = "BS/FS Tolerance in meters";
  } else {
    f.lblBSFSDist = "Average BS/FS Distance feet";
    f.lblDistance = "Maximum Sight Distance in feet";
    f.lblCenter = "Maximum Center Wire Distance in feet";
    f.lblStartElev = "Starting Elevation in feet";
    f.lblBSFS = "BS/FS Tolerance in feet";
  }
}

void ConvertUnitFields(UnitFieldTexts& f, bool toMetric, std::string_view format) {
  const long double factor = toMetric ? static_cast<long double>(kFeetToMeters) : kMetersToFeet;
  std::array<std::string*, 5> fields = FieldsOf(f);
  // All five texts are converted before any is stored, so a throw from ValueOf or FormatValue
  // leaves every field as it was.
  std::array<std::string, 5> converted;
  for (std::size_t i = 0; i < fields.size(); ++i)
    converted[i] = FormatValue(ValueOf(*fields[i]) * factor, format);
  for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = std::move(converted[i]);
  SetUnitLabels(f, toMetric);
}

bool SwitchUnits(UnitFieldTexts& f, bool& metricShown, bool toMetric, FieldBook& book,
                 std::string_view format, FieldTexts texts) {
  if (toMetric == metricShown) return false;
  // The start field showing the run's start follows the cell, which converts
  // from the number it holds rather than from the rounded text.
  const TCustLabel* startCell = book.CurRun().StartElevCell;
  // This is tested before the conversion, because afterwards the field holds the rounded
  // conversion of its own text.
  const bool fieldShowsStart = startCell && f.edStartElev == startCell->text;
  if (texts == FieldTexts::kConvert)
    ConvertUnitFields(f, toMetric, format);
  else
    SetUnitLabels(f, toMetric);
  metricShown = toMetric;
  // Only a switch to feet touches the stadia factor; a switch to metric keeps it.
  if (!toMetric) book.StadiaFactor = 100;
  ConvertReadings(book, toMetric ? static_cast<long double>(kFeetToMeters) : kMetersToFeet, format);
  // With kConvert, a field that showed the start cell takes the cell's new text, formatted from
  // its value (for example 100.0 times 0.3048006 for metric). With kKeep the field is left for its
  // replacement.
  if (fieldShowsStart && texts == FieldTexts::kConvert) f.edStartElev = startCell->text;
  return true;
}

void ConvertReadings(FieldBook& book, long double factor, std::string_view format) {
  ForEachConverted(book, [&](TCustLabel* c) {
    if (!c || c->text.empty()) return;
    // From the number the reading was typed or corrected as, never from its
    // text, which a change of decimals may have rounded.
    c->value = static_cast<double>(static_cast<long double>(c->value) * factor);
    c->text = FormatValue(c->value, format);
  });
}

void EnglishToMetric(FieldBook& book) {
  ConvertReadings(book, static_cast<long double>(kFeetToMeters), book.Params().NumberFormat);
}

void MetricToEnglish(FieldBook& book) { ConvertReadings(book, kMetersToFeet, book.Params().NumberFormat); }

ReadingsSnapshot::ReadingsSnapshot(FieldBook& book) : book_(book), stadiaFactor_(book.StadiaFactor) {
  ForEachConverted(book, [&](TCustLabel* c) {
    // Null cells are skipped. Empty ones are recorded, so their texts come back too.
    if (c) saved_.push_back({c, c->value, c->text});
  });
}

void ReadingsSnapshot::Restore() const {
  for (const Saved& s : saved_) {
    s.cell->value = s.value;
    s.cell->text = s.text;
  }
  // The stadia factor is put back as well, because a switch to feet sets it to 100.
  book_.StadiaFactor = stadiaFactor_;
}

}  // namespace kemvot

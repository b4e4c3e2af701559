#pragma once
// The leveling parameters dialog without a screen: its fields, selections,
// labels, enabled states and focus, and what each of its events does. The
// window layer shows these and forwards the user's actions.

#include <optional>
#include <string>

#include "commands/unit_conversion.h"
#include "core/field_book.h"
#include "io/leveling_settings.h"

namespace kemvot {

enum class ParamsControl {
  edFileName,
  edProject,
  edFieldBook,
  edPages,
  edFieldDt,
  edCrew,
  edStartElev,
  edDecimals,
  edMaxDist,
  edMaxCenter,
  edBSFSTol,
  edAvgDistance,
  rgMeasure,
  rgType,
  rgOrder,
  rgLevelMethod,
};

enum class ModalResult { None, Ok, Cancel };

struct ParamsDialogFiles {
  std::string settingsPath{kSettingsFileName};
  std::string dataFolder;  // where a run's data file goes; empty: the working directory
};

class ParamsDialog : public UnitFieldTexts {
 public:
  // OK writes the data file name of the run into `fileName`.
  ParamsDialog(FieldBook& book, std::string& fileName, ParamsDialogFiles files = {});
  ParamsDialog(const ParamsDialog&) = delete;
  ParamsDialog& operator=(const ParamsDialog&) = delete;

  // --- fields (the unit fields and their labels are inherited) ---
  std::string edFileName;
  std::string edProject;
  std::string edFieldBook;
  std::string edPages;
  std::string edFieldDt;
  std::string edCrew;
  std::string edDecimals = "3";

  bool edFileNameEnabled = true;
  bool rgLevelMethodEnabled = true;
  bool edMaxDistEnabled = true;
  bool edMaxCenterEnabled = true;
  bool edBSFSTolEnabled = true;
  bool edAvgDistanceEnabled = true;
  ParamsControl Focus = ParamsControl::edFileName;

  bool NewRunMode = false;
  // Filled from the run's parameters instead of LEVEL.INI's defaults (Modify).
  bool ShowCurrentValues = false;
  bool MetricShown = false;  // the unit fields are in meters
  bool Activated = false;    // filled once per showing
  ModalResult Result = ModalResult::None;

  // --- selection groups: -1 until an item is chosen ---
  int rgMeasure() const { return rgMeasure_; }
  int rgType() const { return rgType_; }
  int rgOrder() const { return rgOrder_; }
  int rgLevelMethod() const { return rgLevelMethod_; }
  // A changed selection runs the group's handler, whoever changed it.
  void SelectMeasure(int index);
  void SelectType(int index);
  void SelectOrder(int index);
  void SelectLevelMethod(int index);

  // The format the dialog writes numbers with; the book takes it over at OK.
  const std::string& NumberFormat() const { return numberFormat_; }

  // --- events ---
  void FormShow();
  void FormActivate();
  // Also for a dialog closed without its buttons: anything but OK puts the
  // readings back in the unit they were in.
  void FormClose();
  void LoadIni();
  bool ValidateParms();
  // The numbers of the fields, as ValidateParms checks them after the run's name.
  bool ValidateValues();
  // True when the dialog closed; false keeps it open after a message.
  bool btnOKClick();
  void btnCancelClick();
  // "Set as permanent defaults": false, with the check's message, when a
  // value would be refused by OK, or when the settings file could not be written.
  bool btnDefaultsClick();
  void rgMeasureClick() { rgMeasureExit(); }
  void rgMeasureExit();
  void rgOrderClick() { rgOrderExit(); }
  void rgOrderExit();
  void rgLevelMethodClick();
  bool edDecimalsExit();

 private:
  struct Accepted {
    float maxSightDist;
    float maxCenterWire;
    int bsfsTolerance;
    float avgBSFSDist;
    std::string numberFormat;
  };

  // Reads a numeric field; on failure shows why and puts the focus there.
  bool CheckNumber(const std::string& text, ParamsControl control, const char* emptyMessage,
                   long double& out);
  bool Refuse(const std::string& message, ParamsControl control);
  std::string DataFileName() const;

  FieldBook& book_;
  std::string& fileName_;
  ParamsDialogFiles files_;
  int rgMeasure_ = -1;
  int rgType_ = -1;
  int rgOrder_ = -1;
  int rgLevelMethod_ = -1;
  std::string numberFormat_ = "####0.000";
  bool loadingIni_ = false;
  std::optional<ReadingsSnapshot> beforeSwitch_;  // taken at the first switch of a showing
  bool metricBeforeSwitch_ = false;
  std::optional<Accepted> accepted_;  // what ValidateParms read
};

}  // namespace kemvot

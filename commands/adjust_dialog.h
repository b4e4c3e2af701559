#pragma once
// What the adjustment dialog decides, without the dialog: which fields it
// shows, what they hold, and what its Adjust button does.

#include <string>

namespace kemvot {

class FieldBook;

class AdjustDialog {
 public:
  explicit AdjustDialog(FieldBook& book) : book_(book) {}

  int rgAdjust = 0;  // 0 by total distance, 1 by number of turning points
  std::string edEndElevation = "0";
  std::string edTotDistance = "0";
  bool totalDistanceVisible = false;  // the edit and its label
  bool totalDistanceEnabled = true;

  void FormShow();
  void rgAdjustClick();
  // Enter runs the Adjust button; returns true when the key was consumed.
  // `close` is set when the dialog should close.
  bool edEndElevationKeyPress(int key, bool& close);
  // True when the dialog should close; false keeps it open after a message.
  bool btnAdjustClick();

 private:
  FieldBook& book_;
};

}  // namespace kemvot

#pragma once
// What the insertion dialog does, without the dialog: each reading typed is
// inserted after the selected one, and the selection moves on to it.

#include <string>

namespace kemvot {

class FieldBook;
class History;

class InsertDialog {
 public:
  explicit InsertDialog(FieldBook& book) : book_(book) {}
  // Each reading inserted becomes one step of `history`.
  void SetHistory(History* history) { history_ = history; }

  std::string edData;

  // Enter inserts the typed reading; returns true when the key was consumed.
  bool edDataKeyPress(int key);
  // "&Insert": as Enter, then the field is emptied for the next reading.
  void OKBtnClick();

 private:
  FieldBook& book_;
  History* history_ = nullptr;
  bool inKeyPress_ = false;  // a message box may let Enter in again
};

}  // namespace kemvot

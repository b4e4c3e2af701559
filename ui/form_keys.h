#pragma once
// FormKeyDown: the keys the main window handles for the whole form. It sees
// every key pressed while the window is active before the focused control,
// which still gets the key afterwards.

#include <QObject>

namespace kemvot {

class CellEditor;
class TfrmLevel;

class FormKeys : public QObject {
  Q_OBJECT

 public:
  FormKeys(TfrmLevel* window, CellEditor* editor);

  // Returns true when the key was one of the form's.
  bool FormKeyDown(int key);
  // The keys that work the selected reading: the arrows walk it, F2 (and
  // Enter once the page has the keyboard) open the editor on it. True when
  // the key was taken, so the entry box does not move its cursor as well.
  bool SelectionKeyDown(int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusEntry();

  TfrmLevel* window_;
  CellEditor* editor_;
  bool commandRan_ = false;  // by the key being filtered
};

}  // namespace kemvot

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusEntry();

  TfrmLevel* window_;
  CellEditor* editor_;
  bool commandRan_ = false;  // by the key being filtered
};

}  // namespace kemvot

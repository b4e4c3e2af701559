#pragma once
// A quiet line under the page: the page check of the page shown, the
// running sight distances of its run and the verdict on its closure. The
// accumulated imbalance, a page that does not add up and a closure that
// exceeds its allowable error take the colour of the book's error marks.

#include <QWidget>

#include "core/field_book.h"

class QLabel;

namespace kemvot {

class ChecksStrip : public QWidget {
  Q_OBJECT

 public:
  explicit ChecksStrip(QWidget* parent = nullptr);

  // Reads the figures again from the book: after every reading, edit, page
  // turn, run switch or file load.
  void Refresh(const FieldBook& book);

  QLabel* PageCheckLabel() const { return lblPageCheck_; }
  QLabel* DistancesLabel() const { return lblDistances_; }
  QLabel* ImbalanceLabel() const { return lblImbalance_; }
  QLabel* ClosureLabel() const { return lblClosure_; }

 private:
  QLabel* lblPageCheck_;
  QLabel* lblDistances_;
  QLabel* lblImbalance_;
  QLabel* lblClosure_;
};

}  // namespace kemvot

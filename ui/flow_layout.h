#pragma once
// A row of widgets that goes on to a further line when the next one does not
// fit, rather than squeezing or cutting the texts of those already there.

#include <QLayout>
#include <QList>

namespace kemvot {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent, int hSpacing = 12);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return Arrange(QRect(0, 0, width, 0), false); }
  QSize sizeHint() const override { return minimumSize(); }
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items when `place`; returns the height they take.
  int Arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
  int hSpacing_;
};

}  // namespace kemvot

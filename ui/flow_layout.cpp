/*
 * Places its items left to right and starts a further line when the next item would pass the right
 * edge. Arrange serves both placing, from setGeometry, and measuring, from heightForWidth, so the
 * reported height matches the placement. The layout owns its items: the destructor deletes each
 * one.
 */
#include "ui/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace kemvot {

FlowLayout::FlowLayout(QWidget* parent, int hSpacing) : QLayout(parent), hSpacing_(hSpacing) {}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const {
  QSize size;
  // The minimum is the largest single item plus the margins, since any item may end up alone on a
  // line.
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->sizeHint());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x(), y = area.y(), lineHeight = 0;
  for (QLayoutItem* item : items_) {
    // A hidden or empty label takes no room.
    if (item->isEmpty() || (item->widget() && item->sizeHint().width() <= 0)) continue;
    const QSize hint = item->sizeHint();
    // A wrap happens only after something is on the line, so an item wider than the area takes a
    // line of its own.
    if (x > area.x() && x + hint.width() > area.right() + 1) {
      x = area.x();
      y += lineHeight;
      lineHeight = 0;
    }
    if (place) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + hSpacing_;
    lineHeight = std::max(lineHeight, hint.height());
  }
  return y + lineHeight - rect.y() + contentsMargins().bottom();
}

}  // namespace kemvot

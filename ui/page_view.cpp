#include "ui/page_view.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "commands/cell_editing.h"
#include "commands/window_settings.h"
#include "core/closure_verdict.h"
#include "ui/fonts.h"

namespace kemvot {

namespace {
// The book lies open: the reading columns on the left page, the notes on the right.
constexpr int kBinding = 529;
constexpr int kLinePitch = 20;
constexpr int kLines = 24;
// Column rules just left of the cells' columns.
constexpr int kColumnRules[] = {70, 135, 200, 265, 331, 400, 465};

QColor ColourOf(Rgb c) { return QColor(c.r, c.g, c.b); }
constexpr Rgb kSelectedGreen{0, 128, 0};

// The highlight behind a cell's text, as wide as the text within the cell.
void FillBehind(QPainter& p, const QRect& cell, const std::string& text) {
  const int width = p.fontMetrics().horizontalAdvance(QString::fromStdString(text)) + 4;
  p.fillRect(QRect(cell.topLeft(), QSize(std::min(cell.width(), width), cell.height())),
             ColourOf(kExceededClosure.fill));
}

// A font whose letters stand taller than a line would be cut down to
// nothing readable by the line's clip: it is drawn as large as still fits.
void FitLine(QFont& font) {
  while (font.pixelSize() > 1 && QFontMetrics(font).ascent() > kLinePitch)
    font.setPixelSize(font.pixelSize() - 1);
}
}  // namespace

PageView::PageView(FieldBook& book, QWidget* parent) : QWidget(parent), book_(book) {
  setObjectName(QStringLiteral("pnlBg"));
  setFixedSize(kPanelWidth, kPanelHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  MakeFonts();
}

void PageView::MakeFonts() {
  for (int kind = 0; kind <= kClosure; ++kind) {
    const CellLooks& looks = LooksOf(kind);
    const QString name = looks.fontName ? QString::fromLatin1(looks.fontName) : fontName_;
    fonts_[kind] = DesignFont(name, fontSize_ + looks.fontSizeOffset, looks.bold, looks.italic);
    FitLine(fonts_[kind]);
    heights_[kind] = QFontMetrics(fonts_[kind]).height();
  }
}

void PageView::SetDisplayFont(int size, const QString& name) {
  fontSize_ = size;
  fontName_ = name;
  MakeFonts();
  update();
}

namespace {
int KindIndex(const TCustLabel& cell) { return LooksIndex(cell.kind); }
}  // namespace

QFont PageView::FontOf(const TCustLabel& cell) const { return fonts_[KindIndex(cell)]; }

QRect PageView::CellRect(const TCustLabel& cell) const {
  // Never taller than a line, so a cell paints nothing on the rows around it.
  return QRect(cell.left, cell.top, cell.Width(), std::min(heights_[KindIndex(cell)], kLinePitch));
}

void PageView::PaintBackground(QPainter& p, const QRect& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // The cover around the pages.
  p.fillRect(area, QColor(74, 82, 96));
  const int top = area.top() + 2, bottom = area.bottom() - 2;
  const QRect left(area.left() + 2, top, kBinding - area.left() - 2, bottom - top + 1);
  const QRect right(kBinding, top, area.right() - 2 - kBinding + 1, bottom - top + 1);
  p.fillRect(left, Qt::white);
  p.fillRect(right, Qt::white);

  // Light-blue rules on the cells' line pitch, the heading line darker.
  const QColor rule(158, 200, 235);
  p.setPen(QPen(QColor(96, 150, 210), 1));
  p.drawLine(left.left(), kLinePitch, right.right(), kLinePitch);
  p.drawLine(left.left(), kLinePitch + 2, right.right(), kLinePitch + 2);
  p.setPen(QPen(rule, 1));
  for (int line = 2; line <= kLines + 1; ++line) {
    const int y = kLinePitch * line;
    if (y > bottom) break;
    p.drawLine(left.left(), y, right.right(), y);
  }
  // Column rules on the left page; the right page keeps a margin rule for the notes.
  for (int x : kColumnRules) p.drawLine(x, top, x, bottom);
  p.setPen(QPen(QColor(226, 150, 150), 1));
  p.drawLine(kBinding + 2, top, kBinding + 2, bottom);

  // The binding: both pages darken into the fold.
  QLinearGradient toFold(kBinding - 14, 0, kBinding, 0);
  toFold.setColorAt(0, QColor(0, 0, 0, 0));
  toFold.setColorAt(1, QColor(0, 0, 0, 70));
  p.fillRect(QRect(kBinding - 14, top, 14, bottom - top + 1), toFold);
  QLinearGradient fromFold(kBinding, 0, kBinding + 10, 0);
  fromFold.setColorAt(0, QColor(0, 0, 0, 80));
  fromFold.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRect(kBinding, top, 10, bottom - top + 1), fromFold);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.drawLine(kBinding, top, kBinding, bottom);
  p.restore();
}

void PageView::PaintCell(QPainter& p, const TCustLabel& cell) const { PaintCell(p, cell, SelectedCell(book_)); }

void PageView::PaintCell(QPainter& p, const TCustLabel& cell, const TCustLabel* selected) const {
  if (cell.text.empty()) return;
  const QRect rect = CellRect(cell);
  p.setFont(fonts_[KindIndex(cell)]);
  const bool exceeded = cell.kind == kClosure && IsExceededFooter(book_, cell);
  if (exceeded) FillBehind(p, rect, cell.text);
  const Rgb ink = exceeded ? kExceededClosure.text : cell.Looks().colour;
  p.setPen(ColourOf(&cell == selected ? kSelectedGreen : ink));
  // A label cuts its text at its width.
  p.setClipRect(rect);
  p.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(cell.text));
  p.setClipping(false);
}

void PageView::PaintPage(QPainter& p) const {
  PaintBackground(p, QRect(0, 0, kPanelWidth, kPanelHeight));
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const TCustLabel* selected = SelectedCell(book_);
  ForEachShownCell([&](const TCustLabel& c) { PaintCell(p, c, selected); });
}

TCustLabel* PageView::CellAt(const QPoint& point) const {
  TCustLabel* hit = nullptr;
  ForEachShownCell([&](TCustLabel& c) {
    // An empty mark or closure covers the cells around it; an empty note is still there to edit.
    const bool there = !c.text.empty() || c.kind == kNote || c.kind == kReading;
    if (there && CellRect(c).contains(point)) hit = &c;
  });
  return hit;
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintPage(p);
}

void PageView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (TCustLabel* c = CellAt(event->position().toPoint())) emit cellClicked(c);
  QWidget::mousePressEvent(event);
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (TCustLabel* c = CellAt(event->position().toPoint())) emit cellDoubleClicked(c);
  // Not passed on: the base class would take it for a second press, which
  // selects again and closes the editor just opened.
  event->accept();
}

}  // namespace kemvot

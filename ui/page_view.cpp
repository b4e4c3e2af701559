#include "ui/page_view.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "commands/cell_editing.h"
#include "commands/window_settings.h"
#include "core/closure_verdict.h"
#include "ui/fonts.h"
#include "ui/readable_colour.h"

namespace kemvot {

namespace {
// The book lies open: the reading columns on the left page, the notes on the right.
constexpr int kBinding = 529;
constexpr int kLinePitch = 20;
constexpr int kLines = 24;
// Column rules just left of the cells' columns; the binding closes the last.
constexpr int kColumnRules[] = {70, 135, 200, 265, 331, 400, 465, kBinding};
// The notes page, clear of the fold's shadow: every note and the closure footer, in either method.
constexpr int kNotesLeft = kBinding + 10;
constexpr int kNotesRight = kPanelWidth - 8;
constexpr int kHeadingTop = 4;

const QColor kPage(Qt::white);

QColor ColourOf(Rgb c) { return QColor(c.r, c.g, c.b); }

// A font whose letters stand taller than a line would be cut down to
// nothing readable by the line's clip: it is drawn as large as still fits.
void FitLine(QFont& font) {
  while (font.pixelSize() > 1 && QFontMetrics(font).ascent() > kLinePitch)
    font.setPixelSize(font.pixelSize() - 1);
}

int KindIndex(const TCustLabel& cell) { return LooksIndex(cell.kind); }

// The right edge a text starting at `left` may reach without crossing a rule.
int ColumnEnd(int left) {
  if (left >= kBinding) return kNotesRight;
  for (int rule : kColumnRules)
    if (rule > left) return rule - 1;
  return kBinding - 1;
}

int Flags(const TCustLabel& cell) {
  return cell.kind == kClosure ? Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap
                               : Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
}
}  // namespace

PageView::PageView(FieldBook& book, QWidget* parent) : QWidget(parent), book_(book) {
  setObjectName(QStringLiteral("pnlBg"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetScale(1.0);
}

void PageView::SetScale(double scale) {
  scale_ = scale;
  setFixedSize(static_cast<int>(std::lround(kPanelWidth * scale)),
               static_cast<int>(std::lround(kPanelHeight * scale)));
  MakeFonts();
  update();
}

void PageView::MakeFonts() {
  for (int kind = 0; kind <= kClosure; ++kind) {
    const CellLooks& looks = LooksOf(kind);
    const QString name = looks.fontName ? QString::fromLatin1(looks.fontName) : fontName_;
    QFont font = DesignFont(name, fontSize_ + looks.fontSizeOffset, looks.bold, looks.italic);
    FitLine(font);
    heights_[kind] = QFontMetrics(font).height();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale_))));
    fonts_[kind] = font;
    metrics_[kind].emplace(font);
    colours_[kind] = TextColour(looks.colour);
  }
}

void PageView::SetDisplayFont(int size, const QString& name) {
  fontSize_ = size;
  fontName_ = name;
  MakeFonts();
  update();
}

QColor PageView::TextColour(Rgb hue) { return ReadableOn(ColourOf(hue), kPage); }

QColor PageView::SelectedBackground() { return QColor(214, 240, 214); }

QColor PageView::SelectedText() {
  // Searched for once: the page is painted far more often than the colour could change.
  static const QColor text = ReadableOn(QColor(0, 128, 0), SelectedBackground());
  return text;
}

QFont PageView::FontOf(const TCustLabel& cell) const { return fonts_[KindIndex(cell)]; }

QFont PageView::ShownFont(const TCustLabel& cell) const {
  return FontFitting(KindIndex(cell), QString::fromStdString(cell.text), CellRect(cell), Flags(cell));
}

QRect PageView::DesignRect(const TCustLabel& cell) const {
  // Never taller than a line, so a cell paints nothing on the rows around it.
  const int line = std::min(heights_[KindIndex(cell)], kLinePitch);
  if (cell.kind == kNote) return QRect(kNotesLeft, cell.top, kNotesRight - kNotesLeft + 1, line);
  // The footer has the line under it as well, for a footer that must wrap.
  if (cell.kind == kClosure)
    return QRect(kNotesLeft, cell.top, kNotesRight - kNotesLeft + 1, kLinePitch + line);
  const int right = std::min(cell.left + cell.Width() - 1, ColumnEnd(cell.left));
  return QRect(QPoint(cell.left, cell.top), QPoint(right, cell.top + line - 1));
}

QRect PageView::CellRect(const TCustLabel& cell) const {
  const QRect d = DesignRect(cell);
  auto at = [this](int v) { return static_cast<int>(std::lround(v * scale_)); };
  return QRect(QPoint(at(d.left()), at(d.top())), QPoint(at(d.right() + 1) - 1, at(d.bottom() + 1) - 1));
}

QFont PageView::FontFitting(int kind, const QString& text, const QRect& rect, int flags) const {
  const QFontMetricsF& m = *metrics_[kind];
  // Too wide for its column: the whole text, smaller, rather than a cut number.
  if (!(flags & Qt::TextWordWrap))
    return m.horizontalAdvance(text) <= rect.width() ? fonts_[kind]
                                                     : FontShowingWhole(fonts_[kind], text, rect.width());
  auto fits = [&](const QFontMetricsF& fm) {
    const QRectF need = fm.boundingRect(QRectF(rect), flags, text);
    return need.width() <= rect.width() && need.height() <= rect.height();
  };
  if (fits(m)) return fonts_[kind];
  QFont font = fonts_[kind];
  while (font.pixelSize() > 1 && !fits(QFontMetricsF(font))) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

void PageView::PaintBackground(QPainter& p, const QRect& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const int top = area.top() + 2, bottom = area.bottom() - 2;
  const QRect left(area.left() + 2, top, kBinding - area.left() - 2, bottom - top + 1);
  const QRect right(kBinding, top, area.right() - 2 - kBinding + 1, bottom - top + 1);
  // The cover around the pages: its edges only, the pages cover the rest.
  const QColor cover(74, 82, 96);
  p.fillRect(QRect(area.left(), area.top(), area.width(), 2), cover);
  p.fillRect(QRect(area.left(), bottom + 1, area.width(), area.bottom() - bottom), cover);
  p.fillRect(QRect(area.left(), top, 2, bottom - top + 1), cover);
  p.fillRect(QRect(right.right() + 1, top, area.right() - right.right(), bottom - top + 1), cover);
  p.fillRect(left, kPage);
  p.fillRect(right, kPage);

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
  for (int x : kColumnRules)
    if (x < kBinding) p.drawLine(x, top, x, bottom);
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

void PageView::PaintCell(QPainter& p, const TCustLabel& cell) const {
  PaintCellAtDesign(p, cell, SelectedCell(book_));
}

void PageView::PaintCellAtDesign(QPainter& p, const TCustLabel& cell, const TCustLabel* selected) const {
  if (cell.text.empty()) return;
  const QRect rect = CellRect(cell);
  const int kind = KindIndex(cell);
  const QString text = QString::fromStdString(cell.text);
  const int flags = Flags(cell);
  p.setFont(FontFitting(kind, text, rect, flags));
  // A footer over its allowable error stands out, light on the marks' colour behind its text.
  const bool exceeded = cell.kind == kClosure && IsExceededFooter(book_, cell);
  if (&cell == selected) {
    p.fillRect(rect, SelectedBackground());
    p.setPen(SelectedText());
  } else if (exceeded) {
    const QRect behind = p.fontMetrics().boundingRect(rect, flags, text).adjusted(-2, 0, 2, 0) & rect;
    static const QColor fill = TextColour(kExceededClosure.fill);
    p.fillRect(behind, fill);
    p.setPen(ColourOf(kExceededClosure.text));
  } else {
    p.setPen(colours_[kind]);
  }
  p.drawText(rect, flags, text);
}

void PageView::PaintPage(QPainter& p) const {
  p.save();
  p.scale(scale_, scale_);
  PaintBackground(p, QRect(0, 0, kPanelWidth, kPanelHeight));
  p.restore();
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // The notes page's own heading, in either method.
  const TCustLabel notes(kHeadingTop, kNotesLeft, "notes", kHeader);
  PaintCellAtDesign(p, notes, nullptr);
  const TCustLabel* selected = SelectedCell(book_);
  ForEachShownCell([&](const TCustLabel& c) { PaintCellAtDesign(p, c, selected); });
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

void PageView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QWidget::wheelEvent(event);
    return;
  }
  const int delta = event->angleDelta().y();
  if (delta != 0) emit zoomStep(delta > 0 ? 1 : -1);
  event->accept();
}

}  // namespace kemvot

#pragma once
// The page panel (pnlBg): one widget that paints the field-book background
// and every visible cell of the page shown, straight from the book's cells.
// A full book holds millions of cells; none of them is a widget.
//
// The cells keep the places the page was designed for (794 x 510); the view
// paints them at any scale, and every rectangle and point it takes or gives
// is on the widget, at that scale.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QWidget>
#include <array>
#include <optional>

#include "core/field_book.h"

namespace kemvot {

class PageView : public QWidget {
  Q_OBJECT

 public:
  explicit PageView(FieldBook& book, QWidget* parent = nullptr);

  // The display font of the cells: its size in points and the cells' font
  // name (the column headings keep "Arial").
  void SetDisplayFont(int size, const QString& name);
  int DisplayFontSize() const { return fontSize_; }
  const QString& DisplayFontName() const { return fontName_; }

  // The page's scale: 1 paints it at its design size; the widget takes that size times the scale.
  void SetScale(double scale);
  double Scale() const { return scale_; }

  // Paints the whole page at the view's scale, at widget coordinates.
  void PaintPage(QPainter& painter) const;
  // The bare page at design coordinates.
  static void PaintBackground(QPainter& painter, const QRect& area);
  // One cell at the view's scale.
  void PaintCell(QPainter& painter, const TCustLabel& cell) const;

  // The font of the cell's kind at the view's scale.
  QFont FontOf(const TCustLabel& cell) const;
  // The font its text is shown in: the kind's, or smaller where the whole text would not fit.
  QFont ShownFont(const TCustLabel& cell) const;
  // Where a cell sits on the widget.
  QRect CellRect(const TCustLabel& cell) const;
  // Where it sits on the page as designed: its place, narrowed to its
  // column, one text line high (the closure footer two, on the notes page).
  QRect DesignRect(const TCustLabel& cell) const;
  // The visible cell at a widget point (the one painted last when cells
  // overlap), or nothing.
  TCustLabel* CellAt(const QPoint& point) const;

  // The colour a cell's text is painted in: its kind's hue, darkened as far
  // as it must be to read on the page.
  static QColor TextColour(Rgb hue);
  // The selected reading: its text colour and the highlight behind it.
  static QColor SelectedText();
  static QColor SelectedBackground();

  // Every cell shown on the panel, in painting order: the headings, the
  // starting elevation, then the rows of the page shown.
  template <class F>
  void ForEachShownCell(F&& f) const;

 signals:
  void cellClicked(kemvot::TCustLabel* cell);
  void cellDoubleClicked(kemvot::TCustLabel* cell);
  // Ctrl+wheel: one step larger (positive) or smaller (negative).
  void zoomStep(int steps);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void MakeFonts();
  void PaintCellAtDesign(QPainter& painter, const TCustLabel& cell, const TCustLabel* selected) const;
  // The font that shows the whole text inside `rect`: the kind's own, or as
  // much smaller as it must be.
  QFont FontFitting(int kind, const QString& text, const QRect& rect, int flags) const;

  FieldBook& book_;
  int fontSize_ = 8;
  QString fontName_ = QStringLiteral("Arial");
  double scale_ = 1.0;
  // One font, its measures and colour per cell kind, made when the display font changes.
  std::array<QFont, kClosure + 1> fonts_;
  std::array<std::optional<QFontMetricsF>, kClosure + 1> metrics_;
  std::array<int, kClosure + 1> heights_{};
  std::array<QColor, kClosure + 1> colours_;
};

template <class F>
void PageView::ForEachShownCell(F&& f) const {
  auto visit = [&](TCustLabel* c) {
    if (c && c->visible) f(*c);
  };
  for (TCustLabel* h : book_.Headers) visit(h);
  TLevelRun& run = book_.CurRun();
  visit(run.StartElevCell);
  const int page = run.ShownPage;
  const int wires = book_.WireCount();
  for (int r = 1; r <= book_.RowsPerPage(); ++r) {
    visit(run.CellAt(page, r, slStation));
    visit(run.CellAt(page, r, slNotes));
    for (int w = 0; w < wires; ++w) {
      visit(run.CellAt(page, r, slBS1 + w));
      visit(run.CellAt(page, r, slFS1 + w));
    }
    for (int slot = slHI; slot <= slClosure; ++slot) visit(run.CellAt(page, r, slot));
  }
}

}  // namespace kemvot

#pragma once
// The page panel (pnlBg): one widget that paints the field-book background
// and every visible cell of the page shown, straight from the book's cells.
// A full book holds millions of cells; none of them is a widget.

#include <QFont>
#include <array>
#include <QWidget>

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

  // Paints the whole page panel at panel coordinates.
  void PaintPage(QPainter& painter) const;
  static void PaintBackground(QPainter& painter, const QRect& area);
  void PaintCell(QPainter& painter, const TCustLabel& cell) const;
  // The same inside a page's paint, with the selected reading looked up once for all cells.
  void PaintCell(QPainter& painter, const TCustLabel& cell, const TCustLabel* selected) const;

  QFont FontOf(const TCustLabel& cell) const;
  // Where a cell sits on the panel: its design place and width, one text line high.
  QRect CellRect(const TCustLabel& cell) const;
  // The visible cell at a panel point (the one painted last when cells
  // overlap), or nothing.
  TCustLabel* CellAt(const QPoint& point) const;

  // Every cell shown on the panel, in painting order: the headings, the
  // starting elevation, then the rows of the page shown.
  template <class F>
  void ForEachShownCell(F&& f) const;

 signals:
  void cellClicked(kemvot::TCustLabel* cell);
  void cellDoubleClicked(kemvot::TCustLabel* cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void MakeFonts();

  FieldBook& book_;
  int fontSize_ = 8;
  QString fontName_ = QStringLiteral("Arial");
  // One font and line height per cell kind, made when the display font changes.
  std::array<QFont, kClosure + 1> fonts_;
  std::array<int, kClosure + 1> heights_{};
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

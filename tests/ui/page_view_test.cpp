// How the page looks: numbers whole in their columns at any font, text
// colours that read on the page, rules on whole device pixels on a dense
// screen.
#include "ui/page_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "tests/ui/window_driving.h"
#include "ui/adjust_form.h"
#include "ui/checks_strip.h"
#include "ui/font_form.h"
#include "ui/insert_form.h"
#include "ui/main_window.h"
#include "ui/readable_colour.h"

namespace kemvot {
namespace {

QImage Painted(const PageView& page, bool withCells, double ratio = 1) {
  QImage image(page.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  QPainter p(&image);
  if (withCells) {
    page.PaintPage(p);
  } else {
    p.scale(page.Scale(), page.Scale());
    PageView::PaintBackground(p, QRect(0, 0, kPanelWidth, kPanelHeight));
  }
  return image;
}

}  // namespace

class PageViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scene_.Begin(); }
  void cleanup() { scene_.End(); }

  // Large figures at the Large font: every text of the page whole inside its own column.
  void numbersAndHeadingsAreShownWholeInsideTheirColumns() {
    TfrmLevel w;
    w.show();
    QVERIFY(StartRun(w, "R1", "1234567"));
    TypeSetups(w, 2);
    for (const char* font : {"LargeFOnt1", "MediumFont1"}) {
      Item(w, font)->trigger();
      const PageView& page = *w.Page();
      QVector<QRect> cells;
      int checked = 0;
      page.ForEachShownCell([&](const TCustLabel& c) {
        if (c.text.empty()) return;
        const QRect rect = page.CellRect(c);
        const QString text = QString::fromStdString(c.text);
        if (c.kind != kClosure) {
          QVERIFY2(QFontMetricsF(page.ShownFont(c)).horizontalAdvance(text) <= rect.width(), c.text.c_str());
          ++checked;
        }
        cells << rect;
      });
      QVERIFY(checked > 20);
      // The entry strip the same way: its prompt, captions and a long number typed.
      EditWire(w)->setText(QStringLiteral("-1201136.667"));
      for (const char* name : {"lblThread", "lblRun", "lblPage", "editWire"}) {
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(name));
        auto* label = qobject_cast<QLabel*>(control);
        const QString text = label ? label->text() : EditWire(w)->text();
        const int room = control->width() - (label ? 1 : 8);
        QVERIFY2(QFontMetricsF(control->font()).horizontalAdvance(text) <= room, name);
      }
      // Ink only inside the cells: no text runs over a column rule or into its neighbour.
      const QImage bare = Painted(page, false), full = Painted(page, true);
      for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
          if (bare.pixel(x, y) != full.pixel(x, y)) {
            bool inside = false;
            for (const QRect& r : cells) inside = inside || r.contains(x, y);
            // The notes page's own heading is no cell of the book.
            inside = inside || (x > 529 && y < 20);
            if (!inside) QFAIL(qPrintable(QStringLiteral("ink outside the cells at %1,%2").arg(x).arg(y)));
          }
    }
  }

  // At the smallest window the strip's figures stand whole side by side or on a line below, never
  // over each other, in one font however the page turns.
  void theStripUnderThePageNeverOverlapsItself() {
    TfrmLevel w;
    w.show();
    w.resize(800, 600);
    QVERIFY(StartRun(w, "R1", "1234567"));
    TypeSetups(w, 7);  // two pages
    QTest::keyClick(EditWire(w), Qt::Key_Home);
    auto* strip = w.findChild<ChecksStrip*>();
    const int pixels = strip->ImbalanceLabel()->fontInfo().pixelSize();
    for (int turn = 0; turn < 2; ++turn) {
      QCoreApplication::processEvents();
      const QList<QLabel*> labels{strip->PageCheckLabel(), strip->DistancesLabel(), strip->ImbalanceLabel()};
      for (QLabel* a : labels) {
        QVERIFY(!a->text().isEmpty());
        QCOMPARE(a->fontInfo().pixelSize(), pixels);
        QVERIFY2(a->width() >= a->sizeHint().width(), qPrintable(a->text()));
        QVERIFY(strip->rect().contains(a->geometry()));
        for (QLabel* b : labels)
          if (a != b) QVERIFY(!a->geometry().intersects(b->geometry()));
      }
      QVERIFY(strip->geometry().bottom() < w.centralWidget()->height());
      QTest::keyClick(EditWire(w), Qt::Key_PageDown);
    }
  }

  // Tab walks the main window and each dialog in the order their fields are seen: down each
  // column, the groups left to right, the buttons left to right.
  void tabOrderIsTheVisualOrder() {
    TfrmLevel w;
    w.show();
    QVERIFY(StartRun(w, "R1", "100"));
    auto chain = [](QWidget* window) {
      window->show();
      QStringList names;
      for (QWidget* f = window->nextInFocusChain(); f != window && names.size() < 100;
           f = f->nextInFocusChain())
        if ((f->focusPolicy() & Qt::TabFocus) && f->isVisibleTo(window) && f->window() == window)
          names << f->objectName();
      if (window->isWindow() && window->parentWidget()) window->hide();
      return names;
    };
    QCOMPARE(chain(&w), (QStringList{"editWire", "btnOk"}));
    QCOMPARE(chain(w.ParamsForm()),
             (QStringList{"edFileName",      "edProject",       "edFieldBook", "edPages",     "edFieldDt",
                          "edCrew",          "edStartElev",     "edDecimals",  "edMaxDist",   "edMaxCenter",
                          "edBSFSTol",       "edAvgDistance",   "rgMeasure_0", "rgMeasure_1", "rgType_0",
                          "rgType_1",        "rgOrder_0",       "rgOrder_1",   "rgOrder_2",   "rgOrder_3",
                          "rgLevelMethod_0", "rgLevelMethod_1", "btnDefaults", "btnOK",       "btnCancel"}));
    QCOMPARE(chain(w.InsertForm()), (QStringList{"edData", "OKBtn", "btnFinished"}));
    QCOMPARE(chain(w.FontForm()), (QStringList{"Button1", "btnOK", "CancelBtn"}));
    const QStringList adjust = chain(w.AdjustForm());
    QCOMPARE(adjust.mid(adjust.size() - 2), (QStringList{"btnAdjust", "btnCancel"}));
  }

  // Every look's text, the selection and the strip's mark read at 4.5:1, their hues kept.
  void everyTextColourReadsOnThePage() {
    for (int kind = kHeader; kind <= kClosure; ++kind) {
      const Rgb hue = LooksOf(kind).colour;
      const QColor shown = PageView::TextColour(hue);
      QVERIFY2(ContrastRatio(shown, Qt::white) >= 4.5, qPrintable(shown.name()));
      // The same hue: each channel scaled alike.
      const int top = std::max({hue.r, hue.g, hue.b}),
                shownTop = std::max({shown.red(), shown.green(), shown.blue()});
      QVERIFY(qAbs(shown.red() * top - hue.r * shownTop) <= top);
      QVERIFY(qAbs(shown.blue() * top - hue.b * shownTop) <= top);
      // No darker than it must be: a shade lighter would not read.
      if (shown != QColor(hue.r, hue.g, hue.b)) {
        const QColor lighter(std::min(255, shown.red() + 3 * hue.r / std::max(1, top)),
                             std::min(255, shown.green() + 3 * hue.g / std::max(1, top)),
                             std::min(255, shown.blue() + 3 * hue.b / std::max(1, top)));
        QVERIFY2(ContrastRatio(lighter, Qt::white) < 4.5, qPrintable(shown.name()));
      }
    }
    QCOMPARE(PageView::TextColour(kGrey), QColor(118, 118, 118));
    QVERIFY(ContrastRatio(PageView::SelectedText(), PageView::SelectedBackground()) >= 4.5);
    const QPalette strip = QApplication::palette();
    QVERIFY(ContrastRatio(ChecksStrip::MarkColour(strip), strip.color(QPalette::Window)) >= 4.5);
  }

  // Painted for a screen of two device pixels a pixel, the rules fall on whole device pixels: a
  // column between two rules shows only the page and the rules' own colours, never a blend.
  void rulesFallOnDevicePixelsAtRatioTwo() {
    TfrmLevel w;
    const QImage image = Painted(*w.Page(), true, 2);
    const QColor page(Qt::white), heading(96, 150, 210), rule(158, 200, 235);
    int ruleRows = 0;
    for (int y = 2 * 30; y < 2 * 390; ++y) {
      const QColor c = image.pixelColor(2 * 100, y);
      QVERIFY2(c == page || c == rule || c == heading,
               qPrintable(QStringLiteral("%1 at %2").arg(c.name()).arg(y)));
      if (c == rule) ++ruleRows;
    }
    // Eighteen rules from y 40 to 380, each two device pixels deep.
    QCOMPARE(ruleRows, 2 * 18);
    for (int x = 2 * 60; x < 2 * 80; ++x) {
      const QColor c = image.pixelColor(x, 2 * 50);
      QVERIFY(c == page || c == rule);
    }
  }

 private:
  WindowTestScene scene_;
};

}  // namespace kemvot

QTEST_MAIN(kemvot::PageViewTest)
#include "page_view_test.moc"

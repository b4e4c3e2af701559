// Touching the book in the real window: clicks at the cells' places on the
// page, the editor laid over them, the form's keys, the insertion dialog,
// delete and hold from the selection, and the display fonts.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "io/ini_file.h"
#include "tests/ui/window_driving.h"
#include "ui/adjust_form.h"
#include "ui/cell_editor.h"
#include "ui/font_form.h"
#include "ui/fonts.h"
#include "ui/insert_form.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_view.h"
#include "ui/params_form.h"

namespace kemvot {
namespace {

// Forwards to the three-argument StartRun with fixed texts, "R1" and "100", so every test here
// starts from the same run; its result is what OpenRun checks.
bool StartRun(TfrmLevel& w) { return StartRun(w, QStringLiteral("R1"), QStringLiteral("100")); }

// A shown window with a three-wire run of `setups` set-ups typed in.
void OpenRun(TfrmLevel& w, int setups) {
  w.show();
  // Later steps send keys to QApplication::focusWidget(), so the window has to be active before
  // the run is started through its dialog.
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QVERIFY(StartRun(w));
  // The closed dialog hands the keyboard back to the window.
  w.activateWindow();
  // QTRY_COMPARE polls until activation arrives, because activateWindow only asks the window
  // system and may take effect later.
  QTRY_COMPARE(QApplication::activeWindow(), &w);
  // With one set-up the run holds nine wire readings: 1-3 the bench mark's backsight 5.120 4.870
  // 4.620, 4-6 TP1's foresight 3.980 3.720 3.460, 7-9 TP1's backsight, as the recomputed means
  // further down bear out.
  TypeSetups(w, setups);
}

// Whether the cell is painted in the selection's green.
bool PaintedGreen(TfrmLevel& w, const TCustLabel* cell) {
  // Paints the whole page into an off-screen image instead of grabbing the screen, so the result
  // does not depend on what the window system shows.
  QImage image(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
  QPainter p(&image);
  w.Page()->PaintPage(p);
  // CellRect is the cell's place at the current scale, the same rectangle the editor is laid over
  // in the tests below.
  const QRect r = w.Page()->CellRect(*cell);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // A pixel counts as green only when green beats both red and blue by more than 40:
      // (40,160,40) passes, grey (200,200,200) and white do not. One such pixel is enough.
      if (c.green() > c.red() + 40 && c.green() > c.blue() + 40) return true;
    }
  // Also false for an empty rectangle, since the loops never run.
  return false;
}

QString ReadIni(const char* key) {
  // Reads LEVEL.INI afresh on each call, giving "-" for a missing key, so a setting never written
  // is told apart from one written empty.
  return QString::fromStdString(IniFile("LEVEL.INI").ReadString("Config", key, "-"));
}

}  // namespace

// Each test function builds its own TfrmLevel, so nothing typed in one test carries into the next;
// scene_ brackets them all.
class EditingTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init before and cleanup after every test function, so each test runs inside its
  // own Begin/End of the scene.
  void init() { scene_.Begin(); }
  void cleanup() { scene_.End(); }

  void aClickSelectsTheReadingUnderTheMouse() {
    TfrmLevel w;
    OpenRun(w, 1);
    // Reading 5 is TP1's foresight wire #2, which is why the cursor lands on wire 2.
    ClickCell(w, Reading(w, 5));
    QCOMPARE(w.Book().SelectedReading, 5);
    QCOMPARE(w.Book().CursorWire, 2);
    QCOMPARE(w.Book().CursorRow, 1);
    QVERIFY(PaintedGreen(w, Reading(w, 5)));
    // Typing goes on in the entry box.
    QCOMPARE(QApplication::focusWidget(), EditWire(w));
    // Moving the selection must also repaint the cell it leaves, as the next check shows.
    ClickCell(w, Reading(w, 7));
    QCOMPARE(w.Book().SelectedReading, 7);
    QVERIFY(PaintedGreen(w, Reading(w, 7)));
    QVERIFY(!PaintedGreen(w, Reading(w, 5)));
    // A computed value is no reading: the selection stays.
    ClickCell(w, w.Book().CurRun().CellAt(1, 1, slBSMean));
    QCOMPARE(w.Book().SelectedReading, 7);
    // Clicking the entry box ends it.
    QTest::mouseClick(EditWire(w), Qt::LeftButton);
    // 0 means no reading is selected, the state the menu item below depends on.
    QCOMPARE(w.Book().SelectedReading, 0);
    QVERIFY(!PaintedGreen(w, Reading(w, 7)));
    // With nothing selected the insert item only shows its hint.
    Item(w, "InsertMode1")->trigger();
    QCOMPARE(MessageBox::shown(),
             QStringList{"Hint: highlight a wire reading - data is inserted AFTER the selected wire."});
  }

  void wireEditsAreCheckedAgainstTheWiresOfTheirSight() {
    const QString lessThanPrevious =
        QStringLiteral("Data entry error - the wire value must be less than the previous value");
    const QString greaterThanNext =
        QStringLiteral("Data entry error - the wire value must be greater than the next value");
    struct Case {
      const char* name;
      int sequence;
      const char* typed;
      QString message;    // empty: accepted
      const char* shown;  // the cell's text afterwards
    };
    // Reading 8 is TP1's backsight wire #2 (4.870) between 5.120 and 4.620, so 5.200 and 4.600
    // break the order while 5.12, equal to its neighbour, is allowed. Reading 7 starts a sight, so
    // the foresight 3.460 before it is not compared.
    const Case cases[] = {
        {"second backsight wire above the first", 8, "5.200", lessThanPrevious, "4.870"},
        {"second backsight wire equal to the first", 8, "5.12", {}, "5.120"},
        {"second backsight wire below the third", 8, "4.600", greaterThanNext, "4.870"},
        {"first wire: the sight before is no neighbour", 7, "9", {}, "9.000"},
        {"first wire below the next", 4, "3.700", greaterThanNext, "3.980"},
        {"third wire above the second", 6, "3.800", lessThanPrevious, "3.460"},
        {"third wire in order", 6, "3.1", {}, "3.100"},
        {"no number", 5, "3.7x", QStringLiteral("'3.7x' is not a valid floating point value"), "3.720"},
    };
    for (const Case& c : cases) {
      // A fresh window per case, so every case edits the same nine readings.
      TfrmLevel w;
      OpenRun(w, 1);
      DoubleClickCell(w, Reading(w, c.sequence));
      QVERIFY2(w.GenEdit()->IsOpen(), c.name);
      // The editor sits exactly over the cell it edits.
      QCOMPARE(w.GenEdit()->geometry(), w.Page()->CellRect(*Reading(w, c.sequence)));
      // Cleared so the comparison below sees only this case's message.
      MessageBox::clearShown();
      TypeInEditor(w, QString::fromLatin1(c.typed));
      QCOMPARE(MessageBox::shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
      // A refused edit leaves the cell's old text; an accepted one is shown with three decimals,
      // "5.12" becoming "5.120".
      QCOMPARE(QString::fromStdString(Reading(w, c.sequence)->text), QString::fromLatin1(c.shown));
      // A refused edit keeps the editor open for another try.
      QCOMPARE(w.GenEdit()->IsOpen(), !c.message.isEmpty());
      if (c.message.isEmpty()) {
        // The stored number follows the text, not only the display.
        QCOMPARE(Reading(w, c.sequence)->value, QString::fromLatin1(c.shown).toDouble());
        QCOMPARE(QApplication::focusWidget(), EditWire(w));
      }
    }
  }

  void anAcceptedEditRecomputesTheRun() {
    TfrmLevel w;
    OpenRun(w, 1);
    DoubleClickCell(w, Reading(w, 2));
    TypeInEditor(w, QStringLiteral("4.900"));
    const TLevelRun& run = w.Book().CurRun();
    // The backsight mean becomes (5.120 + 4.900 + 4.620) / 3 = 4.880, the height of instrument 100
    // + 4.880 = 104.880, and TP1's elevation 104.880 - 3.720 = 101.160.
    QCOMPARE(QString::fromStdString(TextOf(run.CellAt(1, 1, slBSMean))), QStringLiteral("4.880"));
    QCOMPARE(QString::fromStdString(TextOf(run.CellAt(1, 1, slHI))), QStringLiteral("104.880"));
    QCOMPARE(QString::fromStdString(TextOf(run.CellAt(1, 2, slElev))), QStringLiteral("101.160"));
  }

  void anEditAbandonedByAClickElsewhereKeepsTheTextAndRecomputes() {
    TfrmLevel w;
    OpenRun(w, 1);
    TLevelRun& run = w.Book().CurRun();
    // Spoils the mean's text so the check below can tell a recomputation from no change.
    run.CellAt(1, 1, slBSMean)->text = "stale";
    DoubleClickCell(w, Reading(w, 5));
    // The typed text is left unconfirmed; the click below must drop 1.111 rather than take it.
    TypeInEditor(w, QStringLiteral("1.111"), false);
    // An empty spot of the page, right of the columns.
    QTest::mouseClick(w.Page(), Qt::LeftButton, {}, QPoint(500, 300));
    QVERIFY(!w.GenEdit()->IsOpen());
    // Both the editor's open state and the widget's visibility are checked, as they are separate.
    QVERIFY(w.GenEdit()->isHidden());
    // The abandoned text is not taken, yet the mean is recomputed to (5.120 + 4.870 + 4.620) / 3 =
    // 4.870.
    QCOMPARE(QString::fromStdString(Reading(w, 5)->text), QStringLiteral("3.720"));
    QCOMPARE(QString::fromStdString(run.CellAt(1, 1, slBSMean)->text), QStringLiteral("4.870"));
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void aNoteTakesAnyTextEvenNone() {
    TfrmLevel w;
    OpenRun(w, 1);
    TCustLabel* note = w.Book().CurRun().CellAt(1, 2, slNotes);
    QVERIFY(note);
    // The empty QString in the list shows an empty note is taken without the number check that
    // wire readings get.
    for (const QString& typed : {QStringLiteral("nail in oak, 0.3 m"), QString()}) {
      DoubleClickCell(w, note);
      QVERIFY(w.GenEdit()->IsOpen());
      QCOMPARE(w.GenEdit()->geometry(), w.Page()->CellRect(*note));
      // The editor opens holding the cell's text, so it is cleared before typing.
      w.GenEdit()->clear();
      TypeInEditor(w, typed);
      QVERIFY(!w.GenEdit()->IsOpen());
      QCOMPARE(QString::fromStdString(note->text), typed);
    }
    // The emptied note can still be opened again.
    DoubleClickCell(w, note);
    QVERIFY(w.GenEdit()->IsOpen());
  }

  void pageKeysBeforeAnyRunDoNothing() {
    TfrmLevel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Focused(w) is used because there is no entry box in use before a run.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_Escape})
      QTest::keyClick(Focused(w), key);
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 1 of 1"));
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void pageKeysTurnPagesAndEndTheSelection() {
    TfrmLevel w;
    // Typing leaves the last page in view.
    OpenRun(w, 7);  // eight station rows: two pages
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 2 of 2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 1 of 2"));
    ClickCell(w, Reading(w, 5));
    DoubleClickCell(w, Reading(w, 5));
    QVERIFY(w.GenEdit()->IsOpen());
    // PageDown both closes the open editor and clears the selection before turning the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QVERIFY(!w.GenEdit()->IsOpen());
    QCOMPARE(w.Book().SelectedReading, 0);
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 2 of 2"));
    QCOMPARE(QApplication::focusWidget(), EditWire(w));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 1 of 2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 2 of 2"));
  }

  // Three-wire: each wire on its own line, the backsight column left of the foresight column.
  void arrowKeysWalkTheSelectionAcrossRowsLinesAndPages() {
    TfrmLevel w;
    OpenRun(w, 7);  // eight station rows: two pages
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    // Nothing selected: the arrows are the entry box's own.
    EditWire(w)->clear();
    QTest::keyClicks(EditWire(w), QStringLiteral("12"));
    QTest::keyClick(EditWire(w), Qt::Key_Left);
    QTest::keyClick(EditWire(w), Qt::Key_Down);
    QTest::keyClicks(EditWire(w), QStringLiteral("3"));
    // After "12" Left puts the caret between 1 and 2, Down leaves it there, and "3" goes in
    // between: "132".
    QCOMPARE(EditWire(w)->text(), QStringLiteral("132"));
    QCOMPARE(w.Book().SelectedReading, 0);
    EditWire(w)->clear();

    // Reading 4 is taken as the start for the walk below.
    ClickCell(w, Reading(w, 4));  // TP1's foresight wire #1
    struct Case {
      Qt::Key key;
      int selected;
      const char* page;
    } walk[] = {
        {Qt::Key_Left, 7, "Page 1 of 2"},   // TP1's backsight wire #1, on the same line
        {Qt::Key_Left, 7, "Page 1 of 2"},   // nothing further left
        {Qt::Key_Right, 4, "Page 1 of 2"},  //
        {Qt::Key_Down, 5, "Page 1 of 2"},   // the next wire down
        {Qt::Key_Up, 4, "Page 1 of 2"},     //
        {Qt::Key_Up, 3, "Page 1 of 2"},     // the bench mark's last wire, the nearest line above
        {Qt::Key_Home, 0, "Page 1 of 2"},   // a page key ends the selection
    };
    // Each key goes to whatever holds focus, so a step that moved focus away from the entry box
    // would send the next key elsewhere.
    for (const Case& c : walk) {
      QTest::keyClick(QApplication::focusWidget(), c.key);
      QCOMPARE(w.Book().SelectedReading, c.selected);
      QCOMPARE(Text(w, "lblPage"), QString::fromLatin1(c.page));
    }
    // Across the page break and back: TP5's last backsight wire, then TP6's first on page 2.
    ClickCell(w, Reading(w, 33));
    // Down crosses the page break: the selection moves to 37 and page 2 comes into view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w.Book().SelectedReading, 37);
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 2 of 2"));
    QVERIFY(PaintedGreen(w, Reading(w, 37)));
    // Up brings page 1 back with the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w.Book().SelectedReading, 33);
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 1 of 2"));

    // Enter after a step opens the editor on the reading; Esc closes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(w.GenEdit()->IsOpen());
    QCOMPARE(w.GenEdit()->geometry(), w.Page()->CellRect(*Reading(w, 33)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.GenEdit()->IsOpen());
    QCOMPARE(QApplication::focusWidget(), EditWire(w));
    // F2 from the entry box, and an edit typed and taken.
    ClickCell(w, Reading(w, 5));
    // F2 opens the editor on the selected reading 5 straight from the entry box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(w.GenEdit()->IsOpen());
    TypeInEditor(w, QStringLiteral("3.730"));
    QCOMPARE(QString::fromStdString(Reading(w, 5)->text), QStringLiteral("3.730"));
    QVERIFY(MessageBox::shown().isEmpty());
  }

  // Clicks, the selection and the editor land on the cell at any scale.
  void hitTestingAndTheEditorFollowTheScale() {
    TfrmLevel w;
    OpenRun(w, 1);
    const PageView* page = w.Page();
    TCustLabel* reading = Reading(w, 5);
    struct Case {
      std::function<void()> choose;
      double scale;
      const char* kept;
    } cases[] = {
        {[&] { Item(w, "ActualSize")->trigger(); }, 1.0, "100"},
        {[&] { Item(w, "ZoomOut")->trigger(); }, 0.9, "90"},
        {[&] {
           // Whatever scale the earlier cases left, Ctrl+0 and five Ctrl++ steps must end at 2.0.
           QTest::keyClick(EditWire(w), Qt::Key_0, Qt::ControlModifier);
           for (int i = 0; i < 5; ++i) QTest::keyClick(EditWire(w), Qt::Key_Plus, Qt::ControlModifier);
         },
         2.0, "200"},
    };
    for (const Case& c : cases) {
      // Each case runs on the scale the one before it left.
      c.choose();
      QCOMPARE(page->Scale(), c.scale);
      // The zoom is kept as a percentage: 0.9 is written "90".
      QCOMPARE(ReadIni("Zoom"), QString::fromLatin1(c.kept));
      const QRect design = page->DesignRect(*reading);
      const QRect shown = page->CellRect(*reading);
      // One pixel of slack for rounding: a design left of 45 at 0.9 is 40.5, so 40 or 41 passes.
      QVERIFY(qAbs(shown.left() - design.left() * c.scale) <= 1);
      QVERIFY(qAbs(shown.width() - design.width() * c.scale) <= 1);
      // Points one pixel inside each corner, so a rounded edge shared with a neighbour cell cannot
      // decide the hit.
      QCOMPARE(page->CellAt(shown.topLeft() + QPoint(1, 1)), reading);
      QCOMPARE(page->CellAt(shown.bottomRight() - QPoint(1, 1)), reading);
      DoubleClickCell(w, reading);
      QVERIFY(w.GenEdit()->IsOpen());
      QCOMPARE(w.GenEdit()->geometry(), shown);
      // The editor's font scales with the page, matching the cell it covers.
      QCOMPARE(w.GenEdit()->font().pixelSize(), page->FontOf(*reading).pixelSize());
      QTest::keyClick(w.GenEdit(), Qt::Key_Escape);
      QVERIFY(!w.GenEdit()->IsOpen());
    }
    // Ctrl+wheel steps the zoom too; Fit to Window comes back to the window's size.
    QWheelEvent wheel(QPointF(10, 10), w.Page()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Page(), &wheel);
    QCOMPARE(page->Scale(), 1.75);
    Item(w, "FitToWindow")->trigger();
    QVERIFY(Item(w, "FitToWindow")->isChecked());
    QCOMPARE(ReadIni("Zoom"), QStringLiteral("Fit"));
    // Fit scales the page until it fills its parent in at least one direction, two pixels of slack
    // allowed.
    QVERIFY(page->width() >= page->parentWidget()->width() - 2 ||
            page->height() >= page->parentWidget()->height() - 2);
  }

  void delAndInsWhileTheEditorIsOpenOnlyEditTheText() {
    TfrmLevel w;
    OpenRun(w, 1);
    DoubleClickCell(w, Reading(w, 5));
    CellEditor* editor = w.GenEdit();
    editor->setCursorPosition(0);
    // With the caret at 0, Delete removes the "3" of 3.720; Insert then changes nothing.
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Insert);
    QCOMPARE(editor->text(), QStringLiteral(".720"));
    QVERIFY(editor->IsOpen());
    // Neither key reached the book: still nine wire readings, no dialog and no message.
    QCOMPARE(w.Book().CurRun().WireCellCount(), 9);
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void insertTwoReadingsAfterTheSelectedOneThroughTheDialog() {
    TfrmLevel w;
    OpenRun(w, 1);
    // Reading 3 is the bench mark's last backsight wire; insertion goes after it.
    ClickCell(w, Reading(w, 3));
    bool seen = false;
    OnDialog<TfrmInsertRows>(
        [&](TfrmInsertRows* d) {
          auto* edData = d->findChild<QLineEdit*>(QStringLiteral("edData"));
          QTest::keyClicks(edData, QStringLiteral("4.5"));
          QTest::keyClick(edData, Qt::Key_Return);
          // Return in edData inserts 4.5 and leaves the dialog up for the next reading.
          QVERIFY(d->isVisible());  // Enter inserts and keeps the dialog open
          TypeInto(d, "edData", QStringLiteral("4.4"));
          Click(d, "OKBtn");
          // OKBtn inserts 4.4 and empties edData for the next one.
          QCOMPARE(edData->text(), QString());
          Click(d, "btnFinished");
        },
        &seen);
    // The handler is set up first so it is in place when Ins opens the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    QVERIFY(seen);
    QStringList texts;
    for (int n = 1; n <= w.Book().CurRun().WireCellCount(); ++n)
      texts << QString::fromStdString(Reading(w, n)->text);
    // 4.500 and 4.400 follow 4.620 and the old readings move up by two, giving eleven.
    QCOMPARE(texts, QStringList({"5.120", "4.870", "4.620", "4.500", "4.400", "3.980", "3.720", "3.460",
                                 "5.120", "4.870", "4.620"}));
    // The selection ends on the last reading inserted.
    QCOMPARE(w.Book().SelectedReading, 5);
    QVERIFY(PaintedGreen(w, Reading(w, 5)));
    // The rows after it are recomputed from their new readings: TP1's
    // foresight is now 4.500 4.400 3.980.
    QCOMPARE(QString::fromStdString(TextOf(w.Book().CurRun().CellAt(1, 2, slFSMean))),
             QStringLiteral("4.293"));
  }

  void deleteFromTheSelection() {
    TfrmLevel w;
    OpenRun(w, 1);
    // The Del key with nothing selected only edits the entry box.
    QTest::keyClick(EditWire(w), Qt::Key_Delete);
    QVERIFY(MessageBox::shown().isEmpty());
    Item(w, "Deletewirereading1")->trigger();
    QCOMPARE(MessageBox::shown(), QStringList{"Hint: highlight the wire reading to delete."});
    MessageBox::clearShown();

    ClickCell(w, Reading(w, 4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Deleting reading 4 (3.980) shifts the later readings down: 3.720 is now number 4 and the
    // selection stays on that number.
    QCOMPARE(w.Book().CurRun().WireCellCount(), 8);
    QCOMPARE(QString::fromStdString(Reading(w, 4)->text), QStringLiteral("3.720"));
    QCOMPARE(w.Book().SelectedReading, 4);
    // The last reading deleted: the one before it is selected.
    ClickCell(w, Reading(w, 8));
    // The menu item deletes the same way as the Del key.
    Item(w, "Deletewirereading1")->trigger();
    QCOMPARE(w.Book().CurRun().WireCellCount(), 7);
    QCOMPARE(w.Book().SelectedReading, 7);
    QVERIFY(PaintedGreen(w, Reading(w, 7)));
    // Seven readings left: backsight wire #1 of TP1 is in, so the next one to type is backsight
    // wire #2.
    QCOMPARE(Text(w, "lblThread"), QStringLiteral("Back Sight Wire #2"));
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void holdFromTheSelection() {
    TfrmLevel w;
    OpenRun(w, 2);
    struct Case {
      int sequence;
      const char* message;
    };
    // 0 stands for no selection; 4 and 9 are wires that are not a turning point's last foresight
    // wire.
    for (const Case& c : {Case{0, "Hint: You must first highlight the desired wire value"},
                          Case{4, "You must select the last foresight wire of the desired TP"},
                          Case{9, "You must select the last foresight wire of the desired TP"},
                          Case{15, "You can hold the last turning point"}}) {
      MessageBox::clearShown();
      // Clicking the entry box clears any selection from the previous case.
      if (c.sequence)
        ClickCell(w, Reading(w, c.sequence));
      else
        QTest::mouseClick(EditWire(w), Qt::LeftButton);
      Item(w, "Holdturningpoint1")->trigger();
      QCOMPARE(MessageBox::shown(), QStringList{c.message});
      // Only a refused hold with a selection reports on the status bar.
      if (c.sequence) QCOMPARE(Text(w, "StatusBar1"), QStringLiteral("Status: Could not hold turning point"));
    }
    // TP1's last foresight wire; the confirmation cancelled holds nothing.
    ClickCell(w, Reading(w, 6));
    MessageBox::clearShown();
    // Cancel on the save question stops the hold: the status says holding, but the store still has
    // one run.
    MessageBox::setNextAnswer(Answer::Cancel);
    Item(w, "Holdturningpoint1")->trigger();
    QCOMPARE(MessageBox::shown(),
             QStringList{"Warning: the hold operation can not be undone!\n\rDo you want to "
                         "first save the level run (Y/N)?"});
    QCOMPARE(Text(w, "StatusBar1"), QStringLiteral("Status: Holding turning point"));
    QCOMPARE(w.Book().Store().RunCount(), 1);

    // No skips saving and goes on to the adjustment dialog.
    MessageBox::setNextAnswer(Answer::No);
    bool seen = false;
    OnDialog<TfrmAdjust>(
        [&](TfrmAdjust* d) {
          TypeInto(d, "edEndElevation", QStringLiteral("101.200"));
          Click(d, "btnAdjust");
        },
        &seen);
    Item(w, "Holdturningpoint1")->trigger();
    QVERIFY(seen);
    // The hold splits the book into two runs, the first still shown.
    QCOMPARE(w.Book().Store().RunCount(), 2);
    QCOMPARE(Text(w, "lblRun"), QStringLiteral("Level Run 1 of 2"));
  }

  void theSmallFontReachesCellsHeadingsAndTheNextReading() {
    TfrmLevel w;
    OpenRun(w, 1);
    Item(w, "SmallFont1")->trigger();
    QVERIFY(Item(w, "SmallFont1")->isChecked());
    QVERIFY(!Item(w, "MediumFont1")->isChecked());
    // The choice is written to LEVEL.INI when made.
    QCOMPARE(ReadIni("FontSize"), QStringLiteral("Small"));
    // Points drawn at 96 pixels an inch: 6 pt is 8 px, 8 pt is 11 px.
    QCOMPARE(w.Page()->FontOf(*Reading(w, 9)).pixelSize(), 8);
    QCOMPARE(w.Page()->FontOf(*w.Book().CurRun().CellAt(1, 2, slNotes)).pixelSize(), 8);
    // Headings get their own bold italic font, larger than the cells'.
    const QFont heading = w.Page()->FontOf(*w.Book().Headers.front());
    QCOMPARE(heading.pixelSize(), 11);
    QVERIFY(heading.bold() && heading.italic());
    QCOMPARE(heading.family(), ResolveFontFamily(QStringLiteral("Arial")));
    QCOMPARE(EditWire(w)->font().pixelSize(), 8);
    TypeReading(w, QStringLiteral("3.9"));
    // A reading typed after the change is created in the new font too.
    QCOMPARE(w.Page()->FontOf(*Reading(w, 10)).pixelSize(), 8);
    // The editor opens in the cell's font.
    DoubleClickCell(w, Reading(w, 10));
    QCOMPARE(w.GenEdit()->font().pixelSize(), 8);
    QCOMPARE(w.GenEdit()->geometry(), w.Page()->CellRect(*Reading(w, 10)));
  }

  void aCustomFontConfirmedAndCancelled() {
    TfrmLevel w;
    OpenRun(w, 1);
    // Large is in use when the custom dialog opens, so its size differs from the remembered custom
    // size.
    Item(w, "LargeFOnt1")->trigger();
    const QString serif = ResolveFontFamily(QStringLiteral("DejaVu Serif"));
    bool seen = false;
    QString shownSize;
    OnDialog<TFontDlg>(
        [&](TFontDlg* d) {
          shownSize = Text(*d, "lblFontSize");
          // setNextFont sets the font that the Button1 click receives.
          MessageBox::setNextFont(QFont(QStringLiteral("DejaVu Serif"), 12));
          Click(d, "Button1");
          QCOMPARE(Text(*d, "lblFontSize"), QStringLiteral("12"));
          Click(d, "btnOK");
        },
        &seen);
    Item(w, "CustomFont")->trigger();
    QVERIFY(seen);
    QCOMPARE(shownSize, QStringLiteral("8"));  // the remembered custom size, not the 10 in use
    const TLevelRun& run = w.Book().CurRun();
    // Cells take the chosen family; headings keep Arial, as checked below.
    QCOMPARE(w.Page()->FontOf(*Reading(w, 1)).family(), serif);
    // 12 pt is 16 px, 11 pt 15 px, 14 pt 19 px at 96 pixels an inch.
    QCOMPARE(w.Page()->FontOf(*Reading(w, 1)).pixelSize(), 16);
    QCOMPARE(w.Page()->FontOf(*run.CellAt(1, 1, slHI)).pixelSize(), 16);
    // A closure label at kClosure is built here just to read its font, a point smaller than the
    // cells'.
    QCOMPARE(w.Page()->FontOf(TCustLabel(0, 0, "Elev=", kClosure)).pixelSize(), 15);
    QCOMPARE(w.Page()->FontOf(*w.Book().Headers.front()).pixelSize(), 19);
    QCOMPARE(w.Page()->FontOf(*w.Book().Headers.front()).family(),
             ResolveFontFamily(QStringLiteral("Arial")));
    QVERIFY(Item(w, "CustomFont")->isChecked());
    QCOMPARE(ReadIni("FontSize"), QStringLiteral("Custom"));
    QCOMPARE(ReadIni("CustomFontSize"), QStringLiteral("12"));
    QCOMPARE(ReadIni("CustomFontName"), QStringLiteral("DejaVu Serif"));

    Item(w, "MediumFont1")->trigger();
    // Medium keeps the custom family and only changes the size: 8 pt, 11 px.
    QCOMPARE(w.Page()->FontOf(*Reading(w, 1)).family(), serif);
    QCOMPARE(w.Page()->FontOf(*Reading(w, 1)).pixelSize(), 11);

    // Cancelled while Large is in use: Custom at the size in use.
    Item(w, "LargeFOnt1")->trigger();
    seen = false;
    // Cancel still selects Custom, taking the size in use, 10, as its custom size.
    OnDialog<TFontDlg>([&](TFontDlg* d) { Click(d, "CancelBtn"); }, &seen);
    Item(w, "CustomFont")->trigger();
    QVERIFY(seen);
    QVERIFY(Item(w, "CustomFont")->isChecked());
    QVERIFY(!Item(w, "LargeFOnt1")->isChecked());
    QCOMPARE(w.Page()->DisplayFontSize(), 10);
    QCOMPARE(ReadIni("FontSize"), QStringLiteral("Custom"));
    QCOMPARE(ReadIni("CustomFontSize"), QStringLiteral("10"));
  }

  void aFontTooLargeForTheLinesStaysInsideEachCell() {
    TfrmLevel w;
    OpenRun(w, 1);
    bool seen = false;
    OnDialog<TFontDlg>(
        [&](TFontDlg* d) {
          MessageBox::setNextFont(QFont(QStringLiteral("DejaVu Sans"), 48));
          Click(d, "Button1");
          Click(d, "btnOK");
        },
        &seen);
    Item(w, "CustomFont")->trigger();
    QVERIFY(seen);
    // 48 pt is far taller than a line of the page.
    QCOMPARE(w.Page()->DisplayFontSize(), 48);
    // Wires of a sight sit on consecutive lines: their cells never meet.
    const QRect first = w.Page()->CellRect(*Reading(w, 1));
    const QRect second = w.Page()->CellRect(*Reading(w, 2));
    QVERIFY(!first.intersects(second));
    // Two images painted with the same background, one with the cell drawn on top; any pixel that
    // differs is the cell's ink.
    QImage background(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    QImage cell(background.size(), background.format());
    {
      QPainter b(&background);
      PageView::PaintBackground(b, background.rect());
      QPainter c(&cell);
      PageView::PaintBackground(c, cell.rect());
      w.Page()->PaintCell(c, *Reading(w, 2));
    }
    int inside = 0;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        if (cell.pixel(x, y) == background.pixel(x, y)) continue;
        // Every inked pixel must lie inside the cell's rectangle, so a large font is clipped, not
        // spilled.
        QVERIFY2(second.contains(x, y), "ink outside the cell");
        ++inside;
      }
    // More than 20 inked pixels shows the cell drew something, so the check above is not met by
    // drawing nothing.
    QVERIFY(inside > 20);
  }

  void ctrlNStartsANewRun() {
    TfrmLevel w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    bool seen = false;
    OnDialog<TfrmParams>([&](TfrmParams* d) { Click(d, "btnCancel"); }, &seen);
    // Before any run nothing may hold focus, so the key then goes to the window itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_N,
                    Qt::ControlModifier);
    QVERIFY(seen);
  }

 private:
  WindowTestScene scene_;
};

}  // namespace kemvot

// QTEST_MAIN supplies main and the QApplication the window tests need.
QTEST_MAIN(kemvot::EditingTest)
#include "editing_test.moc"

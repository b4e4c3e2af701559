// The main window through its real widgets, headless.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "commands/window_settings.h"
#include "tests/ui/window_driving.h"
#include "ui/adjust_form.h"
#include "ui/checks_strip.h"
#include "ui/message_box.h"
#include "ui/page_view.h"
#include "ui/params_form.h"
#include "ui/printer_setup_form.h"

namespace kemvot {
namespace {

// One set-up record: three foresight wires and three backsight wires on one line, then a notes
// line and a blank line.
QString Record(const char* const (&fs)[3], const char* const (&bs)[3]) {
  return QStringLiteral("%1 %2 %3 %4 %5 %6\n-notes-\n\n").arg(fs[0], fs[1], fs[2], bs[0], bs[1], bs[2]);
}

// A book of two runs: run 1 closes on its 12th row (two pages), run 2 has
// 15 rows (three pages).
QString TwoRunBook() {
  // Run 1 has a bench-mark row, ten set-up rows and a closing row: 1 + 10 + 1 = 12 rows. Run 2 has
  // a bench-mark row and fourteen set-ups: 15 rows. At six rows a page that gives 2 + 3 = 5 pages.
  QString t = QStringLiteral(
      "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\nN/A\nN/A\nN/A\nN/A\nN/A\n");
  t += QStringLiteral("5.120 4.870 4.620\n-notes-\n\n");
  for (int i = 0; i < 10; ++i) t += Record(kForesight, kBacksight);
  // The closing foresight of run 1: its third line is the closure footer instead of a blank, and
  // one more line follows before run 2's bench mark.
  t += QStringLiteral("3.980 3.720 3.460\n-notes-\nElev= 110.000 Closure= 0.000 Allow err= 0.010\n0\n");
  t += QStringLiteral("5.120 4.870 4.620\n-notes-\n\n");
  for (int i = 0; i < 14; ++i) t += Record(kForesight, kBacksight);
  return t;
}

// The text of every cell the page view paints on the page it now shows.
QStringList ShownTexts(PageView* view) {
  QStringList texts;
  view->ForEachShownCell([&](const TCustLabel& c) { texts << QString::fromStdString(c.text); });
  return texts;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around each test slot, so every test gets a fresh scene.
  void init() { scene_.Begin(); }
  void cleanup() { scene_.End(); }

  void startsIdleWithNothingToSaveOrEnter() {
    TfrmLevel w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Kem Vot"));
    QCOMPARE(Text(w, "StatusBar1"), QStringLiteral("Status: Idle "));
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 1 of 1"));
    QCOMPARE(Text(w, "lblRun"), QStringLiteral("Level Run 1 of 1"));
    // Before any run there is nothing to enter, save, adjust or edit.
    for (Command c :
         {Command::editWire, Command::btnOk, Command::sbSave, Command::sbAdjust, Command::SaveRun1,
          Command::SaveRunAs1, Command::EditMenu, Command::Beginanotherlevelrun1})
      QVERIFY(!w.IsCommandEnabled(c));
    QStringList menus;
    for (QAction* a : w.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "&Font", "&Adjust", "A&bout"}));
    QStringList file;
    // The File menu is the first entry on the menu bar.
    for (QAction* a : w.menuBar()->actions().first()->menu()->actions()) file << a->text();
    QCOMPARE(file,
             (QStringList{"&New Run", "&Open Run...", "&Save Run", "Save Run &As...", "&Printer Setup...",
                          "&Print Level Run", "Print Pre&view...", "E&xport PDF...", "&Exit"}));
    QVERIFY(Item(w, "MediumFont1")->isChecked());
  }

  void newRunThroughTheParametersDialog() {
    TfrmLevel w;
    bool seen = false;
    QString design;
    OnDialog<TfrmParams>(
        [&](TfrmParams* d) {
          // Read before any edit, so it holds the default sight distance: 300, as checked after
          // the dialog.
          design = d->findChild<QLineEdit*>("edMaxDist")->text();
          TypeInto(d, "edFileName", "R1");
          // Refused because the start elevation is still 0; this raises the one message checked
          // after the dialog.
          Click(d, "btnOK");  // the starting elevation is still 0
          QVERIFY(d->isVisible());
          TypeInto(d, "edStartElev", "100");
          // Switching to metric converts the distance: 300 feet × 0.3048 = 91.44 m.
          Click(d, "rgMeasure_1");  // metric: the 3rd-order sight distance follows
          QCOMPARE(d->findChild<QLineEdit*>("edMaxDist")->text(), QStringLiteral("91.44"));
          QCOMPARE(d->findChild<QLabel*>("lblDistance")->text(),
                   QStringLiteral("Maximum Sight Distance in meters"));
          // Back to feet before OK, so the run is made in feet.
          Click(d, "rgMeasure_0");
          Click(d, "btnOK");
        },
        &seen);
    Item(w, "NewRun")->trigger();
    QVERIFY(seen);
    QCOMPARE(design, QStringLiteral("300"));
    QCOMPARE(MessageBox::shown(), QStringList{"You did not enter a valid elevation"});
    QCOMPARE(w.windowTitle(), QStringLiteral("Kem Vot - Level Run [R1.vot]"));
    QCOMPARE(Text(w, "StatusBar1"), QStringLiteral("Status: New Level Run ready"));
    QCOMPARE(Text(w, "lblThread"), QStringLiteral("Back Sight Wire #1:"));
    for (Command c :
         {Command::editWire, Command::btnOk, Command::SaveRun1, Command::SaveRunAs1, Command::EditMenu})
      QVERIFY(w.IsCommandEnabled(c));
    // The toolbar Save waits for a first reading, while the menu save items are enabled at once.
    QVERIFY(!w.IsCommandEnabled(Command::sbSave));
    // Feet to meters and back: the start is written with the run's decimals.
    QCOMPARE(w.Book().Params().StartElevText, std::string("100.000"));
  }

  void cancelledNewRunChangesNothing() {
    MainWindowFiles files;
    // Recovery copies go under the scene's folder, so this test's copy is easy to find and leaves
    // nothing elsewhere.
    files.recoveryFolder = (scene_.Path() + QStringLiteral("/copies")).toStdString();
    TfrmLevel w(files);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(StartRun(w, "R1", "100"));
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    TypeReading(w, "5.120");
    // A recovery copy exists once the first reading is entered.
    const QString copy = QString::fromStdString(w.Recovery()->Path());
    QVERIFY(QFile::exists(copy));
    bool seen = false;
    // No to saving the old run, then the parameters dialog is cancelled: the old run must stay,
    // still dirty, with its recovery copy.
    MessageBox::setNextAnswer(Answer::No);  // do not save the old run
    OnDialog<TfrmParams>([&](TfrmParams* d) { Click(d, "btnCancel"); }, &seen);
    Item(w, "NewRun")->trigger();
    QVERIFY(seen);
    QCOMPARE(w.Book().CurRun().WireCellCount(), 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("Kem Vot - Level Run [R1.vot]"));
    QVERIFY(w.Book().Dirty);
    QVERIFY(QFile::exists(copy));
    // Ctrl+Q still asks.
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    MessageBox::clearShown();
    MessageBox::setNextAnswer(Answer::No);
    // Ctrl+Q goes to whichever widget has focus, which is why the window is made active again
    // first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(MessageBox::shown(), QStringList{"Some data has changed, save (Y/N)? "});
    // No closes the window without saving.
    QVERIFY(!w.isVisible());
  }

  void threeWireRunAcrossAPageBreak() {
    TfrmLevel w;
    QVERIFY(StartRun(w, "R1", "100"));
    auto enabled = [&](Command c) { return w.IsCommandEnabled(c); };
    TypeReading(w, "5.120");
    // One reading is enough to save, but not yet to adjust.
    QVERIFY(enabled(Command::sbSave));
    QVERIFY(!enabled(Command::sbAdjust));
    TypeReading(w, "4.870");
    TypeReading(w, "4.620");
    // After the three backsight wires the label asks for the foresight.
    QCOMPARE(Text(w, "lblThread"), QStringLiteral("Fore Sight Wire #1"));
    for (const char* r : kForesight) TypeReading(w, r);
    // A full foresight completes the set-up, and Adjust becomes available.
    QVERIFY(enabled(Command::sbAdjust));
    QVERIFY(enabled(Command::AdjustMenuItem));
    TypeReading(w, "5.120");  // half a set-up: nothing to adjust
    QVERIFY(!enabled(Command::sbAdjust));
    TypeReading(w, "4.870");
    TypeReading(w, "4.620");
    // Six station rows fill page 1; the foresight of the sixth set-up opens page 2.
    for (int i = 0; i < 5; ++i) {
      for (const char* r : kForesight) TypeReading(w, r);
      for (const char* r : kBacksight) TypeReading(w, r);
    }
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 2 of 2"));
    QCOMPARE(w.Book().CurRun().ShownPage, 2);
    QVERIFY(ShownTexts(w.Page()).contains(QStringLiteral("TP6")));
    QVERIFY(!ShownTexts(w.Page()).contains(QStringLiteral("TP1")));
    QVERIFY(!enabled(Command::sbAdjust));
    QVERIFY(w.Book().Dirty);
    // A wire larger than the one before is refused and the run stays as it was.
    TypeReading(w, "3.980");
    const int readings = w.Book().CurRun().WireCellCount();
    TypeReading(w, "9.000");
    QCOMPARE(w.Book().CurRun().WireCellCount(), readings);
    QVERIFY(MessageBox::shown().contains(
        "Data entry error - the wire value must be less than the previous value"));
  }

  void adjustThroughTheDialog() {
    TfrmLevel w;
    QVERIFY(StartRun(w, "R1", "100"));
    TypeSetups(w, 2);
    for (const char* r : kForesight) TypeReading(w, r);
    bool seen = false;
    bool stayedOpen = false;
    OnDialog<TfrmAdjust>(
        [&](TfrmAdjust* d) {
          // The total-distance field is hidden for a three-wire run.
          QVERIFY(!d->findChild<QLineEdit*>("edTotDistance")->isVisibleTo(d));  // three-wire
          auto* elev = d->findChild<QLineEdit*>("edEndElevation");
          QTest::keyClick(elev, Qt::Key_Return);  // nothing typed yet
          stayedOpen = d->isVisible();
          QTest::keyClicks(elev, "103.500");
          QTest::keyClick(elev, Qt::Key_Return);
        },
        &seen);
    // The toolbar button opens the adjust dialog, which the OnDialog callback drives.
    w.findChild<QToolButton*>("sbAdjust")->click();
    QVERIFY(seen);
    QVERIFY(stayedOpen);
    QVERIFY(MessageBox::shown().contains("You must enter the ending elevation"));
    QCOMPARE(Text(w, "StatusBar1"), QStringLiteral("Status: Adjusted Level Run by distance"));
    const TLevelRun& run = w.Book().CurRun();
    // The closure footer sits in the row where entry stopped.
    const QString footer = QString::fromStdString(TextOf(run.CellAt(run.EntryPage, run.EntryRow, slClosure)));
    QVERIFY2(footer.startsWith("Elev= 103.500 Closure= "), qPrintable(footer));
    QCOMPARE(QString::fromStdString(TextOf(run.CellAt(run.EntryPage, run.EntryRow, slAdjElev))),
             QStringLiteral("103.500"));
    QVERIFY(w.IsCommandEnabled(Command::Beginanotherlevelrun1));
    // The continuation starts run 2 on a page of its own.
    Item(w, "Beginanotherlevelrun1")->trigger();
    QCOMPARE(Text(w, "lblRun"), QStringLiteral("Level Run 2 of 2"));
    // Run 1 fills page 1, so run 2 begins on page 2.
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 2 of 2"));
    TypeReading(w, "5.120");
    // Once run 2 has a reading, another run cannot be begun.
    QVERIFY(!w.IsCommandEnabled(Command::Beginanotherlevelrun1));
  }

  // The verdict under the page, and the footer's look on it, follow the
  // closure each adjustment leaves.
  void theClosureIsJudgedUnderThePageAndAFooterThatExceedsStandsOut() {
    TfrmLevel w;
    QVERIFY(StartRun(w, "R1", "100"));
    TypeSetups(w, 2);
    for (const char* r : kForesight) TypeReading(w, r);
    const TLevelRun& run = w.Book().CurRun();
    // The elevation the run carries at its last row. Adjusting to exactly this value later gives a
    // closure of 0.000.
    const std::string carried = TextOf(run.CellAt(run.EntryPage, run.EntryRow, slElev));
    auto adjustTo = [&](const std::string& ending) {
      bool seen = false;
      OnDialog<TfrmAdjust>(
          [&](TfrmAdjust* d) {
            auto* elev = d->findChild<QLineEdit*>("edEndElevation");
            QTest::keyClicks(elev, QString::fromStdString(ending));
            QTest::keyClick(elev, Qt::Key_Return);
          },
          &seen);
      w.findChild<QToolButton*>("sbAdjust")->click();
      QVERIFY(seen);
    };
    // The fill behind the footer's first letter.
    auto footerInk = [&] {
      const TCustLabel* footer = run.CellAt(run.EntryPage, run.EntryRow, slClosure);
      QImage page(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
      QPainter p(&page);
      w.Page()->PaintPage(p);
      const QRect r = w.Page()->CellRect(*footer);
      return QColor(page.pixel(r.left() + 1, r.top() + 1));
    };
    auto* verdict = w.findChild<QLabel*>("lblClosure");
    QVERIFY(verdict);
    QVERIFY(verdict->text().isEmpty());

    // An ending elevation far from the carried one: closure 13.450 against 0.012 allowed.
    adjustTo("90.000");
    const QString footer = QString::fromStdString(TextOf(run.CellAt(run.EntryPage, run.EntryRow, slClosure)));
    QCOMPARE(footer, QStringLiteral("Elev= 90.000 Closure= 13.450 Allow err= 0.012"));
    QCOMPARE(verdict->text(), QStringLiteral("Closure 13.450 exceeds 0.012 allowed"));
    // The marks' red, as dark as it must be to read.
    const QColor marked = ChecksStrip::MarkColour(verdict->palette());
    QCOMPARE(verdict->palette().color(QPalette::WindowText), marked);
    // The exceeding footer is painted on the page's red.
    QCOMPARE(footerInk(), PageView::TextColour(kRed));

    // A second adjustment replaces the first. The verdict then says within, takes a colour other
    // than the mark red, and the footer's fill is white again.
    adjustTo(carried);
    QCOMPARE(verdict->text(), QStringLiteral("Closure 0.000 within 0.012 - meets 1st order"));
    QVERIFY(verdict->palette().color(QPalette::WindowText) != marked);
    QCOMPARE(footerInk(), QColor(Qt::white));
  }

  void saveAsAndOpenRoundTrip() {
    TfrmLevel w;
    QVERIFY(StartRun(w, "R1", "100"));
    // Seven set-ups are more than one page holds, so the reopened book shows Page 1 of 2.
    TypeSetups(w, 7);
    const QStringList before = BookTexts(w.Book());
    const QString path = QDir::current().filePath("copy.VOT");
    MessageBox::setNextFile(path);
    Item(w, "SaveRunAs1")->trigger();
    QVERIFY(QFile::exists(path));
    QCOMPARE(w.windowTitle(), "Kem Vot - Level Run [" + path + "]");
    QCOMPARE(Text(w, "StatusBar1"), QStringLiteral("Status: Level Run written to disk"));
    QVERIFY(!w.Book().Dirty);

    TfrmLevel other;
    MessageBox::setNextFile(path);
    // Opened through the toolbar into a second window, so the comparison checks only what the file
    // carries.
    other.findChild<QToolButton*>("sbOpen")->click();
    QCOMPARE(BookTexts(other.Book()), before);
    QCOMPARE(Text(other, "StatusBar1"), QStringLiteral("Status: Level Run loaded from disk"));
    QCOMPARE(Text(other, "lblPage"), QStringLiteral("Page 1 of 2"));
    for (Command c : {Command::editWire, Command::SaveRun1, Command::EditMenu, Command::sbSave})
      QVERIFY(other.IsCommandEnabled(c));
    // Saving it again writes the same bytes.
    const QString again = QDir::current().filePath("again.VOT");
    MessageBox::setNextFile(again);
    Item(other, "SaveRunAs1")->trigger();
    // Writing the reopened book gives the file it was read from, byte for byte.
    QCOMPARE(ReadFile(again), ReadFile(path));
  }

  void pagesAcrossTwoRuns() {
    WriteFile("two.VOT", TwoRunBook());
    TfrmLevel w;
    w.OpenAtStartUp("two.VOT");
    // Opening shows the first page of the first run.
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 1 of 5"));
    QCOMPARE(Text(w, "lblRun"), QStringLiteral("Level Run 1 of 2"));
    auto* next = w.findChild<QToolButton*>("sbNext");
    auto* prev = w.findChild<QToolButton*>("sbPrev");
    // Each step clicks a button and checks the page, the run and one station painted there. Prev
    // on page 1 and Next on page 5 stay put. Page 2 holds run 1's rows 7 to 12 (TP6 to TP11), page
    // 4 holds run 2's TP6 to TP11, and page 5 holds TP12 to TP14.
    struct Step {
      QToolButton* button;
      const char* page;
      const char* run;
      const char* station;  // a station name painted on that page
    } steps[] = {
        {prev, "Page 1 of 5", "Level Run 1 of 2", "BM1"},  {next, "Page 2 of 5", "Level Run 1 of 2", "TP6"},
        {next, "Page 3 of 5", "Level Run 2 of 2", "BM1"},  {next, "Page 4 of 5", "Level Run 2 of 2", "TP6"},
        {next, "Page 5 of 5", "Level Run 2 of 2", "TP14"}, {next, "Page 5 of 5", "Level Run 2 of 2", "TP14"},
        {prev, "Page 4 of 5", "Level Run 2 of 2", "TP6"},  {prev, "Page 3 of 5", "Level Run 2 of 2", "BM1"},
        {prev, "Page 2 of 5", "Level Run 1 of 2", "TP11"},
    };
    for (const Step& s : steps) {
      QTest::mouseClick(s.button, Qt::LeftButton);
      QCOMPARE(Text(w, "lblPage"), QString::fromLatin1(s.page));
      QCOMPARE(Text(w, "lblRun"), QString::fromLatin1(s.run));
      QVERIFY2(ShownTexts(w.Page()).contains(QString::fromLatin1(s.station)), s.page);
    }
    w.GoLastPage();
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 5 of 5"));
    w.GoFirstPage();
    QCOMPARE(Text(w, "lblPage"), QStringLiteral("Page 1 of 5"));
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void aBadPathOnTheCommandLineLeavesAnEmptyWindow() {
    TfrmLevel w;
    w.OpenAtStartUp("missing.VOT");
    // The message names the path as given.
    QCOMPARE(MessageBox::shown(), QStringList{"Error reading data file - missing.VOT: no such file"});
    QCOMPARE(w.windowTitle(), QStringLiteral("Kem Vot"));
    QVERIFY(!w.IsCommandEnabled(Command::editWire));
    QVERIFY(!w.IsCommandEnabled(Command::SaveRun1));
    // With no book loaded, close succeeds without asking.
    QVERIFY(w.close());
  }

  // Fitted to the window: the whole page in view, as large as its proportions allow, centred, with
  // the strip under it and the page buttons at the right.
  void resizeSnapsAndFitsThePageToTheWindow() {
    TfrmLevel w;
    w.show();
    // The window is never smaller than 800 x 600: 700 x 500 and 800 x 599 both come back as 800 x
    // 600, while larger sizes are kept.
    struct Case {
      QSize asked, got;
    } cases[] = {{{700, 500}, {800, 600}},
                 {{1000, 700}, {1000, 700}},
                 {{800, 599}, {800, 600}},
                 {{1600, 1200}, {1600, 1200}}};
    for (const Case& c : cases) {
      w.resize(c.asked);
      QCoreApplication::processEvents();
      QCOMPARE(w.size(), c.got);
      const QWidget* page = w.Page();
      const QWidget* area = page->parentWidget();  // the scroll area's viewport
      const QRect onArea = page->geometry();
      QVERIFY2(area->rect().contains(onArea), "the whole page is in view");
      // Within 2 pixels of the viewport on at least one side: the page fills either the width or
      // the height.
      QVERIFY2(onArea.width() >= area->width() - 2 || onArea.height() >= area->height() - 2,
               "fills the window");
      // The page keeps the panel's proportions: width × kPanelHeight / height lies within 4 of
      // kPanelWidth.
      QVERIFY(qAbs(onArea.width() * double(kPanelHeight) / onArea.height() - kPanelWidth) < 4);
      QVERIFY(qAbs(onArea.center().x() - area->rect().center().x()) <= 1);
      QVERIFY(qAbs(onArea.center().y() - area->rect().center().y()) <= 1);
      auto* strip = w.findChild<QWidget*>("ChecksStrip");
      // The strip starts at or below the page's bottom edge, mapped into the central widget's
      // coordinates, and ends inside it.
      QVERIFY(strip->y() >= area->mapTo(w.centralWidget(), onArea.bottomLeft()).y());
      QVERIFY(strip->geometry().bottom() < w.centralWidget()->height());
      auto* next = w.findChild<QToolButton*>("sbNext");
      auto* prev = w.findChild<QToolButton*>("sbPrev");
      auto* pageLabel = w.findChild<QLabel*>("lblPage");
      // For a 1000-wide window: next at 964, prev at 937, and the page label ending at x = 926, 10
      // pixels before prev.
      QCOMPARE(next->x(), c.got.width() - 36);
      QCOMPARE(prev->x(), next->x() - 27);
      QCOMPARE(pageLabel->geometry().right() + 1, prev->x() - 10);
    }
    // Maximised on a large screen the page takes most of the window.
    const QSize shown = w.Page()->size();
    // The last case leaves the window at 1600 x 1200, and the page must cover more than 1,344,000
    // of its pixels.
    QVERIFY(shown.width() * shown.height() > 0.7 * 1600 * 1200);
  }

  // Reports need a reading; Printer Setup chooses the printer and paper and prints nothing; the
  // paper chosen is the page Export PDF writes.
  void printingGoesWithReadingsOnThePaperChosen() {
    TfrmLevel w;
    w.show();
    // Names of the print commands now enabled: the three File menu items and the toolbar button.
    auto printing = [&] {
      QStringList enabled;
      for (const char* name : {"PrintRun1", "PrintPreview1", "ExportPdf1"})
        if (Item(w, name)->isEnabled()) enabled << name;
      if (w.findChild<QToolButton*>("sbPrint")->isEnabled()) enabled << "sbPrint";
      return enabled;
    };
    QCOMPARE(printing(), QStringList());
    QVERIFY(StartRun(w, "R1", "100"));
    // A run with no reading still has nothing to print.
    QCOMPARE(printing(), QStringList());
    TypeReading(w, "5.120");
    QCOMPARE(printing(), (QStringList{"PrintRun1", "PrintPreview1", "ExportPdf1", "sbPrint"}));

    for (const char* paper : {"A4", "Letter"}) {
      bool seen = false;
      OnDialog<TfrmPrinterSetup>(
          [&](TfrmPrinterSetup* d) {
            for (auto* b : d->findChildren<QPushButton*>())
              QVERIFY2(b->text().remove('&') != "Print", "prints nothing");
            QCOMPARE(d->findChild<QPushButton*>("btnUse")->text(),
                     QStringLiteral("&Use This Printer and Paper"));
            auto* papers = d->findChild<QComboBox*>("cbPaper");
            // The paper is picked by the start of its name in the list.
            papers->setCurrentIndex(papers->findText(QString::fromLatin1(paper), Qt::MatchStartsWith));
            Click(d, "btnUse");
          },
          &seen);
      Item(w, "PrinterSetup1")->trigger();
      QVERIFY(seen);
      // Choosing a paper only reports it in the status bar.
      QVERIFY2(Text(w, "StatusBar1").contains(QString::fromLatin1(paper)), qPrintable(Text(w, "StatusBar1")));
      const QString pdf = QDir::current().filePath(QStringLiteral("%1.pdf").arg(paper));
      MessageBox::setNextFile(pdf);
      Item(w, "ExportPdf1")->trigger();
      QCOMPARE(Text(w, "StatusBar1"), QStringLiteral("Status: Level Run exported as PDF"));
      // Points: A4 is 595 x 842, letter 612 x 792.
      const QByteArray written = ReadFile(pdf).toLatin1();
      // The exported PDF's page size must match the paper chosen.
      QVERIFY2(written.contains(
                   QByteArray(paper == QByteArray("A4") ? "/MediaBox [0 0 595" : "/MediaBox [0 0 612")),
               paper);
    }
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void windowSettingsAreWrittenOnCloseAndReadBack() {
    // A hand-written file with a comment line and an Options section, which the settings written
    // on close must leave in place.
    WriteFile("LEVEL.INI", "; kept by hand\n[Config]\nFontSize=Large\n[Options]\nOrder=1\n");
    {
      TfrmLevel w;
      QVERIFY(Item(w, "LargeFOnt1")->isChecked());
      // FontSize=Large gives a display font of 10.
      QCOMPARE(w.Page()->DisplayFontSize(), 10);
      w.show();
      w.resize(900, 650);
      w.move(30, 40);
      QCoreApplication::processEvents();
      QVERIFY(w.close());
    }
    const QString ini = ReadFile("LEVEL.INI");
    // The original text is kept at the head of the file, and the window size is added to it.
    QVERIFY(ini.startsWith("; kept by hand\n[Config]\nFontSize=Large\n[Options]\nOrder=1\n"));
    QVERIFY2(ini.contains("Width=900") && ini.contains("Height=650"), qPrintable(ini));
    TfrmLevel again;
    // A new window reads the stored size and position back.
    QCOMPARE(again.size(), QSize(900, 650));
    QCOMPARE(again.pos(), QPoint(30, 40));

    // The font choice is matched exactly: lower case checks nothing and keeps size 8.
    WriteFile("LEVEL.INI", "[Config]\nFontSize=large\n");
    TfrmLevel lower;
    QCOMPARE(lower.Page()->DisplayFontSize(), 8);
    for (const char* item : {"SmallFont1", "MediumFont1", "LargeFOnt1", "CustomFont"})
      QVERIFY(!Item(lower, item)->isChecked());
  }

  void closeWithUnsavedChanges() {
    struct Case {
      const char* name;
      Answer answer;
      bool chooseFile;
      bool written;
    } cases[] = {
        {"yes", Answer::Yes, true, true},
        {"no", Answer::No, false, false},
        {"yes, save dialog cancelled", Answer::Yes, false, false},
    };
    for (const Case& c : cases) {
      const QString path = QDir::current().filePath(QStringLiteral("%1.VOT").arg(c.name));
      TfrmLevel w;
      QVERIFY(StartRun(w, "R1", "100"));
      TypeReading(w, "5.120");
      MessageBox::clearShown();
      MessageBox::setNextAnswer(c.answer);
      if (c.answer == Answer::Yes)
        MessageBox::setNextFile(c.chooseFile ? std::optional<QString>(path) : std::nullopt);
      // The window closes in every case here, even when the save prompt is cancelled and no file
      // is written.
      QVERIFY2(w.close(), c.name);
      QCOMPARE(MessageBox::shown(), QStringList{"Some data has changed, save (Y/N)? "});
      QCOMPARE(QFile::exists(path), c.written);
      if (c.written) QVERIFY(ReadFile(path).contains("5.120"));
    }
  }

  void aReadingIsPaintedWhereItsCellIs() {
    TfrmLevel w;
    QVERIFY(StartRun(w, "R1", "100"));
    TypeReading(w, "5.120");
    const TCustLabel* reading = w.Book().CurRun().Reading(1);
    QVERIFY(reading);
    const QRect cell = w.Page()->CellRect(*reading);
    // Hit testing at the cell's centre returns the same cell that the layout placed there.
    QCOMPARE(w.Page()->CellAt(cell.center()), reading);

    // Three images: the page as painted, the background plus this one cell, and the bare
    // background.
    QImage page(kPanelWidth, kPanelHeight, QImage::Format_RGB32);
    QImage expected(page.size(), page.format());
    QImage background(page.size(), page.format());
    {
      QPainter p(&page);
      w.Page()->PaintPage(p);
      QPainter e(&expected);
      PageView::PaintBackground(e, page.rect());
      // The expected image is drawn with text antialiasing on; inside the cell its pixels must
      // equal the page's exactly.
      e.setRenderHint(QPainter::TextAntialiasing, true);
      w.Page()->PaintCell(e, *reading);
      QPainter b(&background);
      PageView::PaintBackground(b, page.rect());
    }
    // Counts pixels in the cell that differ from the bare background. More than 20 shows the text
    // really reached the cell, so the pixel match is not two empty backgrounds.
    int inked = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        QCOMPARE(page.pixel(x, y), expected.pixel(x, y));
        if (page.pixel(x, y) != background.pixel(x, y)) ++inked;
      }
    QVERIFY2(inked > 20, "the reading's text is drawn inside its cell");
  }

  // Readings typed and never saved come back in the next session that starts.
  void recoversUnsavedReadingsAtStartUp() {
    MainWindowFiles files;
    files.recoveryFolder = (scene_.Path() + QStringLiteral("/copies")).toStdString();
    QStringList typed;
    {
      TfrmLevel first(files);
      QVERIFY(StartRun(first, "R1", "100"));
      TypeSetups(first, 2);
      typed = BookTexts(first.Book());
      // As if the program had died: its copy stays under a process number nobody has.
      QVERIFY(
          QFile::rename(QString::fromStdString(first.Recovery()->Path()),
                        QString::fromStdString(files.recoveryFolder) + QStringLiteral("/999999999.recover")));
    }
    TfrmLevel next(files);
    MessageBox::setNextAnswer(Answer::Yes);
    // Yes to the question: the earlier session's readings come back, the book is dirty and entry
    // is enabled.
    QVERIFY(next.OfferRecovery());
    QCOMPARE(MessageBox::shown(),
             QStringList{"Unsaved readings were found from an earlier session; recover them (Y/N)?"});
    QCOMPARE(BookTexts(next.Book()), typed);
    QVERIFY(next.Book().Dirty);
    QVERIFY(next.IsCommandEnabled(Command::editWire));
    MessageBox::clearShown();
    TfrmLevel third(files);
    QVERIFY(!third.OfferRecovery());  // taken once, not offered again
    QVERIFY(MessageBox::shown().isEmpty());
  }

 private:
  // Begun and ended around every test by init and cleanup.
  WindowTestScene scene_;
};

}  // namespace kemvot

QTEST_MAIN(kemvot::MainWindowTest)
#include "main_window_test.moc"

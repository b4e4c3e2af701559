// Edits in the middle of a closed run, made through the real window: what
// the window shows afterwards is what the file it saves gives back when
// opened, and the insertion dialog works once per key, in view of its page.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "io/data_file.h"
#include "tests/ui/window_driving.h"
#include "ui/adjust_form.h"
#include "ui/insert_form.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_view.h"
#include "ui/params_form.h"

namespace kemvot {
namespace {

// Readings 1-3 the bench mark's backsight, TP1 4-9, TP2 10-15, TP3's
// foresight 16-18; closed on 103.500 (the run reaches 103.450).
QString ClosedBook() {
  // One set-up: foresight 3.980 3.720 3.460 (mean 3.720), backsight 5.120 4.870 4.620 (mean
  // 4.870), a rise of 1.150.
  const QString setUp = QStringLiteral("3.980 3.720 3.460 5.120 4.870 4.620\n-notes-\n\n");
  // The bench mark's backsight, two set-ups and TP3's foresight: three rises give 100 + 3 x 1.150
  // = 103.450, and 103.450 - 103.500 = -0.050.
  return QStringLiteral(
             "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\nN/A\nN/A\nN/A\nN/A\nN/A\n") +
         "5.120 4.870 4.620\n-notes-\n\n" + setUp + setUp +
         "3.980 3.720 3.460\n-notes-\nElev= 103.500 Closure= -0.050 Allow err= 0.003\n";
}

void OpenClosedBook(TfrmLevel& w) {
  const QString path = QDir::current().filePath(QStringLiteral("closed.VOT"));
  // The file goes in the current directory.
  WriteFile(path, ClosedBook());
  w.show();
  w.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &w);
  // setNextFile gives the path the open command is handed.
  MessageBox::setNextFile(path);
  Item(w, "OpenRun")->trigger();
  // 18 = 3 backsight wires + 2 set-ups of 6 + 3 foresight wires.
  QCOMPARE(w.Book().CurRun().WireCellCount(), 18);
}

// After the reading `after`: Ins, the readings typed in the dialog, Finished.
void Insert(TfrmLevel& w, int after, const QStringList& readings) {
  ClickCell(w, Reading(w, after));
  bool seen = false;
  OnDialog<TfrmInsertRows>(
      [&](TfrmInsertRows* d) {
        auto* edData = d->findChild<QLineEdit*>(QStringLiteral("edData"));
        for (const QString& r : readings) {
          // selectAll so each reading replaces the one before it in edData.
          edData->selectAll();
          QTest::keyClicks(edData, r);
          QTest::keyClick(edData, Qt::Key_Return);
          QTest::qWait(20);  // as a person types: the page is painted in between
        }
        Click(d, "btnFinished");
      },
      &seen);
  QTest::keyClick(Focused(w), Qt::Key_Insert);
  QVERIFY(seen);
}

void Delete(TfrmLevel& w, int sequence, int times = 1) {
  ClickCell(w, Reading(w, sequence));
  // The selection stays on the same number after a delete, so repeated Del removes the following
  // readings one by one.
  for (int i = 0; i < times; ++i) QTest::keyClick(Focused(w), Qt::Key_Delete);
}

// Saves the window's book under a new name, opens that file in a second
// window and compares the two books cell by cell and as files.
void SavedBookReadsBackAlike(TfrmLevel& w, const char* name) {
  // Each case saves under its own name, so no case reads another's file.
  const QString path = QDir::current().filePath(QString::fromLatin1(name) + ".VOT");
  MessageBox::setNextFile(path);
  Item(w, "SaveRunAs1")->trigger();
  QVERIFY2(QFile::exists(path), name);
  TfrmLevel reopened;
  MessageBox::setNextFile(path);
  // The second window is never shown; opening the file is enough to fill its book.
  Item(reopened, "OpenRun")->trigger();
  // Compared twice: the cells' texts and the file the book would write.
  QCOMPARE(BookTexts(w.Book()), BookTexts(reopened.Book()));
  QCOMPARE(DataFileText(w.Book()), DataFileText(reopened.Book()));
}

QString Closure(TfrmLevel& w, int run = 1) {
  const TLevelRun& r = w.Book().Store().LevelRuns(run);
  // The closure cell is read at the run's entry page and row.
  return QString::fromStdString(TextOf(r.CellAt(r.EntryPage, r.EntryRow, slClosure)));
}

QString AdjustedAt(TfrmLevel& w, int page, int row) {
  return QString::fromStdString(TextOf(w.Book().CurRun().CellAt(page, row, slAdjElev)));
}

}  // namespace

class EditsAgreeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scene_.Begin(); }
  void cleanup() { scene_.End(); }

  // Edits go through the window; each case then checks the footer, the adjusted elevations and a
  // save and reopen.
  void aClosedRunIsAdjustedAgainAfterEveryEdit() {
    struct Case {
      const char* name;
      std::function<void(TfrmLevel&)> edit;
      const char* closure;  // the footer afterwards, up to its allowable error; empty: closed no more
    } cases[] = {
        {"edit in place",
         [](TfrmLevel& w) {
           DoubleClickCell(w, Reading(w, 10));
           TypeInEditor(w, QStringLiteral("4.000"));
         },
         "Elev= 103.500 Closure= -0.057"},
        {"a set-up inserted",
         [](TfrmLevel& w) {
           // A whole set-up more adds 1.150: 104.600 - 103.500 = 1.100.
           Insert(w, 9, {"3.980", "3.720", "3.460", "5.120", "4.870", "4.620"});
         },
         "Elev= 103.500 Closure= 1.100"},
        {"a set-up deleted", [](TfrmLevel& w) { Delete(w, 10, 6); }, "Elev= 103.500 Closure= -1.200"},
        {"one wire inserted", [](TfrmLevel& w) { Insert(w, 6, {"3.400"}); }, ""},
        {"inserted and deleted again",
         [](TfrmLevel& w) {
           Insert(w, 6, {"3.400"});
           Delete(w, 7);
         },
         "Elev= 103.500 Closure= -0.050"},
        {"switched to meters",
         [](TfrmLevel& w) {
           bool seen = false;
           OnDialog<TfrmParams>(
               [&](TfrmParams* d) {
                 Click(d, "rgMeasure_1");
                 Click(d, "btnOK");
               },
               &seen);
           Item(w, "ModParams")->trigger();
           QVERIFY(seen);
         },
         "Elev= 31.547 Closure= -0.017"},
        {"a reading typed after the closing station", [](TfrmLevel& w) { TypeReading(w, "5.1"); }, ""},
    };
    for (const Case& c : cases) {
      TfrmLevel w;
      // A fresh window and the same file for every case.
      OpenClosedBook(w);
      c.edit(w);
      QVERIFY2(MessageBox::shown().isEmpty(), c.name);
      // Only the start is compared, since the allowable error follows it.
      QVERIFY2(c.closure[0] ? Closure(w).startsWith(QString::fromLatin1(c.closure) + " Allow err= ")
                            : Closure(w).isEmpty(),
               qPrintable(Closure(w)));
      // Adjusted elevations only while the run is closed.
      const TLevelRun& run = w.Book().CurRun();
      QCOMPARE(AdjustedAt(w, run.EntryPage, run.EntryRow).isEmpty(),
               QString::fromLatin1(c.closure).isEmpty());
      // Row 2 of page 1 is checked as well as the entry row, so the adjustment must reach the
      // run's earlier rows.
      QCOMPARE(AdjustedAt(w, 1, 2).isEmpty(), QString::fromLatin1(c.closure).isEmpty());
      SavedBookReadsBackAlike(w, c.name);
      // Cleared after the save so the window is destroyed with the book marked unchanged.
      w.Book().Dirty = false;
    }
  }

  void insertThenDeleteKeepsAHeldRunsAdjustment() {
    TfrmLevel w;
    OpenClosedBook(w);
    // Hold TP2 on the elevation shown.
    ClickCell(w, Reading(w, 12));
    MessageBox::setNextAnswer(Answer::No);
    bool seen = false;
    OnDialog<TfrmAdjust>(
        [&](TfrmAdjust* d) {
          TypeInto(d, "edEndElevation", QStringLiteral("102.300"));
          Click(d, "btnAdjust");
        },
        &seen);
    Item(w, "Holdturningpoint1")->trigger();
    QVERIFY(seen);
    QCOMPARE(w.Book().Store().RunCount(), 2);
    const QString held = Closure(w, 1);
    QVERIFY(held.startsWith("Elev= 102.300"));
    const QStringList before = BookTexts(w.Book());
    // Inserting then deleting the same reading must return the book to its texts from before.
    Insert(w, 6, {"9.99"});
    Delete(w, 7);
    QCOMPARE(Closure(w, 1), held);
    QCOMPARE(BookTexts(w.Book()), before);
    SavedBookReadsBackAlike(w, "held");
  }

  void insKeyOpensTheInsertionDialogOnce() {
    TfrmLevel w;
    OpenClosedBook(w);
    int shown = 0;
    // A second opening would show the dialog again and be counted here.
    ShowCounter counter(w.InsertForm(), shown);
    Insert(w, 6, {"3.400", "3.390", "3.380", "5.000", "4.900", "4.800"});
    // Gives a queued second opening time to happen before the count is read.
    QTest::qWait(50);
    QCOMPARE(shown, 1);
    // 24 = 18 + the six inserted.
    QCOMPARE(w.Book().CurRun().WireCellCount(), 24);
  }

  void thePageIsPaintedAfterEveryReadingInserted() {
    TfrmLevel w;
    OpenClosedBook(w);
    int paints = 0, shown = 0;
    PaintCounter counter(w.Page(), paints);
    ShowCounter dialogs(w.InsertForm(), shown);
    ClickCell(w, Reading(w, 6));
    QList<int> paintsAfterEach;
    bool seen = false;
    OnDialog<TfrmInsertRows>(
        [&](TfrmInsertRows* d) {
          auto* edData = d->findChild<QLineEdit*>(QStringLiteral("edData"));
          for (const char* r : {"3.400", "3.390"}) {
            QTest::qWait(20);
            // Reset before each reading so the count is of that reading alone.
            paints = 0;
            edData->selectAll();
            QTest::keyClicks(edData, QString::fromLatin1(r));
            QTest::keyClick(edData, Qt::Key_Return);
            // Lets the repaint caused by the insert be processed before counting.
            QTest::qWait(20);
            paintsAfterEach << paints;
          }
          Click(d, "btnFinished");
        },
        &seen);
    QTest::keyClick(Focused(w), Qt::Key_Insert);
    QVERIFY(seen);
    QCOMPARE(paintsAfterEach.size(), 2);
    for (int n : paintsAfterEach) QVERIFY(n > 0);
    w.Book().Dirty = false;
  }

  void theOrderCheckComparesWithTheWireBeforeTheEntryPoint() {
    TfrmLevel w;
    OpenClosedBook(w);
    // TP3's foresight is 3.980 3.720 3.460; a backsight and a foresight more.
    for (const char* r : {"5.120", "4.870", "4.620", "3.500", "3.400", "3.300"}) TypeReading(w, r);
    // The three inserted after 18 push the last six readings up by three, so 3.300 moves from 24
    // to 27.
    Insert(w, 18, {"2.700", "2.600", "2.500"});
    QCOMPARE(QString::fromStdString(Reading(w, 27)->text), QStringLiteral("3.300"));
    Delete(w, 27);
    QCOMPARE(QString::fromStdString(Reading(w, 26)->text), QStringLiteral("3.400"));
    MessageBox::clearShown();
    // Compared with 3.400, the wire before the entry point, 3.300 is in order and accepted.
    TypeReading(w, "3.300");
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(QString::fromStdString(Reading(w, 27)->text), QStringLiteral("3.300"));
    // A wire above the one before it is still refused.
    TypeReading(w, "5.120");
    // 5.120 starts a new sight; 5.200 above it breaks the order.
    TypeReading(w, "5.200");
    QCOMPARE(MessageBox::shown(),
             QStringList{"Data entry error - the wire value must be less than the previous value"});
    w.Book().Dirty = false;
  }

 private:
  // Counts the times a widget is shown, or painted.
  class EventCounter : public QObject {
   public:
    EventCounter(QWidget* widget, QEvent::Type type, int& count)
        : widget_(widget), type_(type), count_(count) {
      // The filter sees the widget's events before the widget does.
      widget_->installEventFilter(this);
    }
    // Removed on destruction so no filter outlives the counter.
    ~EventCounter() override { widget_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
      // Returns false in every case so the widget still gets the event; the counter only watches.
      if (event->type() != type_) return false;
      // A dialog shown again would wait for an answer nobody gives.
      if (++count_ > 1 && type_ == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(widget_)) QTimer::singleShot(0, dialog, &QDialog::reject);
      return false;
    }

   private:
    QWidget* widget_;
    QEvent::Type type_;
    int& count_;
  };
  // Counts QEvent::Show, and rejects a dialog's second showing.
  struct ShowCounter : EventCounter {
    ShowCounter(QWidget* w, int& count) : EventCounter(w, QEvent::Show, count) {}
  };
  // Counts QEvent::Paint only.
  struct PaintCounter : EventCounter {
    PaintCounter(QWidget* w, int& count) : EventCounter(w, QEvent::Paint, count) {}
  };

  // Brackets each test function, through init and cleanup.
  WindowTestScene scene_;
};

}  // namespace kemvot

QTEST_MAIN(kemvot::EditsAgreeTest)
#include "edits_agree_test.moc"

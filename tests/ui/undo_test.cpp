// Undo and redo in the real window: Ctrl+Z and Ctrl+Shift+Z pressed in the
// entry field and in the cell editor reach the book's history, not the line
// edits' own undo, and the Edit menu names what they would take back.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "io/data_file.h"
#include "tests/ui/window_driving.h"
#include "ui/cell_editor.h"
#include "ui/main_window.h"
#include "ui/page_view.h"

namespace kemvot {
namespace {

void PressInFocus(TfrmLevel& w, Qt::Key key, Qt::KeyboardModifiers mods) {
  QTest::keyClick(Focused(w), key, mods);
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scene_.Begin(); }
  void cleanup() { scene_.End(); }

  void CtrlZAndCtrlShiftZGoBackAndForthFromTheEntryAndTheEditor() {
    TfrmLevel w(MainWindowFiles{"LEVEL.INI", (scene_.Path() + QStringLiteral("/recovery")).toStdString()});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(StartRun(w, QStringLiteral("R1"), QStringLiteral("100")));
    w.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QAction* undo = Item(w, "Undo1");
    QAction* redo = Item(w, "Redo1");
    QVERIFY(!undo->isEnabled());
    TypeSetups(w, 1);
    const std::string eight = DataFileText(w.Book());
    const QString prompt = Text(w, "lblThread");
    TypeReading(w, QStringLiteral("3.9"));
    const std::string nine = DataFileText(w.Book());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Typing 3.900"));
    QVERIFY(!redo->isEnabled());

    // In the entry field, which has the focus after typing.
    QCOMPARE(QApplication::focusWidget(), EditWire(w));
    PressInFocus(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(DataFileText(w.Book()), eight);
    QCOMPARE(Text(w, "lblThread"), prompt);
    QCOMPARE(redo->text(), QStringLiteral("&Redo Typing 3.900"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Typing 4.620"));
    PressInFocus(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(DataFileText(w.Book()), nine);
    QVERIFY(!redo->isEnabled());

    // A delete from the selection, undone.
    w.Book().GenEditOnClick(5);
    PressInFocus(w, Qt::Key_Delete, {});
    QVERIFY(DataFileText(w.Book()) != nine);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Delete reading"));
    PressInFocus(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(DataFileText(w.Book()), nine);
    QCOMPARE(w.Book().SelectedReading, 0);

    // An edit in place, then Ctrl+Z pressed in the editor opened again.
    DoubleClickCell(w, Reading(w, 4));
    QVERIFY(w.GenEdit()->IsOpen());
    TypeInEditor(w, QStringLiteral("3.97"));
    QCOMPARE(Reading(w, 4)->text, std::string("3.970"));
    DoubleClickCell(w, Reading(w, 5));
    QVERIFY(w.GenEdit()->IsOpen());
    PressInFocus(w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!w.GenEdit()->IsOpen());
    QCOMPARE(DataFileText(w.Book()), nine);
    QCOMPARE(Reading(w, 4)->text, std::string("3.980"));
    PressInFocus(w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Reading(w, 4)->text, std::string("3.970"));

    // Saved, changed, and undone back to the saved book: nothing to save.
    Item(w, "SaveRun1")->trigger();
    QVERIFY(!w.Book().Dirty);
    TypeReading(w, QStringLiteral("3.7"));
    QVERIFY(w.Book().Dirty);
    QVERIFY(QFile::exists(QString::fromStdString(w.Recovery()->Path())));
    PressInFocus(w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!w.Book().Dirty);
    QVERIFY(!QFile::exists(QString::fromStdString(w.Recovery()->Path())));
    PressInFocus(w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.Book().Dirty);
    QVERIFY(QFile::exists(QString::fromStdString(w.Recovery()->Path())));
    w.Book().Dirty = false;  // leave without the save question
  }

 private:
  WindowTestScene scene_;
};

}  // namespace kemvot

QTEST_MAIN(kemvot::UndoTest)
#include "undo_test.moc"

// What the window says about its book: the file in its caption is the file
// Save writes, a file loaded in part is never overwritten without a word, a
// failed Open leaves the window as it came up, a mistyped reading is said,
// and the defaults are stored only on purpose and only when valid.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "io/ini_file.h"
#include "tests/ui/window_driving.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/params_form.h"

namespace kemvot {
namespace {

// The header both three-wire books start with: a first line of numbers, then five placeholder
// lines. kSingleWireHeader below differs from it in one field of the first line only.
constexpr const char* kThreeWireHeader =
    "####0.000 100.000 0 0 2 1 40 0.000 200.000 300.000 0.020 40 0\nN/A\nN/A\nN/A\nN/A\nN/A\n";
constexpr const char* kSingleWireHeader =
    "####0.000 100.000 0 0 2 0 40 0.000 200.000 300.000 0.020 40 0\nN/A\nN/A\nN/A\nN/A\nN/A\n";

// The bench mark, then set-ups; line 10 holds the first foresight.
QString ThreeWireBook(const QString& firstForesight = QStringLiteral("3.980 3.720 3.460")) {
  return QString::fromLatin1(kThreeWireHeader) + "5.120 4.870 4.620\n-notes-\n\n" + firstForesight +
         " 5.120 4.870 4.620\n-notes-\n\n3.980 3.720 3.460 5.120 4.870 4.620\n-notes-\n\n";
}

QString SingleWireBook() {
  // One reading per sight: a bench-mark backsight, then a single set-up with one foresight and one
  // backsight, each record followed by its notes and a blank line.
  return QString::fromLatin1(kSingleWireHeader) + "5.120\n-notes-\n\n3.980 5.110\n-notes-\n\n";
}

// Paths go in as given, so a test that opens a full path expects that full path in brackets.
QString Caption(const QString& file) { return QStringLiteral("Kem Vot - Level Run [%1]").arg(file); }

// Keystrokes such as Ctrl+S go to the focused widget, so the window must be shown and active
// first. QTRY_COMPARE retries until the application reports this window active, and fails the test
// if it times out.
void ShowActive(TfrmLevel& w) {
  w.show();
  w.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &w);
}

// The file is queued before the action fires, because the Open item asks for its file while it
// runs.
void Open(TfrmLevel& w, const QString& path) {
  MessageBox::setNextFile(path);
  Item(w, "OpenRun")->trigger();
}

// Every command whose enabled state Looks records, so two windows compare equal only when all of
// these match.
const Command kAllCommands[] = {Command::editWire,
                                Command::btnOk,
                                Command::lblThread,
                                Command::sbSave,
                                Command::sbAdjust,
                                Command::AdjustMenuItem,
                                Command::Beginanotherlevelrun1,
                                Command::SaveRun1,
                                Command::SaveRunAs1,
                                Command::EditMenu,
                                Command::sbPrint,
                                Command::Holdturningpoint1};

// What a window shows that a user can tell apart.
QStringList Looks(TfrmLevel& w) {
  // The caption, the wire label, the status bar, the page and run labels, and the wire edit's
  // text, followed by one entry per command in kAllCommands. QString::number turns each bool into
  // "1" or "0".
  QStringList looks{w.windowTitle(),    Text(w, "lblThread"), Text(w, "StatusBar1"),
                    Text(w, "lblPage"), Text(w, "lblRun"),    EditWire(w)->text()};
  for (Command c : kAllCommands) looks << QString::number(w.IsCommandEnabled(c));
  return looks;
}

}  // namespace

// Qt Test runs init before and cleanup after each private slot, so every test starts with
// scene_.Begin and ends with scene_.End.
class FilesAndTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { scene_.Begin(); }
  void cleanup() { scene_.End(); }

  void savingOverAFileLoadedInPartAsksFirst() {
    const QString bad = ThreeWireBook(QStringLiteral("4.61O 3.720 3.460"));
    const QString question = QStringLiteral(
        "%1 was not loaded completely: saving would drop line 10 and all that follows. Save under another "
        "name instead (Y/N)?");
    enum class Way { kMenu, kToolbar, kCtrlS, kCloseQuestion };
    // overwritten says whether path ends up holding the edited book; savedElsewhere says whether
    // other.VOT is written.
    struct Case {
      const char* name;
      Way way;
      Answer answer;
      bool overwritten;
      bool savedElsewhere;
    } cases[] = {
        {"Ctrl+S, Cancel", Way::kCtrlS, Answer::Cancel, false, false},
        {"toolbar, Yes", Way::kToolbar, Answer::Yes, false, true},
        {"menu, No", Way::kMenu, Answer::No, true, false},
        {"close question, Cancel", Way::kCloseQuestion, Answer::Cancel, false, false},
    };
    // The file is rewritten and a new window made on each pass, so an earlier case's overwrite or
    // caption cannot carry over.
    for (const Case& c : cases) {
      const QString path = QDir::current().filePath(QStringLiteral("partly.VOT"));
      const QString other = QDir::current().filePath(QStringLiteral("other.VOT"));
      // Removed first, so that QFile::exists(other) reflects this case alone.
      QFile::remove(other);
      WriteFile(path, bad);
      MessageBox::clearShown();
      TfrmLevel w;
      ShowActive(w);
      Open(w, path);
      QCOMPARE(MessageBox::shown().size(), 1);
      QVERIFY2(MessageBox::shown().front().contains("Line 10 and what follows it were left out"), c.name);
      // The typed reading makes the book dirty, which the close question and the Dirty check below
      // rely on.
      TypeReading(w, "3.9");
      // Cleared, so the check after the switch sees only what the save raised.
      MessageBox::clearShown();
      // Answers are queued in the order the prompts come: Yes to saving and path for its file,
      // then c.answer to the partial-load question.
      if (c.way == Way::kCloseQuestion) {
        // "Some data has changed, save?" Yes, and the file chosen is the one loaded in part.
        MessageBox::setNextAnswer(Answer::Yes);
        MessageBox::setNextFile(path);
      }
      MessageBox::setNextAnswer(c.answer);
      // Yes means saving under another name, so the file prompt that follows gets other.VOT.
      if (c.answer == Answer::Yes) MessageBox::setNextFile(other);
      switch (c.way) {
        case Way::kMenu:
          Item(w, "SaveRun1")->trigger();
          break;
        case Way::kToolbar:
          QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("sbSave")), Qt::LeftButton);
          break;
        case Way::kCtrlS:
          QTest::keyClick(Focused(w), Qt::Key_S, Qt::ControlModifier);
          break;
        case Way::kCloseQuestion:
          // close returns false when Cancel keeps the window open.
          QVERIFY2(!w.close(), c.name);  // Cancel keeps the window and the book
          break;
      }
      QVERIFY2(MessageBox::shown().contains(question.arg(path)), c.name);
      // ReadFile equals bad only when the file was left untouched.
      QCOMPARE(ReadFile(path) == bad, !c.overwritten);
      QCOMPARE(QFile::exists(other), c.savedElsewhere);
      // The caption moves to other.VOT only when the book was written there.
      QCOMPARE(w.windowTitle(), Caption(c.savedElsewhere ? other : path));
      // The book stays dirty only when it was written nowhere.
      QCOMPARE(w.Book().Dirty, !c.overwritten && !c.savedElsewhere);
      // Only the menu No case writes over path, after which the file holds the whole book.
      if (c.overwritten) {
        // The file holds the book whole now: saving again asks nothing.
        MessageBox::clearShown();
        TypeReading(w, "3.8");
        QTest::keyClick(Focused(w), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(MessageBox::shown().isEmpty());
      }
      // Cleared before the window goes out of scope at the end of the pass, so no unsaved book is
      // left behind.
      w.Book().Dirty = false;
    }
  }

  void theCaptionNamesASingleWireFileOpened() {
    const QString single = QDir::current().filePath(QStringLiteral("S1.VOT"));
    const QString three = QDir::current().filePath(QStringLiteral("T1.VOT"));
    WriteFile(single, SingleWireBook());
    WriteFile(three, ThreeWireBook());
    {
      TfrmLevel w;
      w.OpenAtStartUp(single);
      QCOMPARE(w.windowTitle(), Caption(single));
    }
    TfrmLevel w;
    Open(w, three);
    QCOMPARE(w.windowTitle(), Caption(three));
    Open(w, single);
    QCOMPARE(w.windowTitle(), Caption(single));
    // Neither kind of book raises a message on load.
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void theCaptionNamesTheFileSaveWrites() {
    const QString first = QDir::current().filePath(QStringLiteral("T1.VOT"));
    const QString second = QDir::current().filePath(QStringLiteral("T2.VOT"));
    // An existing file, used to check that refusing to overwrite it keeps its text and the
    // caption.
    const QString existing = QDir::current().filePath(QStringLiteral("T3.VOT"));
    WriteFile(first, ThreeWireBook());
    WriteFile(existing, QStringLiteral("old"));
    TfrmLevel w;
    ShowActive(w);
    Open(w, first);
    // Save As to a file that exists, No to overwriting it: nothing changes.
    MessageBox::setNextFile(existing);
    MessageBox::setNextAnswer(Answer::No);
    Item(w, "SaveRunAs1")->trigger();
    QCOMPARE(ReadFile(existing), QStringLiteral("old"));
    QCOMPARE(w.windowTitle(), Caption(first));
    // Save As to a new file: the caption and the next Ctrl+S follow it.
    MessageBox::setNextFile(second);
    Item(w, "SaveRunAs1")->trigger();
    QCOMPARE(w.windowTitle(), Caption(second));
    // Taken after Save As, to show that the later Ctrl+S writes to second and leaves first alone.
    const QString firstText = ReadFile(first);
    TypeReading(w, "3.9");
    QTest::keyClick(Focused(w), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadFile(first), firstText);
    // The reading typed as 3.9 is stored with three decimals.
    QVERIFY(ReadFile(second).contains("3.900"));
    QVERIFY(!w.Book().Dirty);
  }

  void aFailedOpenLeavesTheWindowAsItCameUp() {
    TfrmLevel fresh;
    // The window's look taken before any file is opened, to compare against after each failed
    // Open.
    const QStringList startUp = Looks(fresh);
    const QString good = QDir::current().filePath(QStringLiteral("T1.VOT"));
    const QString damaged = QDir::current().filePath(QStringLiteral("bad.VOT"));
    WriteFile(good, ThreeWireBook());
    // A header broken after its first number, then nothing more.
    WriteFile(damaged, QStringLiteral("####0.000 x\n"));
    for (const QString& failing : {damaged, QDir::current().filePath(QStringLiteral("missing.VOT"))}) {
      TfrmLevel w;
      Open(w, good);
      // Opening the good book must change the look, or the equality after the failed Open would
      // prove nothing.
      QVERIFY(Looks(w) != startUp);
      Open(w, failing);
      QCOMPARE(Looks(w), startUp);
      // Nothing from the earlier book survives the failure.
      QCOMPARE(w.Book().CurRun().WireCellCount(), 0);
      // A New Run after it offers what a New Run at start-up offers.
      QVERIFY(StartRun(w, "R1", "100"));
      QVERIFY(w.IsCommandEnabled(Command::Holdturningpoint1));
      // After the failure the two save commands are enabled together, as they are after a New Run
      // at start-up.
      QCOMPARE(w.IsCommandEnabled(Command::SaveRun1), w.IsCommandEnabled(Command::SaveRunAs1));
    }
    // Drops the error messages the failed opens raised.
    MessageBox::clearShown();
  }

  void aTextThatIsNoNumberIsSaidAndNotEntered() {
    // "abc" is no number at all. "1e40" has the form of a number, yet it is refused with the same
    // status.
    for (const char* typed : {"abc", "1e40"}) {
      TfrmLevel w;
      ShowActive(w);
      QVERIFY(StartRun(w, "R1", "100"));
      // One good reading first, so the count of 1 below shows the bad text added nothing.
      TypeReading(w, "5.120");
      EditWire(w)->clear();
      TypeReading(w, QString::fromLatin1(typed));
      QCOMPARE(Text(w, "StatusBar1"),
               QStringLiteral("Status: '%1' is not a number - nothing was entered").arg(typed));
      QCOMPARE(w.Book().CurRun().WireCellCount(), 1);
      // The edit is left with its text reset to 0.000 and selected.
      QCOMPARE(EditWire(w)->selectedText(), QStringLiteral("0.000"));
      w.Book().Dirty = false;
    }
    QVERIFY(MessageBox::shown().isEmpty());
  }

  void enterInTheParametersIsOkAndTheDefaultsAreCheckedFirst() {
    TfrmLevel w;
    bool seen = false;
    QStringList messages;
    OnDialog<TfrmParams>(
        [&](TfrmParams* d) {
          TypeInto(d, "edFileName", "R1");
          // An invalid start elevation when Defaults is pressed: the check shows one message and
          // the dialog stays open.
          TypeInto(d, "edStartElev", "abc");
          Click(d, "btnDefaults");
          messages = MessageBox::shown();
          QVERIFY(d->isVisible());
          TypeInto(d, "edStartElev", "100");
          // Enter, with the focus in a field, is OK.
          QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("edStartElev")), Qt::Key_Return);
        },
        &seen);
    Item(w, "NewRun")->trigger();
    QVERIFY(seen);
    QCOMPARE(messages, QStringList{"'abc' is not a valid floating point value"});
    // Either no LEVEL.INI was written, or it holds no StartElevation, so the rejected value was
    // never stored.
    QVERIFY(!QFile::exists(QStringLiteral("LEVEL.INI")) ||
            IniFile("LEVEL.INI").ReadString("Options", "StartElevation", "-") == "-");
    // The run name R1 becomes the file R1.vot in the caption.
    QCOMPARE(w.windowTitle(), Caption(QStringLiteral("R1.vot")));
    // Kept as typed: the units were never switched, which is what rewrites it with the run's
    // decimals.
    QCOMPARE(w.Book().Params().StartElevText, std::string("100"));
  }

 private:
  // Set up by init and torn down by cleanup around every test.
  WindowTestScene scene_;
};

}  // namespace kemvot

QTEST_MAIN(kemvot::FilesAndTitleTest)
#include "files_and_title_test.moc"

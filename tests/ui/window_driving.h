#pragma once
// Driving the real window in a test: modal dialogs filled in while they run,
// fields typed into, buttons clicked, menu items and labels by their names.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/cell_editor.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_view.h"
#include "ui/params_form.h"

namespace kemvot {

// Looks for the modal dialog of type D after `delay` ms, again and again until
// it is up. Each look hands its state to the next, so nothing is left behind.
template <class D>
inline void PollForDialog(std::function<void(D*)> act, bool* seen, int tries, int delay) {
  QTimer::singleShot(delay, [act = std::move(act), seen, tries] {
    if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
      *seen = true;
      act(d);
      // A failed check inside `act` returns early: close the dialog rather than hang.
      if (d->isVisible()) d->reject();
    } else if (tries + 1 < 200) {
      PollForDialog<D>(act, seen, tries + 1, 5);
    }
  });
}

// Runs `act` on the modal dialog of type D as soon as it is up.
template <class D>
inline void OnDialog(std::function<void(D*)> act, bool* seen) {
  PollForDialog<D>(std::move(act), seen, 0, 0);
}

inline void TypeInto(QWidget* parent, const char* name, const QString& text) {
  auto* e = parent->findChild<QLineEdit*>(QString::fromLatin1(name));
  QVERIFY2(e, name);
  e->selectAll();
  QTest::keyClicks(e, text);
}

inline void Click(QWidget* parent, const char* name) {
  auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
  QVERIFY2(b, name);
  // Near the left edge: a radio button answers on its mark and its text only.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

inline QAction* Item(TfrmLevel& w, const char* name) {
  return w.findChild<QAction*>(QString::fromLatin1(name));
}
inline QString Text(QWidget& w, const char* label) {
  return w.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

inline void WriteFile(const QString& path, const QString& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text.toUtf8());
}

inline QString ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Where a key typed now goes.
inline QWidget* Focused(TfrmLevel& w) {
  return QApplication::focusWidget() ? QApplication::focusWidget() : &w;
}

inline QLineEdit* EditWire(TfrmLevel& w) { return w.findChild<QLineEdit*>(QStringLiteral("editWire")); }

// The last reading stays selected in the entry box: the next one is typed over it.
inline void TypeReading(TfrmLevel& w, const QString& reading) {
  QTest::keyClicks(EditWire(w), reading);
  QTest::keyClick(EditWire(w), Qt::Key_Return);
}

// Bench mark backsight (readings 1-3), then set-ups of foresight and
// backsight: TP1 is readings 4-9, TP2 10-15.
inline constexpr const char* kBacksight[] = {"5.120", "4.870", "4.620"};
inline constexpr const char* kForesight[] = {"3.980", "3.720", "3.460"};

inline void TypeSetups(TfrmLevel& w, int setups) {
  for (const char* r : kBacksight) TypeReading(w, QString::fromLatin1(r));
  for (int i = 0; i < setups; ++i) {
    for (const char* r : kForesight) TypeReading(w, QString::fromLatin1(r));
    for (const char* r : kBacksight) TypeReading(w, QString::fromLatin1(r));
  }
}

// New Run through the real parameters dialog; false when the dialog never came up.
inline bool StartRun(TfrmLevel& w, const QString& name, const QString& start) {
  bool seen = false;
  OnDialog<TfrmParams>(
      [&](TfrmParams* d) {
        TypeInto(d, "edFileName", name);
        TypeInto(d, "edStartElev", start);
        Click(d, "btnOK");
      },
      &seen);
  Item(w, "NewRun")->trigger();
  return seen;
}

inline TCustLabel* Reading(TfrmLevel& w, int sequence) { return w.Book().CurRun().Reading(sequence); }

inline QPoint Centre(TfrmLevel& w, const TCustLabel* cell) { return w.Page()->CellRect(*cell).center(); }

inline void ClickCell(TfrmLevel& w, const TCustLabel* cell) {
  QTest::mouseClick(w.Page(), Qt::LeftButton, {}, Centre(w, cell));
}

inline void DoubleClickCell(TfrmLevel& w, const TCustLabel* cell) {
  QTest::mouseClick(w.Page(), Qt::LeftButton, {}, Centre(w, cell));
  QTest::mouseDClick(w.Page(), Qt::LeftButton, {}, Centre(w, cell));
}

// Types into the open editor over what it shows.
inline void TypeInEditor(TfrmLevel& w, const QString& text, bool enter = true) {
  CellEditor* editor = w.GenEdit();
  editor->selectAll();
  QTest::keyClicks(editor, text);
  if (enter) QTest::keyClick(editor, Qt::Key_Return);
}

// Every cell text of the book's runs, for comparing two books.
inline QStringList BookTexts(FieldBook& book) {
  QStringList texts;
  for (int n = 1; n <= book.Store().RunCount(); ++n) {
    TLevelRun& run = book.Store().LevelRuns(n);
    for (int p = 1; p <= run.EntryPage; ++p)
      for (int r = 1; r <= book.RowsPerPage(); ++r)
        for (int s = 0; s < kCellSlots; ++s)
          if (const TCustLabel* c = run.CellAt(p, r, s)) texts << QString::fromStdString(c->text);
  }
  return texts;
}

// Each test in a fresh working folder (LEVEL.INI, data files) with message
// boxes answered from a queue; an answer queued and never asked fails it.
class WindowTestScene {
 public:
  void Begin() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    MessageBox::setHeadless(true);
    MessageBox::clearShown();
  }
  void End() {
    QDir::setCurrent(oldDir_);
    dir_.reset();
    const int unused = MessageBox::pendingAnswers();
    MessageBox::reset();
    QCOMPARE(unused, 0);
  }
  QString Path() const { return dir_->path(); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString oldDir_;
};

}  // namespace kemvot

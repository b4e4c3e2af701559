// The network dialog through its real widgets: the window's book and a file
// added through the queued open dialog adjusted together, then exported.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "tests/network_books.h"
#include "tests/ui/window_driving.h"
#include "ui/main_window.h"
#include "ui/network_form.h"

namespace kemvot {
namespace {

class NetworkWindowTest : public QObject {
  Q_OBJECT

 private:
  WindowTestScene scene_;

 private slots:
  // Each slot starts in a fresh temporary working folder with headless message boxes, so the
  // relative file names below land there.
  void init() { scene_.Begin(); }
  // Fails the test if any answer queued with MessageBox was never asked for.
  void cleanup() { scene_.End(); }

  void aLoopAcrossTwoBooksIsAdjustedAndExported() {
    WriteFile("FIRST.VOT", testing::kLoopFirstBook);
    WriteFile("SECOND.VOT", testing::kLoopSecondBook);
    TfrmLevel w;
    w.OpenAtStartUp("FIRST.VOT");
    const QString csv = QDir::current().filePath("net.csv");
    bool seen = false;
    OnDialog<TfrmNetwork>(
        [&](TfrmNetwork* d) {
          auto* points = d->findChild<QTableWidget*>("tblPoints");
          QCOMPARE(points->rowCount(), 3);
          QCOMPARE(points->item(0, 0)->checkState(), Qt::Checked);
          QCOMPARE(points->item(0, 1)->text(), QStringLiteral("100.000"));

          // Queued before the click, because Add asks for the file to open and takes this answer.
          MessageBox::setNextFile(QDir::current().filePath("SECOND.VOT"));
          Click(d, "btnAdd");
          QCOMPARE(d->findChild<QListWidget*>("lstBooks")->count(), 2);
          QCOMPARE(d->findChild<QLabel*>("lblLeftOut")->text(),
                   QStringLiteral("SECOND.VOT run 2 left out: its first station has no name"));

          Click(d, "btnAdjust");
          auto* lines = d->findChild<QTableWidget*>("tblLines");
          QCOMPARE(lines->rowCount(), 3);
          QCOMPARE(lines->item(2, 3)->text(), QStringLiteral("-2.503"));
          QCOMPARE(lines->item(2, 5)->text(), QStringLiteral("1.00"));
          QCOMPARE(points->item(1, 2)->text(), QStringLiteral("101.502"));
          QVERIFY(d->findChild<QLabel*>("lblVerdict")->text().startsWith(QStringLiteral("No test")));

          // The export is written here, before the sigma is typed, so the file holds the results
          // from the first adjustment.
          MessageBox::setNextFile(csv);
          Click(d, "btnExport");

          // Set-ups tested against a sigma typed: (0.002449 / 0.002)² = 1.500.
          TypeInto(d, "edSigma", QStringLiteral("0.002"));
          Click(d, "btnAdjust");
          QCOMPARE(d->findChild<QLabel*>("lblFit")->text(),
                   QStringLiteral("Degrees of freedom 1    sigma0 0.002449    variance factor 1.500"));
          QVERIFY(
              d->findChild<QLabel*>("lblVerdict")->text().startsWith(QStringLiteral("The network passes")));

          // Without the added file the adjustment is gone with it; the window's book stays.
          auto* books = d->findChild<QListWidget*>("lstBooks");
          books->setCurrentRow(1);
          Click(d, "btnRemove");
          QCOMPARE(books->count(), 1);
          QCOMPARE(lines->rowCount(), 0);
          QCOMPARE(points->item(1, 2)->text(), QString());
          // The window's own book cannot be removed: the count stays at one.
          books->setCurrentRow(0);
          Click(d, "btnRemove");
          QCOMPARE(books->count(), 1);
          Click(d, "btnClose");
        },
        &seen);
    // Blocks until the dialog closes; `seen` shows whether the queued checks ever found it.
    Item(w, "AdjustNetwork1")->trigger();
    QVERIFY(seen);
    QCOMPARE(ReadFile(csv), QString::fromLatin1(testing::kSetupLoopTable));
    // Nothing in the whole run may have raised a message box.
    QVERIFY(MessageBox::shown().isEmpty());
  }
};

}  // namespace
}  // namespace kemvot

QTEST_MAIN(kemvot::NetworkWindowTest)
#include "network_test.moc"

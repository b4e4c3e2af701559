// The checks strip on its own, headless: what it says and when it turns the mark colour.
#include "ui/checks_strip.h"

#include <QLabel>
#include <QTest>

#include "core/field_book.h"
#include "tests/recording_window.h"

namespace kemvot {
namespace {

bool Marked(const QLabel* label) {
  return label->palette().color(QPalette::WindowText) == ChecksStrip::MarkColour(label->palette());
}

class ChecksStripTest : public QObject {
  Q_OBJECT

 private:
  testing::RecordingWindow window_;

  void Type(FieldBook& book, std::initializer_list<const char*> readings) {
    for (const char* r : readings) book.editWireKeyPress(kEnterKey, r);
  }
  void Start(FieldBook& book, int method, int tolerance) {
    LevelingParameters p = book.Params();
    p.LevelMethod = method;
    p.StartElevText = "100";
    // The tolerance that marks NOT BAL decides; the typed one would mark every set-up.
    p.BSFSTol = tolerance;
    p.BSFSTolerance = 1;
    book.SetParams(p);
    book.DeallocateLabels();
  }

 private slots:
  // Each set-up: backsight 50, foresight 40, so the imbalance grows by 10.
  void TheImbalanceTakesTheMarkColourOnceItExceedsTheTolerance() {
    FieldBook book(window_);
    Start(book, 1, 15);
    ChecksStrip strip;
    Type(book, {"1.500", "1.250", "1.000", "2.100", "1.900", "1.700"});
    strip.Refresh(book);
    QCOMPARE(strip.ImbalanceLabel()->text(), QStringLiteral("imbalance 10.000"));
    QVERIFY(!Marked(strip.ImbalanceLabel()));
    QVERIFY(strip.DistancesLabel()->text().contains(QStringLiteral("BS 50.000  FS 40.000  length 90.000")));
    QVERIFY(strip.PageCheckLabel()->text().contains(QStringLiteral("diff -0.650  elev -0.650  agree")));
    QVERIFY(!Marked(strip.PageCheckLabel()));

    Type(book, {"1.500", "1.250", "1.000", "2.100", "1.900", "1.700"});
    strip.Refresh(book);
    QCOMPARE(strip.ImbalanceLabel()->text(), QStringLiteral("imbalance 20.000"));
    QVERIFY(Marked(strip.ImbalanceLabel()));
    // Marked or not, the strip keeps one font.
    strip.show();
    for (const QLabel* label : {strip.PageCheckLabel(), strip.DistancesLabel(), strip.ImbalanceLabel()})
      QCOMPARE(label->fontInfo().pixelSize(), strip.fontInfo().pixelSize());
  }

  void APageThatDoesNotAddUpIsMarked() {
    FieldBook book(window_);
    Start(book, 0, 200);
    ChecksStrip strip;
    Type(book, {"5.000", "3.500"});
    book.SetReadingText(book.CurRun().CellAt(1, 1, slBS1), "5.050");
    strip.Refresh(book);
    QVERIFY(strip.PageCheckLabel()->text().contains(QStringLiteral("do not agree")));
    QVERIFY(Marked(strip.PageCheckLabel()));
    QVERIFY(strip.DistancesLabel()->text().contains(QStringLiteral("no stadia distances")));
    QVERIFY(strip.ImbalanceLabel()->text().isEmpty());
  }
};

}  // namespace
}  // namespace kemvot

QTEST_MAIN(kemvot::ChecksStripTest)
#include "checks_strip_test.moc"

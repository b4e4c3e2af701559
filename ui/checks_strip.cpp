#include "ui/checks_strip.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <optional>

#include "core/closure_verdict.h"
#include "core/page_checks.h"

namespace kemvot {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

const QString kSigma = QStringLiteral("\u03A3");

// Quiet text, or the mark colour when the figure needs the surveyor's eye.
void Mark(QLabel* label, bool marked) {
  const Rgb c = LooksOf(kMark).colour;
  label->setStyleSheet(marked ? QStringLiteral("color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b)
                              : QString());
}

QString PageCheckText(const PageCheck& c, int decimals) {
  auto shown = [decimals](const ExactDecimal& d) { return Q(d.Text(decimals)); };
  const QString page = QStringLiteral("Page check: ");
  if (!c.unreadable.empty()) return page + Q(c.unreadable) + QStringLiteral(" is not a number");
  if (c.setups == 0) return page + QStringLiteral("no whole set-up on this page yet");
  return page + QStringLiteral("%1BS %2  %1FS %3  diff %4  elev %5  %6")
                    .arg(kSigma, shown(c.sumBS), shown(c.sumFS), shown(c.difference),
                         shown(c.elevationDifference),
                         c.agrees ? QStringLiteral("agree") : QStringLiteral("do not agree"));
}
}  // namespace

ChecksStrip::ChecksStrip(QWidget* parent)
    : QWidget(parent),
      lblPageCheck_(new QLabel(this)),
      lblDistances_(new QLabel(this)),
      lblImbalance_(new QLabel(this)),
      lblClosure_(new QLabel(this)) {
  setObjectName(QStringLiteral("ChecksStrip"));
  lblPageCheck_->setObjectName(QStringLiteral("lblPageCheck"));
  lblDistances_->setObjectName(QStringLiteral("lblDistances"));
  lblImbalance_->setObjectName(QStringLiteral("lblImbalance"));
  lblClosure_->setObjectName(QStringLiteral("lblClosure"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->setSpacing(6);
  // Smaller than the page's own figures, and never wider than the page.
  QFont quiet = font();
  quiet.setPointSizeF(quiet.pointSizeF() * 0.9);
  setFont(quiet);
  for (QLabel* l : {lblPageCheck_, lblDistances_, lblImbalance_}) l->setMinimumWidth(0);
  lblPageCheck_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lblPageCheck_->setToolTip(QStringLiteral(
      "The backsights and foresights of the set-ups that start on this page, their difference, "
      "and the rise from the page's first elevation to its last: they agree on a page whose "
      "arithmetic is right."));
  lblDistances_->setToolTip(QStringLiteral("The run's stadia distances so far, over whole set-ups."));
  lblImbalance_->setToolTip(QStringLiteral(
      "Backsight less foresight distance so far; red when larger than the run's BS/FS tolerance."));
  layout->addWidget(lblPageCheck_, 1);
  layout->addWidget(lblDistances_);
  layout->addWidget(lblImbalance_);
  lblClosure_->setToolTip(QStringLiteral(
      "The closure against its allowable error, and the best order of accuracy it keeps within."));
  layout->addWidget(lblClosure_);
}

void ChecksStrip::Refresh(const FieldBook& book) {
  const int run = book.Store().RunIndex();
  const int decimals = book.Decimals();
  const std::optional<ClosureVerdict> verdict = ClosureVerdictOf(book, book.CurRun());
  lblClosure_->setText(verdict ? Q(VerdictText(*verdict)) : QString());
  Mark(lblClosure_, verdict && !verdict->within);
  if (!book.CurRun().StartElevCell) {
    // Nothing typed in the run yet.
    lblPageCheck_->clear();
    lblDistances_->clear();
    lblImbalance_->clear();
    Mark(lblPageCheck_, false);
    Mark(lblImbalance_, false);
    return;
  }
  const PageCheck check = CheckPage(book, run, book.CurRun().ShownPage);
  lblPageCheck_->setText(PageCheckText(check, decimals));
  Mark(lblPageCheck_, !check.agrees);

  const RunDistances d = RunDistancesOf(book, run);
  auto shown = [decimals](const ExactDecimal& v) { return Q(v.Text(decimals)); };
  if (!d.measured) {
    lblDistances_->setText(QStringLiteral("Run %1: no stadia distances in single-wire leveling").arg(run));
    lblImbalance_->clear();
    Mark(lblImbalance_, false);
    return;
  }
  lblDistances_->setText(
      QStringLiteral("Run %1: BS %2  FS %3  length %4")
          .arg(QString::number(run), shown(d.backsight), shown(d.foresight), shown(d.length)));
  lblImbalance_->setText(QStringLiteral("imbalance %1").arg(shown(d.imbalance)));
  Mark(lblImbalance_, d.overTolerance);
}

}  // namespace kemvot

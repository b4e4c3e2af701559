/*
 * Fills four labels under the page from a FieldBook: the page check of the shown page, the run's
 * stadia distances, their imbalance and the closure verdict. Refresh recomputes through Fill, then
 * emits heightChanged when the flow layout's height at the current width differs from the strip's
 * height, so the parent can make room for a wrapped line. Mark colours a label in the mark colour
 * when its figure fails and otherwise gives it the parent's plain palette. The closure label is
 * filled before Fill's early returns, so it is set even when nothing is typed in the run.
 */
#include "ui/checks_strip.h"

#include <QFont>
#include <QLabel>
#include <optional>

#include "core/closure_verdict.h"
#include "core/page_checks.h"
#include "ui/flow_layout.h"
#include "ui/readable_colour.h"

namespace kemvot {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Greek capital sigma, put before the backsight and foresight sums.
const QString kSigma = QStringLiteral("\u03A3");

// Quiet text, or the mark colour when the figure needs the surveyor's eye.
// Through the palette: a style sheet would give the label another font.
void Mark(QLabel* label, bool marked) {
  // Starting again from the parent's palette each time also undoes an earlier mark.
  QPalette palette = label->parentWidget()->palette();
  if (marked) palette.setColor(QPalette::WindowText, ChecksStrip::MarkColour(palette));
  label->setPalette(palette);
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
  // Each figure whole: what does not fit beside the others goes on a line below.
  auto* layout = new FlowLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  // Smaller than the page's own figures; one font for the strip, whatever it shows.
  QFont quiet = font();
  // A 10-point font becomes 9 points.
  quiet.setPointSizeF(quiet.pointSizeF() * 0.9);
  setFont(quiet);
  lblPageCheck_->setToolTip(QStringLiteral(
      "The backsights and foresights of the set-ups that start on this page, their difference, "
      "and the rise from the page's first elevation to its last: they agree on a page whose "
      "arithmetic is right."));
  lblDistances_->setToolTip(QStringLiteral("The run's stadia distances so far, over whole set-ups."));
  lblImbalance_->setToolTip(QStringLiteral(
      "Backsight less foresight distance so far; red when larger than the run's BS/FS tolerance."));
  layout->addWidget(lblPageCheck_);
  layout->addWidget(lblDistances_);
  layout->addWidget(lblImbalance_);
  lblClosure_->setToolTip(QStringLiteral(
      "The closure against its allowable error, and the best order of accuracy it keeps within."));
  layout->addWidget(lblClosure_);
}

QColor ChecksStrip::MarkColour(const QPalette& palette) {
  // The mark colour is adjusted by ReadableOn against the window background, so it stays legible
  // on light and dark palettes.
  const Rgb c = LooksOf(kMark).colour;
  return ReadableOn(QColor(c.r, c.g, c.b), palette.color(QPalette::Window));
}

void ChecksStrip::Refresh(const FieldBook& book) {
  Fill(book);
  // Texts of another length may take another line.
  if (heightForWidth(width()) != height()) emit heightChanged();
}

void ChecksStrip::Fill(const FieldBook& book) {
  const int run = book.Store().RunIndex();
  const int decimals = book.Decimals();
  const std::optional<ClosureVerdict> verdict = ClosureVerdictOf(book, book.CurRun());
  lblClosure_->setText(verdict ? Q(VerdictText(*verdict)) : QString());
  Mark(lblClosure_, verdict && !verdict->within);
  // A run without a start elevation cell has nothing typed yet, so the other three labels are
  // cleared and unmarked.
  if (!book.CurRun().StartElevCell) {
    // Nothing typed in the run yet.
    lblPageCheck_->clear();
    lblDistances_->clear();
    lblImbalance_->clear();
    Mark(lblPageCheck_, false);
    Mark(lblImbalance_, false);
    return;
  }
  // The check covers the page the current run shows, not necessarily its last page.
  const PageCheck check = CheckPage(book, run, book.CurRun().ShownPage);
  lblPageCheck_->setText(PageCheckText(check, decimals));
  Mark(lblPageCheck_, !check.agrees);

  const RunDistances d = RunDistancesOf(book, run);
  auto shown = [decimals](const ExactDecimal& v) { return Q(v.Text(decimals)); };
  // Without measured distances, as in single-wire leveling, there is no imbalance to show, so its
  // label is cleared and its mark removed.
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

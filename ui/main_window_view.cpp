// The main window's View menu: how large the page is shown, and where the
// page and the strip under it sit in the window.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "ui/cell_editor.h"
#include "ui/checks_strip.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_view.h"

namespace kemvot {

namespace {
// Below the entry strip.
constexpr int kPageTop = 26;
}  // namespace

void TfrmLevel::BuildViewMenu() {
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("ViewMenu"));
  auto add = [&](const char* name, const char* caption, const QList<QKeySequence>& keys,
                 void (TfrmLevel::*slot)()) {
    QAction* a = view->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  fitItem_ = add("FitToWindow", "&Fit to Window", {}, &TfrmLevel::FitToWindowClick);
  fitItem_->setCheckable(true);
  // Ctrl+= as well: on most keyboards plus is shifted equals.
  add("ZoomIn", "Zoom &In", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
      &TfrmLevel::ZoomInClick);
  add("ZoomOut", "Zoom &Out", {QKeySequence::ZoomOut}, &TfrmLevel::ZoomOutClick);
  add("ActualSize", "&Actual Size", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &TfrmLevel::ActualSizeClick);
}

void TfrmLevel::SetUpPageArea() {
  pageArea_->setObjectName(QStringLiteral("pageArea"));
  pageArea_->setFrameShape(QFrame::NoFrame);
  pageArea_->setAlignment(Qt::AlignCenter);
  pageArea_->setWidgetResizable(false);
  // Typing stays in the entry box; the page is reached with the mouse and the arrow keys.
  pageArea_->setFocusPolicy(Qt::NoFocus);
  connect(checks_, &ChecksStrip::heightChanged, this, &TfrmLevel::LayOutPage);
  connect(pnlBg_, &PageView::zoomStep, this,
          [this](int steps) { steps > 0 ? ZoomInClick() : ZoomOutClick(); });
}

void TfrmLevel::FitToWindowClick() { ChooseZoom(PageZoom{}); }
void TfrmLevel::ZoomInClick() { ChooseZoom(ZoomIn(pnlBg_->Scale())); }
void TfrmLevel::ZoomOutClick() { ChooseZoom(ZoomOut(pnlBg_->Scale())); }
void TfrmLevel::ActualSizeClick() { ChooseZoom(PageZoom{false, 100}); }

void TfrmLevel::ChooseZoom(PageZoom zoom) {
  std::string error;
  if (!SaveZoomChoice(files_.settingsPath, zoom, error))
    MessageBox::Show(this, MessageBox::Kind::Error, QString::fromStdString(error));
  ShowZoom(zoom);
}

void TfrmLevel::ShowZoom(PageZoom zoom) {
  zoom_ = zoom;
  settings_.Zoom = ZoomWord(zoom);
  fitItem_->setChecked(zoom.fit);
  LayOutPage();
}

void TfrmLevel::ShowWhole(QWidget* control, const QString& text) {
  // A line edit keeps its text a few pixels in from its frame.
  const int inset = qobject_cast<QLineEdit*>(control) ? 8 : 1;
  control->setFont(FontShowingWhole(stripFont_, text, control->width() - inset));
}

void TfrmLevel::EnablePrinting() {
  bool anyReading = false;
  for (int run = 1; run <= book_.Store().RunCount() && !anyReading; ++run)
    anyReading = book_.Store().LevelRuns(run).WireCellCount() > 0;
  for (const char* name : {"PrintRun1", "PrintPreview1", "ExportPdf1"})
    findChild<QAction*>(QString::fromLatin1(name))->setEnabled(anyReading);
  toolbar_.at("sbPrint")->setEnabled(anyReading);
}

void TfrmLevel::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  LayOutPage();
}

void TfrmLevel::LayOutPage() {
  // The central widget has its size once the window is shown; until then the page keeps its own.
  if (!isVisible()) return;
  const QWidget* central = centralWidget();
  const int stripHeight = checks_->heightForWidth(central->width());
  const int areaHeight = std::max(1, central->height() - kPageTop - stripHeight);
  pageArea_->setGeometry(0, kPageTop, central->width(), areaHeight);
  checks_->setGeometry(0, kPageTop + areaHeight, central->width(), stripHeight);

  // Fitted, the page takes the whole area short of a pixel, so no scroll bar comes and goes.
  const double fit = std::min((central->width() - 1.0) / kPanelWidth, (areaHeight - 1.0) / kPanelHeight);
  const auto policy = zoom_.fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  pageArea_->setHorizontalScrollBarPolicy(policy);
  pageArea_->setVerticalScrollBarPolicy(policy);
  const double scale = ScaleOf(zoom_, std::max(0.1, fit));
  if (scale != pnlBg_->Scale()) {
    pnlBg_->SetScale(scale);
    if (GenEdit_) GenEdit_->FollowCell();
  }
}

}  // namespace kemvot

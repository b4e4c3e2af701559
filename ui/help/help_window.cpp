/*
 * Shows the program's manual, loaded from a Qt resource into a QTextBrowser, beside a contents
 * list and a find bar. FillContents builds the list from the loaded document's level 1 and 2
 * headings, and stores each heading's first anchor name with its item. ShowTopic uses that anchor
 * to scroll the browser. Find searches forward from the cursor, wraps once to the top, and reports
 * failure in the status label. ShowHelp keeps a single window alive between calls.
 */
#include "ui/help/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "splash/app_icon.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace kemvot {

namespace {

// FillContents stores each heading's anchor name on its list item under this role, and ShowTopic
// reads it back.
constexpr int kAnchorRole = Qt::UserRole;

const QString kManual = QStringLiteral("qrc:/kemvot/help/manual.html");

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser),
      contents_(new QListWidget),
      find_(new QLineEdit),
      status_(new QLabel) {
  // Registers the resource before setSource below, so the qrc manual can be found when the help
  // lives in a static library.
  InitHelpResource();
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Kem Vot Help"));
  setWindowIcon(AppIcon());
  resize(820, 600);

  browser_->setOpenExternalLinks(true);
  browser_->setSource(QUrl(kManual));
  // An empty document after setSource means the manual was not loaded, so a short notice is shown
  // instead of a blank page.
  if (browser_->document()->isEmpty()) {
    browser_->setHtml(
        QStringLiteral("<h1>Kem Vot</h1><p>The manual is not part of this build of the "
                       "program.</p>"));
  }

  find_->setPlaceholderText(QStringLiteral("Find in help"));
  find_->setClearButtonEnabled(true);
  auto* next = new QPushButton(QStringLiteral("&Find"));
  connect(find_, &QLineEdit::returnPressed, this, [this] { Find(find_->text()); });
  connect(next, &QPushButton::clicked, this, [this] { Find(find_->text()); });
  // Any edit of the search text removes the last "Not found", so the label never describes an
  // older search.
  connect(find_, &QLineEdit::textChanged, status_, &QLabel::clear);

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(QStringLiteral("Find:")));
  bar->addWidget(find_, 1);
  bar->addWidget(next);
  bar->addWidget(status_);

  contents_->setMinimumWidth(190);
  // Must come after setSource, because the contents are read from the headings of the document
  // already loaded.
  FillContents();
  connect(contents_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ShowTopic(contents_->row(item)); });
  // A single click shows a topic too, not only activation by keyboard or double click.
  connect(contents_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowTopic(contents_->row(item)); });

  auto* split = new QSplitter;
  split->addWidget(contents_);
  split->addWidget(browser_);
  split->setStretchFactor(1, 1);
  split->setSizes({210, 610});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(split, 1);
}

void HelpWindow::FillContents() {
  contents_->clear();
  // Walks every block of the document. Blocks that are not headings have level 0 and are skipped,
  // and so are headings of level 3 and deeper.
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level < 1 || level > 2) continue;
    QString anchor;
    // Stops at the first fragment that carries an anchor name. A heading without one keeps an
    // empty anchor, and ShowTopic then scrolls to the top.
    for (auto it = block.begin(); !it.atEnd() && anchor.isEmpty(); ++it) {
      const QStringList names = it.fragment().charFormat().anchorNames();
      if (!names.isEmpty()) anchor = names.first();
    }
    auto* item = new QListWidgetItem(block.text().trimmed(), contents_);
    item->setData(kAnchorRole, anchor);
  }
}

void HelpWindow::ShowTopic(int row) {
  QListWidgetItem* item = contents_->item(row);
  // A row outside the list gives no item, and nothing changes.
  if (!item) return;
  // Also selects the row, so a call made from code keeps the list in step with what is shown.
  contents_->setCurrentRow(row);
  const QString anchor = item->data(kAnchorRole).toString();
  if (anchor.isEmpty()) {
    browser_->verticalScrollBar()->setValue(0);
  } else {
    browser_->scrollToAnchor(anchor);
  }
}

bool HelpWindow::Find(const QString& text) {
  if (text.isEmpty()) {
    status_->clear();
    return false;
  }
  // QTextBrowser::find searches forward from the current cursor, so repeated calls step from one
  // match to the next.
  bool found = browser_->find(text);
  if (!found) {
    // Go on from the top.
    QTextCursor top = browser_->textCursor();
    top.movePosition(QTextCursor::Start);
    browser_->setTextCursor(top);
    found = browser_->find(text);
  }
  // An empty label means a match was selected.
  status_->setText(found ? QString() : QStringLiteral("Not found"));
  return found;
}

QString HelpWindow::FindStatus() const { return status_->text(); }

void ShowHelp(QWidget* parent) {
  // One window serves all calls. The QPointer turns null once WA_DeleteOnClose has deleted a
  // closed window, so the next call builds a fresh one.
  static QPointer<HelpWindow> window;
  // A call with a different parent closes the old window, which deletes it, and makes a new one
  // under the new parent.
  if (!window || window->parentWidget() != parent) {
    if (window) window->close();
    window = new HelpWindow(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace kemvot

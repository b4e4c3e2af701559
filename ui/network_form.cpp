/*
 * Shows and edits a level-network adjustment held by a NetworkDialog model; the form keeps no
 * figures of its own and passes every edit back to the model. Redisplay cascades: ShowBooks
 * refills the book list and then calls ShowPoints, which rebuilds the points table and then calls
 * ShowResult to fill the computed columns and the lines table. The filling_ flag is raised while
 * the tables are filled by code, so PointEdited ignores the cellChanged signals that filling
 * raises. Adjust copies the weighting and sigma controls into the model before it runs, and export
 * and print refuse until the model holds a result.
 */
#include "ui/network_form.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/cell.h"
#include "io/replace_file.h"
#include "print/line_printing.h"
#include "ui/message_box.h"

namespace kemvot {

namespace {

// Column indices of tblPoints_, in the order of its headings.
enum PointColumn { kPointName, kPointHeldAt, kPointElevation, kPointSd };

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A read-only cell (ItemIsEditable is left out). Numbers are right-aligned; callers pass false for
// names.
QTableWidgetItem* Fixed(const std::string& text, bool number = true) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The table starts with no rows, takes one column per heading, and stretches the columns across
// its width.
QTableWidget* Table(QWidget* parent, const char* name, const QStringList& headings) {
  auto* t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setHorizontalHeaderLabels(headings);
  t->verticalHeader()->hide();
  // Rows as tight as the book's lines: more of a large network in view.
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  return t;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(QString::fromLatin1(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  // With auto-default off, Enter fires only the button made default (Adjust), not whichever button
  // has the focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfrmNetwork::TfrmNetwork(NetworkDialog& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmNetwork"));
  setWindowTitle(QStringLiteral("Adjust Level Network"));
  resize(760, 640);

  // The book list is capped at 64 pixels, leaving most of the height to the two tables.
  lstBooks_ = new QListWidget(this);
  lstBooks_->setObjectName(QStringLiteral("lstBooks"));
  lstBooks_->setMaximumHeight(64);
  auto* btnAdd = Button(this, "btnAdd", "A&dd...");
  auto* btnRemove = Button(this, "btnRemove", "&Remove");
  lblLeftOut_ = new QLabel(this);
  lblLeftOut_->setObjectName(QStringLiteral("lblLeftOut"));
  lblLeftOut_->setWordWrap(true);

  tblPoints_ = Table(this, "tblPoints", {"Point (hold)", "Held at", "Elevation", "SD"});
  tblLines_ = Table(this, "tblLines", {"From", "To", "Observed", "Adjusted", "Residual", "Std. residual"});
  lblFit_ = new QLabel(this);
  lblFit_->setObjectName(QStringLiteral("lblFit"));
  lblVerdict_ = new QLabel(this);
  lblVerdict_->setObjectName(QStringLiteral("lblVerdict"));
  lblVerdict_->setWordWrap(true);

  cbWeight_ = new QComboBox(this);
  cbWeight_->setObjectName(QStringLiteral("cbWeight"));
  // The order of these items must match kWeighting in btnAdjustClick, which maps the current index
  // to a weighting.
  cbWeight_->addItems({QStringLiteral("By distance, else by set-ups"), QStringLiteral("By distance"),
                       QStringLiteral("By set-ups")});
  edSigma_ = new QLineEdit(this);
  edSigma_->setObjectName(QStringLiteral("edSigma"));
  // The placeholder shows when the box is empty; the text is handed to the model unparsed.
  edSigma_->setPlaceholderText(QStringLiteral("c/3 of the order"));
  edSigma_->setMinimumWidth(140);
  auto* btnAdjust = Button(this, "btnAdjust", "&Adjust");
  btnAdjust->setDefault(true);
  auto* btnExport = Button(this, "btnExport", "&Export CSV...");
  auto* btnPrint = Button(this, "btnPrint", "&Print...");
  auto* btnClose = Button(this, "btnClose", "Close");

  auto* books = new QGridLayout;
  books->addWidget(new QLabel(QStringLiteral("Books"), this), 0, 0);
  books->addWidget(lstBooks_, 1, 0, 2, 1);
  books->addWidget(btnAdd, 1, 1);
  books->addWidget(btnRemove, 2, 1, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAdjust);
  buttons->addStretch();
  buttons->addWidget(btnExport);
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnClose);
  auto* weights = new QHBoxLayout;
  weights->addWidget(new QLabel(QStringLiteral("Weigh the lines"), this));
  weights->addWidget(cbWeight_);
  weights->addSpacing(20);
  weights->addWidget(new QLabel(QStringLiteral("A priori sigma"), this));
  weights->addWidget(edSigma_);
  weights->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(books);
  layout->addWidget(lblLeftOut_);
  layout->addWidget(
      new QLabel(QStringLiteral("Points: check a point to hold it at the elevation typed"), this));
  layout->addWidget(tblPoints_, 2);
  layout->addWidget(new QLabel(QStringLiteral("Lines"), this));
  layout->addWidget(tblLines_, 3);
  layout->addLayout(weights);
  layout->addWidget(lblFit_);
  layout->addWidget(lblVerdict_);
  layout->addLayout(buttons);

  connect(btnAdd, &QPushButton::clicked, this, &TfrmNetwork::btnAddClick);
  connect(btnRemove, &QPushButton::clicked, this, &TfrmNetwork::btnRemoveClick);
  connect(btnAdjust, &QPushButton::clicked, this, &TfrmNetwork::btnAdjustClick);
  connect(btnExport, &QPushButton::clicked, this, &TfrmNetwork::btnExportClick);
  connect(btnPrint, &QPushButton::clicked, this, &TfrmNetwork::btnPrintClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  // cellChanged also fires for cells set by code, hence the filling_ guard in PointEdited.
  connect(tblPoints_, &QTableWidget::cellChanged, this, &TfrmNetwork::PointEdited);
  // The first fill comes straight from the model as constructed.
  ShowBooks();
}

// Each book reads as its name and line count, for example "run1.VOT  (12 lines)". The left-out
// messages are joined one per line, and their label is hidden when there are none.
void TfrmNetwork::ShowBooks() {
  lstBooks_->clear();
  for (const NetworkBook& b : model_.Books())
    lstBooks_->addItem(Q(b.name + "  (" + std::to_string(b.lines.size()) + " lines)"));
  QStringList leftOut;
  for (const std::string& m : model_.LeftOut()) leftOut << Q(m);
  lblLeftOut_->setText(leftOut.join(u'\n'));
  lblLeftOut_->setVisible(!leftOut.isEmpty());
  ShowPoints();
}

void TfrmNetwork::ShowPoints() {
  // Raised before any setItem, so the cellChanged signals caused by the rebuild are not taken as
  // user edits.
  filling_ = true;
  const auto& points = model_.Points();
  tblPoints_->setRowCount(static_cast<int>(points.size()));
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const NetworkDialog::Point& p = points[static_cast<std::size_t>(i)];
    auto* name = new QTableWidgetItem(Q(p.name));
    // The name cell cannot be typed in; its check box is the hold toggle.
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    name->setCheckState(p.held ? Qt::Checked : Qt::Unchecked);
    tblPoints_->setItem(i, kPointName, name);
    // Keeps default flags, so the held-at elevation can be typed.
    auto* heldAt = new QTableWidgetItem(Q(p.elevation));
    heldAt->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tblPoints_->setItem(i, kPointHeldAt, heldAt);
    // Blank placeholders, so ShowResult can call item() on these cells without a null.
    tblPoints_->setItem(i, kPointElevation, Fixed(""));
    tblPoints_->setItem(i, kPointSd, Fixed(""));
  }
  filling_ = false;
  ShowResult();
}

// Fills the elevation and SD columns by row index. A row beyond the result's point count, or every
// row when there is no result, is blanked. The lines table is rebuilt on every call and shrinks to
// zero rows without a result.
void TfrmNetwork::ShowResult() {
  filling_ = true;
  const std::optional<NetworkAdjustment>& result = model_.Result();
  const int points = tblPoints_->rowCount();
  for (int i = 0; i < points; ++i) {
    const bool known = result && i < static_cast<int>(result->points.size());
    tblPoints_->item(i, kPointElevation)
        ->setText(known ? Q(result->points[static_cast<std::size_t>(i)].elevation) : QString());
    tblPoints_->item(i, kPointSd)
        ->setText(known ? Q(result->points[static_cast<std::size_t>(i)].sd) : QString());
  }
  // Cleared before the lines table is filled; that table's signals are not connected here.
  filling_ = false;
  tblLines_->setRowCount(result ? static_cast<int>(result->lines.size()) : 0);
  const Rgb error = LooksOf(kMark).colour;
  // Columns 0 and 1 are names; columns 2 to 5 are right-aligned numbers. The standardized residual
  // of a suspect line takes kMark's colour.
  for (int i = 0; result && i < static_cast<int>(result->lines.size()); ++i) {
    const NetworkLineRow& l = result->lines[static_cast<std::size_t>(i)];
    const std::string texts[] = {l.from, l.to, l.observed, l.adjusted, l.residual, l.standardized};
    for (int c = 0; c < 6; ++c) {
      QTableWidgetItem* item = Fixed(texts[c], c >= 2);
      if (l.suspect && c == 5) item->setForeground(QColor(error.r, error.g, error.b));
      tblLines_->setItem(i, c, item);
    }
  }
  lblFit_->setText(Q(model_.FitText()));
  lblVerdict_->setText(Q(model_.Verdict()));
}

// A change to the check box sets or clears the hold; an edit to the held-at text passes it
// trimmed. The other columns are read-only, and the result display is refreshed after either edit.
void TfrmNetwork::PointEdited(int row, int column) {
  if (filling_) return;
  if (column == kPointName) model_.SetHeld(row, tblPoints_->item(row, column)->checkState() == Qt::Checked);
  if (column == kPointHeldAt)
    model_.SetElevation(row, tblPoints_->item(row, column)->text().trimmed().toStdString());
  ShowResult();
}

void TfrmNetwork::btnAddClick() {
  const std::optional<QString> path = MessageBox::OpenDataFile(this);
  if (!path) return;
  std::string error;
  if (!model_.AddFile(path->toStdString(), error)) {
    MessageBox::Show(this, MessageBox::Kind::Error, Q(error));
    return;
  }
  ShowBooks();
}

void TfrmNetwork::btnRemoveClick() {
  // currentRow is -1 with nothing selected; the model's CanRemove decides whether a row may go.
  const int row = lstBooks_->currentRow();
  if (!model_.CanRemove(row)) return;
  model_.Remove(row);
  ShowBooks();
}

void TfrmNetwork::btnAdjustClick() {
  static constexpr NetworkWeighting kWeighting[] = {NetworkWeighting::kAuto, NetworkWeighting::kDistance,
                                                    NetworkWeighting::kSetups};
  // Index 0 picks kAuto, 1 picks kDistance and 2 picks kSetups, matching the combo's items.
  model_.weighting = kWeighting[cbWeight_->currentIndex()];
  model_.sigma = edSigma_->text().toStdString();
  std::string error;
  // On failure the error is shown, and the result display is still refreshed from whatever the
  // model now holds.
  if (!model_.Adjust(error)) MessageBox::Show(this, MessageBox::Kind::Error, Q(error));
  ShowResult();
}

void TfrmNetwork::btnExportClick() {
  if (!model_.Result()) {
    MessageBox::Show(this, MessageBox::Kind::Error, QStringLiteral("Adjust the network before exporting it"));
    return;
  }
  std::optional<QString> path = MessageBox::SaveFile(
      this, QStringLiteral("Export CSV"), QStringLiteral("CSV files (*.csv)"), QStringLiteral("network.csv"));
  if (!path) return;
  // .csv is added only when the name has no suffix: "net" becomes "net.csv", while "net.txt" is
  // kept as typed.
  if (QFileInfo(*path).suffix().isEmpty()) *path += QStringLiteral(".csv");
  if (!ReplaceFileContents(path->toStdString(), model_.CsvText()))
    MessageBox::Show(this, MessageBox::Kind::Error, QStringLiteral("Can't write the file ") + *path);
}

void TfrmNetwork::btnPrintClick() {
  if (!model_.Result()) {
    MessageBox::Show(this, MessageBox::Kind::Error, QStringLiteral("Adjust the network before printing it"));
    return;
  }
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  // A cancelled print dialog prints nothing. The document name is set only after the dialog is
  // accepted.
  if (dialog.exec() != QDialog::Accepted) return;
  printer.setDocName(QStringLiteral("Level Network"));
  if (!PaintLines(model_.ReportLines(), printer))
    MessageBox::Show(this, MessageBox::Kind::Error,
                     QStringLiteral("Can't print the network - the printer could not be started"));
}

// An empty file name shows as "this book"; otherwise only the file's own name is used, so
// "/data/run1.VOT" shows as "run1.VOT". The model and form live on the stack for the length of the
// modal exec.
void RunNetworkDialog(const FieldBook& book, const std::string& fileName, QWidget* parent) {
  NetworkDialog model(
      book, fileName.empty() ? std::string("this book") : QFileInfo(Q(fileName)).fileName().toStdString());
  TfrmNetwork form(model, parent);
  form.exec();
}

}  // namespace kemvot

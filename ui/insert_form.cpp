/*
 * Wraps an InsertDialog model in a small modal dialog with one line edit. Enter in the edit is
 * caught by the event filter, and the Insert button also hands the trimmed text to the model
 * through its edData field and edDataKeyPress. Any text other than empty or "0" is first tested
 * with ValueOf, so a bad number shows the conversion's error and never reaches the model. Run
 * clears both the edit and the model before each session, and Finished accepts the dialog and ends
 * it.
 */
#include "ui/insert_form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <exception>

#include "core/field_book.h"
#include "core/number_text.h"
#include "ui/message_box.h"

namespace kemvot {

TfrmInsertRows::TfrmInsertRows(InsertDialog& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmInsertRows"));
  setWindowTitle(QStringLiteral("Data Insertion"));
  // Only the title and the close button appear; there is no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setMinimumSize(254, 106);

  auto* label = new QLabel(QStringLiteral("Wire value will be inserted after highlighted wire"), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setWordWrap(true);
  edData_ = new QLineEdit(this);
  edData_->setObjectName(QStringLiteral("edData"));
  // The filter sees Enter before the line edit does; see eventFilter.
  edData_->installEventFilter(this);
  auto* OKBtn = new QPushButton(QStringLiteral("&Insert"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  auto* btnFinished = new QPushButton(QStringLiteral("&Finished"), this);
  btnFinished->setObjectName(QStringLiteral("btnFinished"));
  // Enter belongs to edData: it inserts and the dialog stays open.
  for (QPushButton* b : {OKBtn, btnFinished}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(btnFinished);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(edData_);
  layout->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, &TfrmInsertRows::OKBtnClick);
  connect(btnFinished, &QPushButton::clicked, this, &TfrmInsertRows::accept);
}

void TfrmInsertRows::Run() {
  edData_->clear();
  model_.edData.clear();
  adjustSize();
  // With no primary screen the dialog keeps its current position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  edData_->setFocus();
  // Blocks until Finished or the close button ends the dialog.
  exec();
}

bool TfrmInsertRows::edDataKeyPress() {
  // The model works on its own edData copy, so the text is stored there before any check.
  model_.edData = edData_->text().trimmed().toStdString();
  // A text that is no number is refused with the conversion's own message;
  // empty and "0" insert nothing, as the model has it.
  if (!model_.edData.empty() && model_.edData != "0") {
    try {
      (void)ValueOf(model_.edData);
    } catch (const std::exception& e) {
      MessageBox::Show(this, MessageBox::Kind::Error, QString::fromLocal8Bit(e.what()));
      edData_->selectAll();
      return false;
    }
  }
  // The model does the insertion. The text is left selected so the next reading is typed over it.
  model_.edDataKeyPress(kEnterKey);
  edData_->selectAll();
  return true;
}

void TfrmInsertRows::OKBtnClick() {
  if (!edDataKeyPress()) return;
  // Unlike Enter, a successful Insert click empties both the field and the model's copy, then
  // returns the focus to the field.
  model_.edData.clear();
  edData_->clear();
  edData_->setFocus();
}

bool TfrmInsertRows::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edData_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      edDataKeyPress();
      // The key is consumed in both outcomes, so neither the edit nor the dialog reacts to it
      // further, and a refused number leaves the dialog open.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kemvot

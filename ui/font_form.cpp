/*
 * Wraps a FontDialog model, which it owns, in widgets. Run hands the current custom font to
 * model_.Show, shows the model's name and size through Pull, centres the dialog and runs it
 * modally; OK yields model_.OK(), and any other close yields nothing. The "&Adjust Font" button
 * opens a font chooser through MessageBox, seeded by FontDialog::ForSystemDialog; a chosen font
 * goes to model_.FontChosen and the labels are refreshed.
 */
#include "ui/font_form.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/message_box.h"

namespace kemvot {

TFontDlg::TFontDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FontDlg"));
  setWindowTitle(QStringLiteral("Adjust Font Size"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* Label2 = new QLabel(QStringLiteral("Font Type:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  lblFontName_ = new QLabel(this);
  lblFontName_->setObjectName(QStringLiteral("lblFontName"));
  auto* Label3 = new QLabel(QStringLiteral("Font Size:"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  lblFontSize_ = new QLabel(this);
  lblFontSize_->setObjectName(QStringLiteral("lblFontSize"));
  auto* Button1 = new QPushButton(QStringLiteral("&Adjust Font"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  auto* btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  auto* CancelBtn = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

  auto* grid = new QGridLayout;
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(lblFontName_, 0, 1);
  grid->addWidget(Label3, 1, 0);
  grid->addWidget(lblFontSize_, 1, 1);
  // The value column stays at least 160 pixels wide, so a short font name does not make the dialog
  // narrow.
  grid->setColumnMinimumWidth(1, 160);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // The dialog's size follows the layout's size hint and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Button1, &QPushButton::clicked, this, &TFontDlg::Button1Click);
  connect(btnOK, &QPushButton::clicked, this, &TFontDlg::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &TFontDlg::reject);
}

std::optional<FontDialog::Choice> TFontDlg::Run(int customFontSize, const std::string& customFontName,
                                                int displayFontSize) {
  // Kept for Button1Click, which needs it to seed the font chooser.
  displayFontSize_ = displayFontSize;
  model_.Show(customFontSize, customFontName);
  Pull();
  // Sized before centring, so rect() already has the size the labels need.
  adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  if (exec() != QDialog::Accepted) return std::nullopt;
  return model_.OK();
}

void TFontDlg::Button1Click() {
  const FontDialog::Preset preset = FontDialog::ForSystemDialog(displayFontSize_, model_.lblFontName);
  QFont font(QString::fromStdString(preset.name));
  font.setPointSize(preset.size);
  if (const std::optional<QFont> chosen = MessageBox::ChooseFont(this, font)) {
    // A font sized in pixels reports -1 points, and the preset's size is used instead.
    const int size = chosen->pointSize() > 0 ? chosen->pointSize() : preset.size;
    model_.FontChosen(chosen->family().toStdString(), size);
    Pull();
  }
}

void TFontDlg::Pull() {
  lblFontName_->setText(QString::fromStdString(model_.lblFontName));
  lblFontSize_->setText(QString::fromStdString(model_.lblFontSize));
}

}  // namespace kemvot

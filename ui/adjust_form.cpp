/*
 * Builds a modal dialog over an AdjustDialog model, with a two-choice adjustment type, an ending
 * elevation and a total distance. Pull copies the model's texts, its choice and the distance
 * field's visible and enabled flags into the widgets, and Push copies the two edits' texts back.
 * Each call into the model has a Push before it, so the model sees what was typed, and a Pull
 * after it, so the widgets show what the model decided. Run lets the model prepare with FormShow
 * before the first Pull. The dialog closes accepted only when the model's btnAdjustClick returns
 * true.
 */
#include "ui/adjust_form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace kemvot {

// The model is held by reference, so the caller must keep it alive as long as the dialog.
TfrmAdjust::TfrmAdjust(AdjustDialog& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmAdjust"));
  setWindowTitle(QStringLiteral("Adjust Level Run"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // The fixed size means the layout below cannot enlarge the dialog.
  setFixedSize(322, 291);

  auto* box = new QGroupBox(QStringLiteral("Adjustment Type"), this);
  box->setObjectName(QStringLiteral("rgAdjust"));
  // The ids 0 and 1 given in the loop are the values of model_.rgAdjust, which lets Pull find the
  // button to check with button(id).
  rgAdjust_ = new QButtonGroup(box);
  auto* boxLayout = new QVBoxLayout(box);
  const QString items[] = {QStringLiteral("Adjust by Total Distance"),
                           QStringLiteral("Adjust by # Turning Points")};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(items[i], box);
    b->setObjectName(QStringLiteral("rgAdjust_%1").arg(i));
    rgAdjust_->addButton(b, i);
    boxLayout->addWidget(b);
  }

  auto* lblElev = new QLabel(QStringLiteral("Ending Elevation"), this);
  lblElev->setObjectName(QStringLiteral("lblElev"));
  edEndElevation_ = new QLineEdit(this);
  edEndElevation_->setObjectName(QStringLiteral("edEndElevation"));
  lblTotDistance_ = new QLabel(QStringLiteral("Total Distance"), this);
  lblTotDistance_->setObjectName(QStringLiteral("lblTotDistance"));
  edTotDistance_ = new QLineEdit(this);
  edTotDistance_->setObjectName(QStringLiteral("edTotDistance"));

  auto* btnAdjust = new QPushButton(QStringLiteral("&Adjust Level Run"), this);
  btnAdjust->setObjectName(QStringLiteral("btnAdjust"));
  btnAdjust->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  auto* btnCancel =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  // Without auto-default, tabbing to Cancel does not make it the default, so the Adjust button
  // keeps the default role.
  btnCancel->setAutoDefault(false);
  // Enter in either edit adjusts.
  btnAdjust->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(lblElev, 0, 0);
  grid->addWidget(edEndElevation_, 0, 1);
  grid->addWidget(lblTotDistance_, 1, 0);
  grid->addWidget(edTotDistance_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnAdjust);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  setTabOrder(box, edEndElevation_);
  setTabOrder(edEndElevation_, edTotDistance_);
  setTabOrder(edTotDistance_, btnAdjust);
  setTabOrder(btnAdjust, btnCancel);

  // Push comes first so typed text survives the Pull that rewrites the edits; rgAdjustClick may
  // change whether the distance field is shown or enabled, and Pull applies that.
  connect(rgAdjust_, &QButtonGroup::idClicked, this, [this](int id) {
    Push();
    model_.rgAdjust = id;
    model_.rgAdjustClick();
    Pull();
  });
  connect(btnAdjust, &QPushButton::clicked, this, &TfrmAdjust::btnAdjustClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmAdjust::reject);
}

// The dialog's right edge sits 5 pixels from the screen's right edge: on a 1920-pixel screen, x is
// 1920 - 322 - 5 = 1593. Without a primary screen, Qt's own position is kept.
void TfrmAdjust::Run(int mainWindowTop) {
  model_.FormShow();
  Pull();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().width() - width() - 5, mainWindowTop + 200);
  edEndElevation_->setFocus();
  exec();
}

void TfrmAdjust::Pull() {
  // An id with no button leaves the current check as it is.
  if (QAbstractButton* b = rgAdjust_->button(model_.rgAdjust)) b->setChecked(true);
  edEndElevation_->setText(QString::fromStdString(model_.edEndElevation));
  edTotDistance_->setText(QString::fromStdString(model_.edTotDistance));
  lblTotDistance_->setVisible(model_.totalDistanceVisible);
  edTotDistance_->setVisible(model_.totalDistanceVisible);
  edTotDistance_->setEnabled(model_.totalDistanceEnabled);
}

void TfrmAdjust::Push() {
  model_.edEndElevation = edEndElevation_->text().toStdString();
  model_.edTotDistance = edTotDistance_->text().toStdString();
}

// A refused adjustment keeps the dialog open, and Pull shows any text the model changed.
void TfrmAdjust::btnAdjustClick() {
  Push();
  if (model_.btnAdjustClick())
    accept();
  else
    Pull();
}

}  // namespace kemvot

/*
 * Builds the leveling parameters dialog as widgets over a ParamsDialog model and keeps the two in
 * step. A button or radio click follows one order: Push copies the twelve typed texts into the
 * model, the model's handler runs, then Pull writes the model's texts, labels, radio choices and
 * enabled states back onto the widgets. When OK is refused or the defaults are not written, the
 * focus goes to the control the model names in Focus, found through the controls_ map. Run lets
 * the model prepare its state before the dialog is shown.
 */
#include "ui/params_form.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "io/integer_text.h"

namespace kemvot {

namespace {
// A maxLength of zero or less leaves Qt's own limit in place; fields of 25 or more characters get
// a wider minimum width (180 against 90), so edDecimals, made with 0, is narrow and has no cap.
QLineEdit* Edit(QWidget* parent, const char* name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  if (maxLength > 0) e->setMaxLength(maxLength);
  e->setMinimumWidth(maxLength >= 25 ? 180 : 90);
  return e;
}

// The label starts empty; Pull fills it from the model, so its wording comes only from the model.
QLabel* Label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// The box comes back through `box` for the layout and the focus map. Each button's id in the group
// is its index in `items`; these ids are what SetChecked compares with the model's choice and what
// the Select methods receive. A button's object name is the group's name, "_" and its index, e.g.
// "rgOrder_3" for Custom.
QButtonGroup* Group(QWidget* parent, QGroupBox*& box, const char* name, const QString& caption,
                    const QStringList& items) {
  box = new QGroupBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* group = new QButtonGroup(box);
  group->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], box);
    b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
    group->addButton(b, i);
    layout->addWidget(b);
  }
  return group;
}

// An exclusive group will not let its checked button be unchecked, so exclusivity is lifted while
// every button is set; an index matching no id leaves all of them unchecked.
void SetChecked(QButtonGroup* group, int index) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == index);
  group->setExclusive(true);
}

// Writing only a changed text keeps the cursor and undo history of every field whose text the
// model left as it was.
void SetText(QLineEdit* e, const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (e->text() != t) e->setText(t);
}
}  // namespace

TfrmParams::TfrmParams(ParamsDialog& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmParams"));
  setWindowTitle(QStringLiteral("Leveling Parameters"));
  setModal(true);

  edFileName_ = Edit(this, "edFileName", 8);
  edProject_ = Edit(this, "edProject", 25);
  edFieldBook_ = Edit(this, "edFieldBook", 25);
  edPages_ = Edit(this, "edPages", 25);
  edFieldDt_ = Edit(this, "edFieldDt", 25);
  edCrew_ = Edit(this, "edCrew", 25);
  edStartElev_ = Edit(this, "edStartElev", 8);
  edDecimals_ = Edit(this, "edDecimals", 0);
  edMaxDist_ = Edit(this, "edMaxDist", 8);
  edMaxCenter_ = Edit(this, "edMaxCenter", 8);
  edBSFSTol_ = Edit(this, "edBSFSTol", 8);
  edAvgDistance_ = Edit(this, "edAvgDistance", 8);
  lblStartElev_ = Label(this, "lblStartElev");
  lblDistance_ = Label(this, "lblDistance");
  lblCenter_ = Label(this, "lblCenter");
  lblBSFS_ = Label(this, "lblBSFS");
  lblBSFSDist_ = Label(this, "lblBSFSDist");

  // Only the level method's box is kept as a member, since Pull enables and disables it; the other
  // boxes are needed only for the layout and the focus map.
  QGroupBox *measureBox, *typeBox, *orderBox;
  rgMeasure_ = Group(this, measureBox, "rgMeasure", QStringLiteral("Measurement Type"),
                     {QStringLiteral("English"), QStringLiteral("Metric")});
  rgType_ = Group(this, typeBox, "rgType", QStringLiteral("Vertical Datum"),
                  {QStringLiteral("NGVD29"), QStringLiteral("NAVD88")});
  rgOrder_ = Group(this, orderBox, "rgOrder", QStringLiteral("Order"),
                   {QStringLiteral("1st order"), QStringLiteral("2nd order"), QStringLiteral("3rd order"),
                    QStringLiteral("Custom")});
  rgLevelMethod_ = Group(this, rgLevelMethodBox_, "rgLevelMethod", QStringLiteral("Leveling Method"),
                         {QStringLiteral("single-wire"), QStringLiteral("three-wire")});

  // Each control the model can name in Focus, beside the widget that takes the focus; for a radio
  // group that is its box.
  controls_ = {{ParamsControl::edFileName, edFileName_},   {ParamsControl::edProject, edProject_},
               {ParamsControl::edFieldBook, edFieldBook_}, {ParamsControl::edPages, edPages_},
               {ParamsControl::edFieldDt, edFieldDt_},     {ParamsControl::edCrew, edCrew_},
               {ParamsControl::edStartElev, edStartElev_}, {ParamsControl::edDecimals, edDecimals_},
               {ParamsControl::edMaxDist, edMaxDist_},     {ParamsControl::edMaxCenter, edMaxCenter_},
               {ParamsControl::edBSFSTol, edBSFSTol_},     {ParamsControl::edAvgDistance, edAvgDistance_},
               {ParamsControl::rgMeasure, measureBox},     {ParamsControl::rgType, typeBox},
               {ParamsControl::rgOrder, orderBox},         {ParamsControl::rgLevelMethod, rgLevelMethodBox_}};

  auto* names = new QFormLayout;
  names->addRow(QStringLiteral("Name of Run (8 character max)"), edFileName_);
  names->addRow(QStringLiteral("Project #:"), edProject_);
  names->addRow(QStringLiteral("Field Book:"), edFieldBook_);
  names->addRow(QStringLiteral("Pages:"), edPages_);
  names->addRow(QStringLiteral("Field Date:"), edFieldDt_);
  names->addRow(QStringLiteral("Crew:"), edCrew_);
  names->addRow(lblStartElev_, edStartElev_);
  names->addRow(QStringLiteral("# Decimals of precision (1-5)"), edDecimals_);

  auto* tolerances = new QFormLayout;
  tolerances->addRow(lblDistance_, edMaxDist_);
  tolerances->addRow(lblCenter_, edMaxCenter_);
  tolerances->addRow(lblBSFS_, edBSFSTol_);
  tolerances->addRow(lblBSFSDist_, edAvgDistance_);

  auto* groups = new QHBoxLayout;
  for (QGroupBox* b : {measureBox, typeBox, orderBox, rgLevelMethodBox_}) groups->addWidget(b);

  auto* btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  auto* btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  auto* btnDefaults = new QPushButton(QStringLiteral("Set as permanent defaults"), this);
  btnDefaults->setObjectName(QStringLiteral("btnDefaults"));
  // Enter is OK, whichever field has the focus: the defaults are stored only on purpose.
  for (QPushButton* b : {btnDefaults, btnCancel}) b->setAutoDefault(false);
  btnOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDefaults);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* columns = new QHBoxLayout;
  columns->addLayout(names);
  columns->addLayout(tolerances);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  // Tab goes along the row of buttons from the left, as it is seen.
  setTabOrder(btnDefaults, btnOK);
  setTabOrder(btnOK, btnCancel);

  connect(btnOK, &QPushButton::clicked, this, &TfrmParams::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmParams::reject);
  connect(btnDefaults, &QPushButton::clicked, this, &TfrmParams::btnDefaultsClick);
  // The lambda passes its group along, so one handler serves all four groups.
  for (QButtonGroup* g : {rgMeasure_, rgType_, rgOrder_, rgLevelMethod_})
    connect(g, &QButtonGroup::idClicked, this, [this, g](int id) { SelectionClicked(g, id); });
  // The decimals text reaches the model as soon as the field is left, not only at OK; Push runs
  // first so the model sees what was typed.
  connect(edDecimals_, &QLineEdit::editingFinished, this, [this] {
    Push();
    // A text that is no whole number is refused at OK; leaving the field stays quiet.
    int decimals = 0;
    if (TryIntegerOf(model_.edDecimals, decimals)) model_.edDecimalsExit();
  });
  // Fills the widgets once so the dialog is not blank; Run pulls again after the model's show and
  // activate steps.
  Pull();
}

// FormShow and FormActivate run before Pull, so the widgets show what those steps set, and the
// focus is placed before exec blocks until the dialog closes.
bool TfrmParams::Run() {
  model_.FormShow();
  model_.FormActivate();
  Pull();
  FocusOn(model_.Focus);
  return exec() == QDialog::Accepted;
}

// Built on each call from addresses into model_, in the order of the dialog's fields.
std::array<std::pair<QLineEdit*, std::string*>, 12> TfrmParams::Fields() {
  return {{{edFileName_, &model_.edFileName},
           {edProject_, &model_.edProject},
           {edFieldBook_, &model_.edFieldBook},
           {edPages_, &model_.edPages},
           {edFieldDt_, &model_.edFieldDt},
           {edCrew_, &model_.edCrew},
           {edStartElev_, &model_.edStartElev},
           {edDecimals_, &model_.edDecimals},
           {edMaxDist_, &model_.edMaxDist},
           {edMaxCenter_, &model_.edMaxCenter},
           {edBSFSTol_, &model_.edBSFSTol},
           {edAvgDistance_, &model_.edAvgDistance}}};
}

// Labels are always rewritten; texts only where they differ.
void TfrmParams::Pull() {
  for (const auto& [edit, text] : Fields()) SetText(edit, *text);
  lblStartElev_->setText(QString::fromStdString(model_.lblStartElev));
  lblDistance_->setText(QString::fromStdString(model_.lblDistance));
  lblCenter_->setText(QString::fromStdString(model_.lblCenter));
  lblBSFS_->setText(QString::fromStdString(model_.lblBSFS));
  lblBSFSDist_->setText(QString::fromStdString(model_.lblBSFSDist));
  SetChecked(rgMeasure_, model_.rgMeasure());
  SetChecked(rgType_, model_.rgType());
  SetChecked(rgOrder_, model_.rgOrder());
  SetChecked(rgLevelMethod_, model_.rgLevelMethod());
  edFileName_->setEnabled(model_.edFileNameEnabled);
  rgLevelMethodBox_->setEnabled(model_.rgLevelMethodEnabled);
  edMaxDist_->setEnabled(model_.edMaxDistEnabled);
  edMaxCenter_->setEnabled(model_.edMaxCenterEnabled);
  edBSFSTol_->setEnabled(model_.edBSFSTolEnabled);
  edAvgDistance_->setEnabled(model_.edAvgDistanceEnabled);
}

// Every one of the model's twelve texts is overwritten, so a text the model changed must be pulled
// onto its widget before the next Push.
void TfrmParams::Push() {
  for (const auto& [edit, text] : Fields()) *text = edit->text().toStdString();
}

// A control with no entry in the map leaves the focus where it is.
void TfrmParams::FocusOn(ParamsControl control) {
  auto it = controls_.find(control);
  if (it != controls_.end()) it->second->setFocus();
}

// Only the four groups are connected, so any group but the first three is the level method's.
void TfrmParams::SelectionClicked(QButtonGroup* group, int index) {
  Push();
  if (group == rgMeasure_)
    model_.SelectMeasure(index);
  else if (group == rgType_)
    model_.SelectType(index);
  else if (group == rgOrder_)
    model_.SelectOrder(index);
  else
    model_.SelectLevelMethod(index);
  Pull();
}

// The dialog closes only when the model accepts; otherwise Pull shows what the model changed and
// the focus goes to the control it names.
void TfrmParams::btnOKClick() {
  Push();
  if (model_.btnOKClick()) {
    QDialog::accept();
    return;
  }
  Pull();
  FocusOn(model_.Focus);
}

// The dialog stays open either way; the focus moves only when the defaults were not written.
void TfrmParams::btnDefaultsClick() {
  Push();
  const bool written = model_.btnDefaultsClick();
  Pull();
  if (!written) FocusOn(model_.Focus);
}

// Overridden so Cancel and Escape both reach the model's cancel handler, with the texts as typed,
// before the dialog closes.
void TfrmParams::reject() {
  Push();
  model_.btnCancelClick();
  Pull();
  QDialog::reject();
}

}  // namespace kemvot

/*
 * TfrmLevel is the main window. It owns the field book, the parameter, adjust and insert models,
 * the undo history and an optional recovery copy, and it builds the tool strip, menus, page view
 * and checks strip. Almost every menu item and button goes through RunCommand. RunCommand ends an
 * open cell edit, wraps the command in an undo step, turns exceptions into error boxes, and then
 * refreshes the undo captions, recovery copy, page, checks and printing state. The book calls back
 * into the window through its BookWindow methods for messages, captions, file choices and for
 * enabling commands by Command id. Closing the window saves its geometry and asks the book whether
 * it may close.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <exception>

#include "commands/data_file_commands.h"
#include "commands/entry_commands.h"
#include "commands/hold_split.h"
#include "commands/params_commands.h"
#include "commands/window_commands.h"
#include "splash/splash.h"
#include "ui/adjust_form.h"
#include "ui/cell_editor.h"
#include "ui/checks_strip.h"
#include "ui/fonts.h"
#include "ui/help/contact.h"
#include "ui/help/help_window.h"
#include "ui/message_box.h"
#include "ui/network_form.h"
#include "ui/page_view.h"
#include "ui/params_form.h"
#include "ui/printer_setup_form.h"
#include "ui/toolbar_icons.h"

namespace kemvot {

namespace {
// Converts through QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Top edge, in pixels, of every control on the entry strip.
constexpr int kStripTop = 2;
constexpr int kLblPageWidth = 90;
}  // namespace

// book_ receives the window itself as its BookWindow, so its callbacks come back to the methods
// below. Without a recovery folder there is no RecoveryCopy, and every later use either tests
// recovery_ or passes the raw pointer on.
TfrmLevel::TfrmLevel(MainWindowFiles files, QWidget* parent)
    : QMainWindow(parent),
      files_(std::move(files)),
      book_(*this),
      paramsModel_(book_, names_.FileName, ParamsDialogFiles{files_.settingsPath, {}}),
      adjustModel_(book_),
      insertModel_(book_),
      recovery_(files_.recoveryFolder.empty() ? nullptr
                                              : std::make_unique<RecoveryCopy>(files_.RecoveryFolders())) {
  setObjectName(QStringLiteral("frmLevel"));
  setWindowTitle(QStringLiteral("Kem Vot"));
  setMinimumSize(kMinWindowWidth, kMinWindowHeight);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("central"));
  setCentralWidget(central);
  pageArea_ = new QScrollArea(central);
  // The scroll area owns the page view and scrolls it when the page is zoomed larger than the
  // window.
  pnlBg_ = new PageView(book_);
  pageArea_->setWidget(pnlBg_);
  checks_ = new ChecksStrip(central);
  SetUpPageArea();
  BuildEntryStrip(central);
  BuildMenus();
  StatusBar1_ = new QLabel(this);
  StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar()->addWidget(StatusBar1_, 1);
  statusBar()->setSizeGripEnabled(true);

  // The two dialogs are built once here and reused on every run.
  frmParams_ = new TfrmParams(paramsModel_, this);
  frmAdjust_ = new TfrmAdjust(adjustModel_, this);
  InstallEditing();
  // Runs last, because it resizes and fills the strip, the menus and the page view created above.
  FormCreate();
}

// The editor goes first: hidden as its parents are destroyed, it would end
// its edit on a book already gone.
TfrmLevel::~TfrmLevel() { delete GenEdit_; }

void TfrmLevel::FormCreate() {
  // Screen size used when no primary screen is reported.
  int screenWidth = 1024, screenHeight = 768;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    screenWidth = screen->geometry().width();
    screenHeight = screen->geometry().height();
  }
  settings_ = ReadWindowSettings(files_.settingsPath, screenWidth, screenHeight);
  resize(settings_.Width, settings_.Height);
  move(settings_.Left, settings_.Top);

  // Turns the saved size choice into a point size and the Font menu item to check.
  const DisplayFontChoice font = ChooseDisplayFont(settings_.FontSize, settings_.CustomFontSize);
  CheckFontItem(font.checked);
  // The label headers are allocated before ShowStartUpState, which shows the book with them.
  book_.AllocLabelHeaders();
  ShowStartUpState(book_, names_);
  AdjustFontSize(font.size);
  ShowZoom(ParseZoom(settings_.Zoom));
  checks_->Refresh(book_);
  EnablePrinting();
}

void TfrmLevel::BuildEntryStrip(QWidget* central) {
  struct Tool {
    const char* name;
    const char* tip;
    Glyph glyph;
    void (TfrmLevel::*slot)();
  };
  // Each entry becomes a button placed right after the previous one, kButtonWidth apart, so with
  // seven buttons the next free x is 7 * kButtonWidth.
  const Tool tools[] = {
      {"sbNew", "New Level Run", Glyph::New, &TfrmLevel::NewRunClick},
      {"sbOpen", "Open Level Run", Glyph::Open, &TfrmLevel::OpenRunClick},
      {"sbSave", "Save Level Run", Glyph::Save, &TfrmLevel::SaveRun1Click},
      {"sbAdjust", "Adjust Level Run", Glyph::Adjust, &TfrmLevel::AdjustMenuItemClick},
      {"sbPrint", "Print Level Run", Glyph::Print, &TfrmLevel::PrintRun1Click},
      {"sbExit", "Exit", Glyph::Exit, &TfrmLevel::Exit1Click},
      {"sbHelp", "Help", Glyph::Help, &TfrmLevel::sbHelpClick},
  };
  int left = 0;
  for (const Tool& t : tools) {
    auto* b = new QToolButton(central);
    b->setObjectName(QString::fromLatin1(t.name));
    b->setToolTip(QString::fromLatin1(t.tip));
    b->setIcon(GlyphIcon(t.glyph));
    b->setAutoRaise(true);
    b->setGeometry(left, kStripTop, kButtonWidth, kButtonHeight);
    // Without focus the tool buttons never take the cursor away from editWire.
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, t.slot);
    // Kept by name so that Control can return sbSave, sbAdjust and sbPrint.
    toolbar_[t.name] = b;
    left += kButtonWidth;
  }

  lblThread_ = new QLabel(central);
  lblThread_->setObjectName(QStringLiteral("lblThread"));
  // The rest of the strip is placed from the right edge of the widget before it. For a widget at x
  // 100 and 63 wide, geometry().right() is 162.
  lblThread_->setGeometry(left + 8, kStripTop, 112, kButtonHeight);
  editWire_ = new QLineEdit(central);
  editWire_->setObjectName(QStringLiteral("editWire"));
  editWire_->setToolTip(
      QStringLiteral("This edit field allows you to enter a sequenced order of wire readings"));
  editWire_->setGeometry(lblThread_->geometry().right() + 2, kStripTop, 63, kButtonHeight);
  btnOk_ = new QPushButton(QStringLiteral("&OK"), central);
  btnOk_->setObjectName(QStringLiteral("btnOk"));
  btnOk_->setGeometry(editWire_->geometry().right() + 4, kStripTop, kButtonWidth, kButtonHeight);
  lblRun_ = new QLabel(central);
  lblRun_->setObjectName(QStringLiteral("lblRun"));
  lblRun_->setGeometry(btnOk_->geometry().right() + 1 + 15, kStripTop, 120, kButtonHeight);
  sbPrev_ = new QToolButton(central);
  sbPrev_->setObjectName(QStringLiteral("sbPrev"));
  sbPrev_->setToolTip(QStringLiteral("Previous page"));
  sbPrev_->setIcon(GlyphIcon(Glyph::Prev));
  // sbPrev, sbNext and lblPage start at fixed x positions, and resizeEvent later moves them with
  // the window's width.
  sbPrev_->setGeometry(730, kStripTop, kButtonWidth, kButtonHeight);
  sbNext_ = new QToolButton(central);
  sbNext_->setObjectName(QStringLiteral("sbNext"));
  sbNext_->setToolTip(QStringLiteral("Next page"));
  sbNext_->setIcon(GlyphIcon(Glyph::Next));
  sbNext_->setGeometry(757, kStripTop, kButtonWidth, kButtonHeight);
  for (QToolButton* b : {sbPrev_, sbNext_}) b->setFocusPolicy(Qt::NoFocus);
  lblPage_ = new QLabel(central);
  lblPage_->setObjectName(QStringLiteral("lblPage"));
  lblPage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblPage_->setGeometry(640, kStripTop, kLblPageWidth, kButtonHeight);

  connect(editWire_, &QLineEdit::returnPressed, this, &TfrmLevel::editWireEnter);
  connect(editWire_, &QLineEdit::textChanged, this,
          [this](const QString& text) { ShowWhole(editWire_, text); });
  connect(btnOk_, &QPushButton::clicked, this, &TfrmLevel::btnOkClick);
  connect(sbPrev_, &QToolButton::clicked, this, &TfrmLevel::sbPrevClick);
  connect(sbNext_, &QToolButton::clicked, this, &TfrmLevel::sbNextClick);
}

void TfrmLevel::BuildMenus() {
  // Returns the action so that callers can keep the ones EnableCommand and Action must reach in
  // actions_.
  auto add = [this](QMenu* menu, const char* name, const char* caption, void (TfrmLevel::*slot)()) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("FileMenu"));
  add(file, "NewRun", "&New Run", &TfrmLevel::NewRunClick);
  add(file, "OpenRun", "&Open Run...", &TfrmLevel::OpenRunClick);
  actions_[Command::SaveRun1] = add(file, "SaveRun1", "&Save Run", &TfrmLevel::SaveRun1Click);
  actions_[Command::SaveRunAs1] = add(file, "SaveRunAs1", "Save Run &As...", &TfrmLevel::SaveRunAs1Click);
  add(file, "PrinterSetup1", "&Printer Setup...", &TfrmLevel::PrinterSetup1Click);
  add(file, "PrintRun1", "&Print Level Run", &TfrmLevel::PrintRun1Click);
  add(file, "PrintPreview1", "Print Pre&view...", &TfrmLevel::PrintPreview1Click);
  add(file, "ExportPdf1", "E&xport PDF...", &TfrmLevel::ExportPdf1Click);
  add(file, "Exit1", "&Exit", &TfrmLevel::Exit1Click);

  EditMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
  EditMenu_->setObjectName(QStringLiteral("EditMenu"));
  // The Edit menu's own action is stored, so the whole menu is enabled or disabled as one command.
  actions_[Command::EditMenu] = EditMenu_->menuAction();
  Undo1_ = add(EditMenu_, "Undo1", "&Undo", &TfrmLevel::UndoClick);
  Redo1_ = add(EditMenu_, "Redo1", "&Redo", &TfrmLevel::RedoClick);
  EditMenu_->addSeparator();
  add(EditMenu_, "ModParams", "&Modify level params...", &TfrmLevel::ModParamsClick);
  add(EditMenu_, "InsertMode1", "&Insert wire readings... (INS)", &TfrmLevel::InsertMode1Click);
  add(EditMenu_, "Deletewirereading1", "&Delete wire reading (DEL)", &TfrmLevel::Deletewirereading1Click);

  BuildViewMenu();
  QMenu* font = menuBar()->addMenu(QStringLiteral("&Font"));
  font->setObjectName(QStringLiteral("Font1"));
  fontItems_[FontItem::Small] = add(font, "SmallFont1", "&Small Font", &TfrmLevel::SmallFont1Click);
  fontItems_[FontItem::Medium] = add(font, "MediumFont1", "&Medium Font", &TfrmLevel::MediumFont1Click);
  fontItems_[FontItem::Large] = add(font, "LargeFOnt1", "&Large Font", &TfrmLevel::LargeFont1Click);
  fontItems_[FontItem::Custom] = add(font, "CustomFont", "&Custom Font", &TfrmLevel::CustomFontClick);
  // CheckFontItem then leaves checked only the item it is given.
  for (auto& [item, action] : fontItems_) action->setCheckable(true);

  QMenu* adjust = menuBar()->addMenu(QStringLiteral("&Adjust"));
  adjust->setObjectName(QStringLiteral("AdjustMenu"));
  actions_[Command::AdjustMenuItem] =
      add(adjust, "AdjustMenuItem", "&Adjust Level Run", &TfrmLevel::AdjustMenuItemClick);
  actions_[Command::Beginanotherlevelrun1] =
      add(adjust, "Beginanotherlevelrun1", "&Start another Level Run (continuation)",
          &TfrmLevel::Beginanotherlevelrun1Click);
  actions_[Command::Holdturningpoint1] =
      add(adjust, "Holdturningpoint1", "&Hold turning point", &TfrmLevel::Holdturningpoint1Click);
  add(adjust, "AdjustNetwork1", "Adjust &Network...", &TfrmLevel::AdjustNetwork1Click);

  QMenu* about = menuBar()->addMenu(QStringLiteral("A&bout"));
  about->setObjectName(QStringLiteral("AboutMenu"));
  add(about, "AboutKEMSoftware1", "&KEM Software", &TfrmLevel::AboutKEMSoftware1Click);
  add(about, "ContactInformation1", "Contact Information", &TfrmLevel::ContactInformation1Click);

  // F1 runs Help wherever the focus is.
  auto* help = new QAction(this);
  help->setShortcut(QKeySequence(Qt::Key_F1));
  // WindowShortcut makes F1 work from any widget in this window, including the entry box and the
  // cell editor.
  help->setShortcutContext(Qt::WindowShortcut);
  connect(help, &QAction::triggered, this, &TfrmLevel::sbHelpClick);
  addAction(help);
}

void TfrmLevel::CheckFontItem(FontItem item) {
  for (auto& [i, action] : fontItems_) action->setChecked(i == item);
}

void TfrmLevel::AdjustFontSize(int size) {
  // The strip font is shrunk to fit the button height less 4 pixels, so the text stays inside the
  // controls.
  stripFont_ = FittedFont(DesignFont(QStringLiteral("Arial"), size), kButtonHeight - 4);
  btnOk_->setFont(stripFont_);
  // The labels and the entry box are refitted to their current text in the new font.
  for (QLabel* l : {lblThread_, lblRun_, lblPage_}) ShowWhole(l, l->text());
  ShowWhole(editWire_, editWire_->text());
  pnlBg_->SetDisplayFont(size, Q(settings_.CustomFontName));
  // An open cell editor is moved and resized to match its cell in the new font.
  if (GenEdit_) GenEdit_->FollowCell();
}

// The order matters. The edit closes first, so its value belongs to the book before the command
// sees it. Both catches swallow the error, so history_.End still closes any Begin. The refreshes
// run whether or not the command failed.
template <class F>
void TfrmLevel::RunCommand(F&& command, Keeps keeps, std::optional<StepKind> step) {
  // A command never runs under an open cell editor: the edit ends first.
  if (GenEdit_ && GenEdit_->IsOpen()) GenEdit_->GenEditOnExit();
  if (step) history_.Begin(*step);
  try {
    command();
  } catch (const std::exception& e) {
    MessageBox::Show(this, MessageBox::Kind::Error, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    MessageBox::Show(this, MessageBox::Kind::Error,
                     QStringLiteral("An unexpected error stopped the command."));
  }
  if (step) history_.End();
  // A book that matches its file (it was just saved, or nothing changed) is the saved point.
  if (!book_.Dirty) history_.MarkSaved();
  ShowUndoItems();
  // Only commands run with Keeps::kRecoveryCopy write the recovery copy here. Typing passes
  // recovery_ to EnterReading itself.
  if (keeps == Keeps::kRecoveryCopy) KeepRecoveryCopy(book_, recovery_.get(), names_.FileName);
  pnlBg_->update();
  checks_->Refresh(book_);
  EnablePrinting();
}

bool TfrmLevel::OfferRecovery() {
  // Without a recovery folder there is nothing to offer.
  if (!recovery_) return false;
  bool recovered = false;
  RunCommand([&] {
    recovered = RecoverAtStartUp(book_, names_, files_.RecoveryFolders(), recovery_.get());
    // Mirrors Clear(!book_.Dirty) after opening: a recovered book is not taken as matching any
    // saved file.
    if (recovered) history_.Clear(false);
  });
  return recovered;
}

// --- BookWindow ---

void TfrmLevel::ShowError(const std::string& text) {
  MessageBox::Show(this, MessageBox::Kind::Error, Q(text));
}

void TfrmLevel::ShowInformation(const std::string& text) {
  MessageBox::Show(this, MessageBox::Kind::Information, Q(text));
}

bool TfrmLevel::ConfirmYesNo(const std::string& text) {
  // Only Yes gives true; any other answer counts as no.
  return MessageBox::AskYesNo(this, Q(text)) == Answer::Yes;
}

Answer TfrmLevel::ConfirmYesNoCancel(const std::string& text) {
  return MessageBox::AskYesNoCancel(this, Q(text));
}

void TfrmLevel::SetStatus(const std::string& text) { StatusBar1_->setText(Q(text)); }

void TfrmLevel::SetPrompt(const std::string& text) {
  lblThread_->setText(Q(text));
  ShowWhole(lblThread_, lblThread_->text());
}

void TfrmLevel::SetEntryText(const std::string& text) { editWire_->setText(Q(text)); }

void TfrmLevel::SelectEntryText() { editWire_->selectAll(); }

void TfrmLevel::FocusEntry() {
  // A disabled entry box is not focused, and the focus stays where it was.
  if (editWire_->isEnabled()) editWire_->setFocus();
}

void TfrmLevel::SetPageCaption(const std::string& text) {
  lblPage_->setText(Q(text));
  ShowWhole(lblPage_, lblPage_->text());
}

void TfrmLevel::SetRunCaption(const std::string& text) {
  lblRun_->setText(Q(text));
  ShowWhole(lblRun_, lblRun_->text());
}

// Maps a command to its strip widget. at() finds all three tool names because BuildEntryStrip adds
// each of them.
QWidget* TfrmLevel::Control(Command command) const {
  switch (command) {
    case Command::editWire:
      return editWire_;
    case Command::btnOk:
      return btnOk_;
    case Command::lblThread:
      return lblThread_;
    case Command::sbSave:
      return toolbar_.at("sbSave");
    case Command::sbAdjust:
      return toolbar_.at("sbAdjust");
    case Command::sbPrint:
      return toolbar_.at("sbPrint");
    default:
      return nullptr;
  }
}

QAction* TfrmLevel::Action(Command command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

// Looks for a strip widget first, then for a menu action. A command with neither reads as
// disabled.
bool TfrmLevel::IsCommandEnabled(Command command) const {
  if (QWidget* w = Control(command)) return w->isEnabled();
  if (QAction* a = Action(command)) return a->isEnabled();
  return false;
}

// Sets every control the command has, whether a widget, an action or both. A command with neither
// is ignored.
void TfrmLevel::EnableCommand(Command command, bool enabled) {
  if (QWidget* w = Control(command)) w->setEnabled(enabled);
  if (QAction* a = Action(command)) a->setEnabled(enabled);
}

void TfrmLevel::ProcessPendingMessages() {
  pnlBg_->update();
  // The checks under the page follow it, also behind a dialog.
  checks_->Refresh(book_);
  // Repaints and timers run, but clicks and keys wait, so no second command starts while the book
  // is busy.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmLevel::SetWindowCaption(const std::string& text) { setWindowTitle(Q(text)); }

std::optional<std::string> TfrmLevel::ChooseFileToOpen() {
  if (auto path = MessageBox::OpenDataFile(this)) return path->toStdString();
  return std::nullopt;
}

std::optional<std::string> TfrmLevel::ChooseFileToSave(const std::string& proposedName) {
  if (auto path = MessageBox::SaveDataFile(this, Q(proposedName))) return path->toStdString();
  return std::nullopt;
}

// The window's own y is handed to the adjust dialog for its placement.
void TfrmLevel::RunAdjustDialog() { frmAdjust_->Run(y()); }

bool TfrmLevel::RunParametersDialog() { return frmParams_->Run(); }

// --- commands ---

void TfrmLevel::NewRunClick() {
  RunCommand([&] {
    // The history is cleared only when a new run was actually started, and true marks that empty
    // book as the saved point.
    if (kemvot::NewRunClick(book_, paramsModel_, names_)) history_.Clear(true);
  });
}

void TfrmLevel::OpenRunClick() {
  RunCommand([&] {
    // An opened book counts as the saved point only when it did not come out dirty.
    if (kemvot::OpenRunClick(book_, names_)) history_.Clear(!book_.Dirty);
  });
}

void TfrmLevel::SaveRun1Click() {
  RunCommand([&] { kemvot::SaveRun1Click(book_, names_); });
}

void TfrmLevel::SaveRunAs1Click() {
  RunCommand([&] { kemvot::SaveRunAs1Click(book_, names_); });
}

// Printing and its printer choice come with the report.
void TfrmLevel::PrinterSetup1Click() {
  QString said;
  // The status bar changes only when the dialog reports true and fills said.
  if (TfrmPrinterSetup(printing_, this).Run(said)) StatusBar1_->setText(said);
}
void TfrmLevel::PrintRun1Click() {
  // Printing leaves the book unchanged, so no undo step is taken and no recovery copy is written.
  RunCommand([&] { printing_.PrintLevelRun1Click(book_, names_.FileName); }, Keeps::kNothing);
}
void TfrmLevel::PrintPreview1Click() {
  RunCommand([&] { printing_.PrintPreview1Click(book_, names_.FileName); }, Keeps::kNothing);
}
void TfrmLevel::ExportPdf1Click() {
  RunCommand(
      [&] {
        printing_.ExportPdf1Click(book_, names_.FileName, [this](const QString& proposed) {
          return MessageBox::SaveFile(this, QStringLiteral("Export PDF"), QStringLiteral("PDF files (*.pdf)"),
                                      proposed);
        });
      },
      Keeps::kNothing);
}

// close() leads to closeEvent, which decides whether the window really goes.
void TfrmLevel::Exit1Click() { close(); }

void TfrmLevel::UndoClick() {
  // No StepKind is given, so undoing is not itself recorded as a step.
  RunCommand([&] { history_.Undo(); });
}

void TfrmLevel::RedoClick() {
  RunCommand([&] { history_.Redo(); });
}

void TfrmLevel::ShowUndoItems() {
  auto show = [](QAction* item, const char* caption, bool can, const std::string& name) {
    item->setEnabled(can);
    // With something to undo named "Delete", the caption reads "&Undo Delete"; otherwise it is
    // just "&Undo".
    item->setText(QString::fromLatin1(caption) + (can ? QStringLiteral(" ") + Q(name) : QString()));
  };
  show(Undo1_, "&Undo", history_.CanUndo(), history_.UndoName());
  show(Redo1_, "&Redo", history_.CanRedo(), history_.RedoName());
}

void TfrmLevel::ModParamsClick() {
  RunCommand([&] { kemvot::ModParamsClick(book_, paramsModel_); }, Keeps::kRecoveryCopy,
             StepKind::kParameters);
}

void TfrmLevel::InsertMode1Click() {
  RunCommand([&] { book_.InsertMode1Click(); });
}

void TfrmLevel::Deletewirereading1Click() {
  RunCommand([&] { book_.Deletewirereading1Click(); }, Keeps::kRecoveryCopy, StepKind::kDelete);
}

void TfrmLevel::AdjustNetwork1Click() { RunNetworkDialog(book_, names_.FileName, this); }

void TfrmLevel::AdjustMenuItemClick() {
  RunCommand([&] { book_.sbAdjustClick(); }, Keeps::kRecoveryCopy, StepKind::kAdjust);
}

void TfrmLevel::Beginanotherlevelrun1Click() {
  RunCommand([&] { book_.Beginanotherlevelrun1Click(); }, Keeps::kRecoveryCopy, StepKind::kContinuation);
}

void TfrmLevel::Holdturningpoint1Click() {
  RunCommand([&] { kemvot::Holdturningpoint1Click(book_, names_); }, Keeps::kRecoveryCopy, StepKind::kHold);
}

// About, Contact and Help come with the splash and the help.
void TfrmLevel::AboutKEMSoftware1Click() { ShowSplash(this, true); }
void TfrmLevel::ContactInformation1Click() {
  MessageBox::Show(this, MessageBox::Kind::Information, ContactText(), QStringLiteral("Contact Information"));
}
void TfrmLevel::sbHelpClick() { ShowHelp(this); }

void TfrmLevel::editWireEnter() {
  // Each entered reading is one typing step for undo. The recovery copy is handed straight to
  // EnterReading, so RunCommand keeps none.
  RunCommand([&] { EnterReading(book_, recovery_.get(), names_.FileName, editWire_->text().toStdString()); },
             Keeps::kNothing, StepKind::kTyping);
  // The reading stays in view, selected, so the next one is typed over it.
  editWire_->selectAll();
}

void TfrmLevel::btnOkClick() {
  RunCommand(
      [&] {
        // Unlike Enter in editWire, the OK button empties the box afterwards and puts the focus
        // back into it, ready for the next reading.
        EnterReading(book_, recovery_.get(), names_.FileName, editWire_->text().toStdString());
        SetEntryText("");
        FocusEntry();
        SelectEntryText();
      },
      Keeps::kNothing, StepKind::kTyping);
}

void TfrmLevel::sbNextClick() {
  RunCommand([&] { book_.sbNextClick(); }, Keeps::kNothing);
}

void TfrmLevel::sbPrevClick() {
  RunCommand([&] { book_.sbPrevClick(); }, Keeps::kNothing);
}

void TfrmLevel::GoFirstPage() {
  RunCommand([&] { book_.GoFirstPage(); }, Keeps::kNothing);
}

void TfrmLevel::GoLastPage() {
  RunCommand([&] { book_.GoLastPage(); }, Keeps::kNothing);
}

void TfrmLevel::StepSelectionClick(SelectionStep step) {
  // RunCommand has already refreshed the page, so CellRect below reads the new selection's place.
  RunCommand([&] { StepSelection(book_, step); }, Keeps::kNothing);
  // A page zoomed larger than the window scrolls to the reading.
  if (const TCustLabel* selected = SelectedCell(book_)) {
    const QRect r = pnlBg_->CellRect(*selected);
    // Scrolls so the cell's centre is visible with a margin of the cell's own width and height
    // around it.
    pageArea_->ensureVisible(r.center().x(), r.center().y(), r.width(), r.height());
  }
}

void TfrmLevel::OpenAtStartUp(const QString& path) {
  RunCommand([&] {
    // A run opened from the start-up path gets a fresh history, counted as saved when the book is
    // clean.
    OpenChosenRun(book_, names_, path.toStdString());
    history_.Clear(!book_.Dirty);
  });
}

// --- window events ---

void TfrmLevel::closeEvent(QCloseEvent* event) {
  std::string error;
  // The geometry is written before asking about the book, so it is stored even when the close is
  // later refused.
  if (!WriteWindowSize(files_.settingsPath, width(), height(), x(), y(), error))
    MessageBox::Show(this, MessageBox::Kind::Error, Q(error));
  bool mayClose = true;
  // Terminate may ask about saving; false means the user chose to stay, and the close event is
  // ignored.
  RunCommand([&] { mayClose = Terminate(book_, names_); }, Keeps::kNothing);
  if (mayClose) {
    // Saved or given up on purpose: nothing is left to recover.
    if (recovery_) recovery_->Remove();
    event->accept();
  } else {
    event->ignore();
  }
}

void TfrmLevel::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // LayoutForSize may demand a different size. The resize then starts another resizeEvent, which
  // does the layout, so this call stops there.
  const WindowLayout l = LayoutForSize(width(), height(), lblPage_->width());
  if (l.width != width() || l.height != height()) {
    resize(l.width, l.height);
    return;
  }
  // Runs only once the size is final, and moves the page controls to the positions computed for
  // this width.
  LayOutPage();
  sbNext_->move(l.sbNextLeft, kStripTop);
  sbPrev_->move(l.sbPrevLeft, kStripTop);
  lblPage_->move(l.lblPageLeft, kStripTop);
}

}  // namespace kemvot

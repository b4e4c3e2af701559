#pragma once
// frmLevel: the one main window. It shows what the book tells it through
// BookWindow and forwards the user's commands to the book and the command
// layer; no rule of the book lives here.

#include <QMainWindow>
#include <map>

#include "commands/adjust_dialog.h"
#include "commands/cell_editing.h"
#include "commands/data_file_names.h"
#include "commands/history.h"
#include "commands/insert_dialog.h"
#include "commands/page_zoom.h"
#include "commands/params_dialog.h"
#include "commands/recovery.h"
#include "commands/window_settings.h"
#include "core/field_book.h"
#include "print/report_printing.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace kemvot {

class ChecksStrip;
class CellEditor;
class FormKeys;
class PageView;
class TFontDlg;
class TfrmAdjust;
class TfrmInsertRows;
class TfrmParams;

struct MainWindowFiles {
  std::string settingsPath{kSettingsFileName};  // the program sets the user's (settings_location.h)
  // Where the recovery copies of unsaved books live; none kept when empty.
  std::string recoveryFolder;
  // Where they go when that folder can't be written.
  std::string recoveryFallbackFolder{};
  std::vector<std::string> RecoveryFolders() const {
    if (recoveryFolder.empty()) return {};
    if (recoveryFallbackFolder.empty()) return {recoveryFolder};
    return {recoveryFolder, recoveryFallbackFolder};
  }
};

class TfrmLevel : public QMainWindow, public BookWindow {
  Q_OBJECT

 public:
  explicit TfrmLevel(MainWindowFiles files = {}, QWidget* parent = nullptr);
  ~TfrmLevel() override;

  FieldBook& Book() { return book_; }
  DataFileNames& Names() { return names_; }
  PageView* Page() const { return pnlBg_; }
  TfrmParams* ParamsForm() const { return frmParams_; }
  TfrmAdjust* AdjustForm() const { return frmAdjust_; }
  TfrmInsertRows* InsertForm() const { return frmInsertRows_; }
  TFontDlg* FontForm() const { return FontDlg_; }
  CellEditor* GenEdit() const { return GenEdit_; }
  // A menu command or an entry-strip control by its name, as BookWindow names them.
  QWidget* Control(Command command) const;
  QAction* Action(Command command) const;
  bool IsCommandEnabled(Command command) const;

  // --- BookWindow ---
  void ShowError(const std::string& text) override;
  void ShowInformation(const std::string& text) override;
  bool ConfirmYesNo(const std::string& text) override;
  Answer ConfirmYesNoCancel(const std::string& text) override;
  void SetStatus(const std::string& text) override;
  void SetPrompt(const std::string& text) override;
  void SetEntryText(const std::string& text) override;
  void SelectEntryText() override;
  void FocusEntry() override;
  void SetPageCaption(const std::string& text) override;
  void SetRunCaption(const std::string& text) override;
  void EnableCommand(Command command, bool enabled) override;
  void ProcessPendingMessages() override;
  void SetWindowCaption(const std::string& text) override;
  std::optional<std::string> ChooseFileToOpen() override;
  std::optional<std::string> ChooseFileToSave(const std::string& proposedName) override;
  void RunAdjustDialog() override;
  void RunInsertDialog() override;
  bool RunParametersDialog() override;

  // At start-up: offers to recover the readings an earlier session left
  // unsaved. True when a book was recovered.
  bool OfferRecovery();
  const RecoveryCopy* Recovery() const { return recovery_.get(); }
  History& UndoHistory() { return history_; }

  // The display font: size in points for the entry strip and every cell.
  void AdjustFontSize(int size);

 public slots:
  // File
  void NewRunClick();
  void OpenRunClick();
  void SaveRun1Click();
  void SaveRunAs1Click();
  void PrinterSetup1Click();
  void PrintRun1Click();
  void PrintPreview1Click();
  void ExportPdf1Click();
  void Exit1Click();
  // Edit
  void UndoClick();
  void RedoClick();
  void ModParamsClick();
  void InsertMode1Click();
  void Deletewirereading1Click();
  // View: the page's scale
  void FitToWindowClick();
  void ZoomInClick();
  void ZoomOutClick();
  void ActualSizeClick();
  // Font
  void SmallFont1Click();
  void MediumFont1Click();
  void LargeFont1Click();
  void CustomFontClick();
  // Adjust
  void AdjustMenuItemClick();
  void AdjustNetwork1Click();
  void Beginanotherlevelrun1Click();
  void Holdturningpoint1Click();
  // About
  void AboutKEMSoftware1Click();
  void ContactInformation1Click();
  void sbHelpClick();
  // Entry strip and pages
  void editWireEnter();
  void btnOkClick();
  void sbNextClick();
  void sbPrevClick();
  void GoFirstPage();
  void GoLastPage();
  // An arrow key on the selected reading.
  void StepSelectionClick(SelectionStep step);
  // A data file named on the command line.
  void OpenAtStartUp(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void BuildMenus();
  void BuildEntryStrip(QWidget* central);
  void CheckFontItem(FontItem item);
  // The View menu and the page's place in the window.
  void BuildViewMenu();
  void SetUpPageArea();
  // A zoom chosen from the View menu is kept in LEVEL.INI; the one read at start-up is only shown.
  void ChooseZoom(PageZoom zoom);
  void ShowZoom(PageZoom zoom);
  void LayOutPage();
  // Print, Preview and Export PDF go only with a reading in the book to report.
  void EnablePrinting();
  // A text of the entry strip shown whole: in the strip's font, or smaller where it would be cut.
  void ShowWhole(QWidget* control, const QString& text);
  // The selection and in-place editing of cells, the form's keys, the
  // insertion and font dialogs and the File shortcuts.
  void InstallEditing();
  void ChooseFixedFont(FontItem item);
  // Runs a command; an error escaping it is shown and the program goes on.
  // A command that may change the book leaves a recovery copy of it.
  enum class Keeps { kRecoveryCopy, kNothing };
  // A command that is a step of the undo history names its kind.
  template <class F>
  void RunCommand(F&& command, Keeps keeps = Keeps::kRecoveryCopy, std::optional<StepKind> step = {});
  // The Undo and Redo items name what they would take back or do again.
  void ShowUndoItems();

  MainWindowFiles files_;
  DataFileNames names_;
  FieldBook book_;
  History history_{book_};
  ParamsDialog paramsModel_;
  AdjustDialog adjustModel_;
  InsertDialog insertModel_;
  WindowSettings settings_;
  std::unique_ptr<RecoveryCopy> recovery_;
  LevelRunPrinting printing_{this};

  PageView* pnlBg_ = nullptr;
  QScrollArea* pageArea_ = nullptr;  // scrolls a page zoomed larger than the window
  PageZoom zoom_;
  QAction* fitItem_ = nullptr;
  QFont stripFont_;
  ChecksStrip* checks_ = nullptr;  // the page check and the running distances, under the page
  TfrmParams* frmParams_ = nullptr;
  TfrmAdjust* frmAdjust_ = nullptr;
  TfrmInsertRows* frmInsertRows_ = nullptr;
  TFontDlg* FontDlg_ = nullptr;
  CellEditor* GenEdit_ = nullptr;
  FormKeys* formKeys_ = nullptr;
  QLabel* lblThread_ = nullptr;
  QLineEdit* editWire_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QLabel* lblRun_ = nullptr;
  QLabel* lblPage_ = nullptr;
  QToolButton* sbPrev_ = nullptr;
  QToolButton* sbNext_ = nullptr;
  QLabel* StatusBar1_ = nullptr;
  std::map<std::string, QToolButton*> toolbar_;
  std::map<Command, QAction*> actions_;
  QMenu* EditMenu_ = nullptr;
  QAction* Undo1_ = nullptr;
  QAction* Redo1_ = nullptr;
  std::map<FontItem, QAction*> fontItems_;
};

}  // namespace kemvot

#pragma once
// Everything the field book shows or asks goes through this interface, so the
// whole book runs without a screen. The Qt main window implements it; tests
// use a recording fake.

#include <optional>
#include <string>

namespace kemvot {

enum class Answer { Yes, No, Cancel };

// Commands and controls whose enabled state the book decides.
enum class Command {
  editWire,
  btnOk,
  lblThread,
  sbSave,
  sbAdjust,
  AdjustMenuItem,
  Beginanotherlevelrun1,
  SaveRun1,
  SaveRunAs1,
  EditMenu,
  sbPrint,
  Holdturningpoint1,
};

class BookWindow {
 public:
  virtual ~BookWindow() = default;

  // Modal message boxes with one OK button.
  virtual void ShowError(const std::string& text) = 0;
  virtual void ShowInformation(const std::string& text) = 0;
  // Confirmations; texts end in "(Y/N)?".
  virtual bool ConfirmYesNo(const std::string& text) = 0;
  virtual Answer ConfirmYesNoCancel(const std::string& text) = 0;

  virtual void SetStatus(const std::string& text) = 0;
  virtual void SetPrompt(const std::string& text) = 0;  // lblThread
  virtual void SetEntryText(const std::string& text) = 0;
  virtual void SelectEntryText() = 0;
  virtual void FocusEntry() = 0;
  virtual void SetPageCaption(const std::string& text) = 0;
  virtual void SetRunCaption(const std::string& text) = 0;
  virtual void EnableCommand(Command command, bool enabled) = 0;
  // Lets the window repaint in the middle of a long operation.
  virtual void ProcessPendingMessages() = 0;
  virtual void SetWindowCaption(const std::string& text) = 0;

  // Common file dialogs: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFileToOpen() = 0;
  virtual std::optional<std::string> ChooseFileToSave(const std::string& proposedName) = 0;

  // The book's own modal dialogs; each returns once the dialog has closed.
  virtual void RunAdjustDialog() = 0;
  virtual void RunInsertDialog() = 0;
  // True when the parameters were accepted with OK.
  virtual bool RunParametersDialog() = 0;
};

// A window that shows nothing and answers No: for tools that drive the book
// without a person.
class NullBookWindow : public BookWindow {
 public:
  void ShowError(const std::string&) override {}
  void ShowInformation(const std::string&) override {}
  bool ConfirmYesNo(const std::string&) override { return false; }
  Answer ConfirmYesNoCancel(const std::string&) override { return Answer::Cancel; }
  void SetStatus(const std::string&) override {}
  void SetPrompt(const std::string&) override {}
  void SetEntryText(const std::string&) override {}
  void SelectEntryText() override {}
  void FocusEntry() override {}
  void SetPageCaption(const std::string&) override {}
  void SetRunCaption(const std::string&) override {}
  void EnableCommand(Command, bool) override {}
  void ProcessPendingMessages() override {}
  void SetWindowCaption(const std::string&) override {}
  std::optional<std::string> ChooseFileToOpen() override { return std::nullopt; }
  std::optional<std::string> ChooseFileToSave(const std::string&) override { return std::nullopt; }
  void RunAdjustDialog() override {}
  void RunInsertDialog() override {}
  bool RunParametersDialog() override { return false; }
};

}  // namespace kemvot

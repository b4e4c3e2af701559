#pragma once
// A BookWindow that remembers what the book showed and answers from a queue.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/book_window.h"

namespace kemvot::testing {

class RecordingWindow : public BookWindow {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> infos;
  std::vector<std::string> statuses;
  std::string prompt;
  std::string entryText;
  int entrySelections = 0;
  int focusCount = 0;
  std::string pageCaption;
  std::string runCaption;
  std::map<Command, bool> enabled;
  std::string windowCaption;
  std::deque<Answer> answers;                          // next answers to questions; No when empty
  std::deque<std::optional<std::string>> filesToOpen;  // cancelled when empty
  std::deque<std::optional<std::string>> filesToSave;  // cancelled when empty
  std::vector<std::string> proposedSaveNames;
  std::function<void()> adjustDialog;      // what the user does in the adjust dialog
  std::function<void()> insertDialog;      // what the user does in the insertion dialog
  std::function<bool()> parametersDialog;  // what the user does in the parameters dialog
  std::function<void()> onError;           // runs inside the error box, as a nested event would

  void ShowError(const std::string& text) override {
    errors.push_back(text);
    if (onError) onError();
  }
  void ShowInformation(const std::string& text) override { infos.push_back(text); }
  bool ConfirmYesNo(const std::string&) override { return Next() == Answer::Yes; }
  Answer ConfirmYesNoCancel(const std::string&) override { return Next(); }
  void SetStatus(const std::string& text) override { statuses.push_back(text); }
  void SetPrompt(const std::string& text) override { prompt = text; }
  void SetEntryText(const std::string& text) override { entryText = text; }
  void SelectEntryText() override { ++entrySelections; }
  void FocusEntry() override { ++focusCount; }
  void SetPageCaption(const std::string& text) override { pageCaption = text; }
  void SetRunCaption(const std::string& text) override { runCaption = text; }
  void EnableCommand(Command c, bool on) override { enabled[c] = on; }
  void ProcessPendingMessages() override {}
  void SetWindowCaption(const std::string& text) override { windowCaption = text; }
  std::optional<std::string> ChooseFileToOpen() override { return Pop(filesToOpen); }
  std::optional<std::string> ChooseFileToSave(const std::string& proposed) override {
    proposedSaveNames.push_back(proposed);
    return Pop(filesToSave);
  }
  void RunAdjustDialog() override {
    if (adjustDialog) adjustDialog();
  }
  void RunInsertDialog() override {
    if (insertDialog) insertDialog();
  }
  bool RunParametersDialog() override { return parametersDialog ? parametersDialog() : false; }

  bool IsEnabled(Command c) const {
    auto it = enabled.find(c);
    return it != enabled.end() && it->second;
  }

 private:
  static std::optional<std::string> Pop(std::deque<std::optional<std::string>>& queue) {
    if (queue.empty()) return std::nullopt;
    auto v = queue.front();
    queue.pop_front();
    return v;
  }
  Answer Next() {
    if (answers.empty()) return Answer::No;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace kemvot::testing

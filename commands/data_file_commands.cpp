#include "commands/data_file_commands.h"

#include <filesystem>

#include "commands/window_commands.h"
#include "io/file_errors.h"
#include "io/replace_file.h"

namespace kemvot {

namespace {
std::string WindowCaption(const std::string& name) { return "Kem Vot - Level Run [" + name + "]"; }

// A1.VOT gives A1: the name without its folder, cut before its first ".".
std::string RunNameOf(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  return name.substr(0, name.find('.'));
}
}  // namespace

bool SaveDataFile(FieldBook& book, const std::string& path) {
  std::string reason;
  if (!ReplaceFileContents(path, DataFileText(book), &reason)) {
    book.Window().ShowError(WithFileReason("Error writing data file", path, reason));
    return false;
  }
  book.Dirty = false;
  book.Window().SetStatus("Status: Level Run written to disk");
  return true;
}

LoadResult OpenDataFile(FieldBook& book, const std::string& path, int* firstLineLeftOut) {
  BookWindow& window = book.Window();
  book.DeallocateLabels();
  std::string bytes, reason;
  LoadResult result = LoadResult::kUnreadable;
  if (ReadFileContents(path, bytes, &reason))
    result = LoadDataFile(book, bytes, firstLineLeftOut);
  else
    window.ShowError(WithFileReason("Error reading data file", path, reason));
  // A cleared book holds nothing to save: a later save question must not
  // offer to write the empty book over a file.
  book.Dirty = false;
  if (result == LoadResult::kUnreadable || result == LoadResult::kInvalidFormat) return result;

  const bool threeWire = book.Params().LevelMethod == 1;
  window.SetStatus("Status: Level Run loaded from disk");
  window.SetWindowCaption(WindowCaption(path));
  const int wireState = book.CurRun().WireState;
  const bool setUpComplete = wireState == book.Method().benchMarkWireState;
  window.EnableCommand(Command::sbAdjust, setUpComplete);
  window.EnableCommand(Command::AdjustMenuItem, setUpComplete);
  if (!threeWire || (wireState >= 1 && wireState <= 6))
    window.SetPrompt(book.Prompt(wireState, PromptStyle::kLoaded));
  window.EnableCommand(Command::editWire, true);
  window.FocusEntry();
  return result;
}

namespace {
// Whether `path` names the file loaded only in part.
bool IsPartlyLoaded(const DataFileNames& names, const std::string& path) {
  std::error_code ec;
  return !names.PartlyLoaded.empty() &&
         (path == names.PartlyLoaded || std::filesystem::equivalent(path, names.PartlyLoaded, ec));
}

// Asked before the book is written over a file it was loaded from only in
// part. Yes: choose another name; No: write it anyway.
Answer AskBeforeDroppingLines(BookWindow& window, const DataFileNames& names, const std::string& path) {
  if (!IsPartlyLoaded(names, path)) return Answer::No;
  return window.ConfirmYesNoCancel(names.PartlyLoaded +
                                   " was not loaded completely: saving would drop line " +
                                   std::to_string(names.FirstLineLeftOut) +
                                   " and all that follows. Save under another name instead (Y/N)?");
}

// Writes the book to `path`; once written, the file holds the book whole.
bool WriteBook(FieldBook& book, DataFileNames& names, const std::string& path) {
  if (!SaveDataFile(book, path)) return false;
  if (IsPartlyLoaded(names, path)) {
    names.PartlyLoaded.clear();
    names.FirstLineLeftOut = 0;
  }
  return true;
}

// Writes the book to `path`, asking first when that would drop lines of a
// file loaded in part; Yes goes on to Save As.
bool WriteBookAsking(FieldBook& book, DataFileNames& names, const std::string& path) {
  switch (AskBeforeDroppingLines(book.Window(), names, path)) {
    case Answer::Yes:
      return SaveRunAs1Click(book, names);
    case Answer::No:
      return WriteBook(book, names, path);
    case Answer::Cancel:
      break;
  }
  return false;
}
}  // namespace

bool sbSaveClick(FieldBook& book, DataFileNames& names) {
  return WriteBookAsking(book, names, names.FileName);
}

bool SaveRun1Click(FieldBook& book, DataFileNames& names) { return sbSaveClick(book, names); }

bool SaveRunAs1Click(FieldBook& book, DataFileNames& names) {
  BookWindow& window = book.Window();
  for (;;) {
    const std::optional<std::string> chosen =
        window.ChooseFileToSave(names.SaveAsName.empty() ? book.Params().RunName : names.SaveAsName);
    if (!chosen) return false;
    const Answer dropping = AskBeforeDroppingLines(window, names, *chosen);
    if (dropping == Answer::Yes) continue;
    if (dropping == Answer::Cancel) return false;
    std::error_code ec;
    const bool askedAlready = IsPartlyLoaded(names, *chosen);
    if (!askedAlready && std::filesystem::exists(*chosen, ec) &&
        !window.ConfirmYesNo("Overwrite file " + *chosen))
      return false;
    if (!WriteBook(book, names, *chosen)) return false;
    // Save writes the file written last, and the caption names it.
    names.SaveAsName = *chosen;
    names.FileName = *chosen;
    window.SetWindowCaption(WindowCaption(*chosen));
    return true;
  }
}

std::optional<LoadResult> OpenRunClick(FieldBook& book, DataFileNames& names) {
  BookWindow& window = book.Window();
  if (!SaveBeforeDiscard(book, names)) return std::nullopt;
  const std::optional<std::string> chosen = window.ChooseFileToOpen();
  if (!chosen) return std::nullopt;
  return OpenChosenRun(book, names, *chosen);
}

namespace {
// A book is in the window: entry, the Edit menu, saving and printing can go.
void EnableLoadedBookCommands(BookWindow& window) {
  for (Command c :
       {Command::lblThread, Command::editWire, Command::btnOk, Command::EditMenu, Command::SaveRun1,
        Command::SaveRunAs1, Command::sbSave, Command::sbPrint, Command::Holdturningpoint1})
    window.EnableCommand(c, true);
}
}  // namespace

LoadResult OpenChosenRun(FieldBook& book, DataFileNames& names, const std::string& path) {
  BookWindow& window = book.Window();
  int firstLineLeftOut = 0;
  const LoadResult result = OpenDataFile(book, path, &firstLineLeftOut);
  if (result == LoadResult::kUnreadable || result == LoadResult::kInvalidFormat) {
    // Nothing of the file is in the book: no name is left for a Save to
    // write the empty book over it, and the window is as it came up.
    ShowStartUpState(book, names);
    return result;
  }
  book.SetRunName(RunNameOf(path));
  names.FileName = path;
  names.OpenName = path;
  // A last line cut short was kept whole: only lines left out make saving drop something.
  const bool dropped = result == LoadResult::kPartlyLoaded && firstLineLeftOut > 0;
  names.PartlyLoaded = dropped ? path : std::string();
  names.FirstLineLeftOut = dropped ? firstLineLeftOut : 0;

  EnableLoadedBookCommands(window);
  window.EnableCommand(Command::Beginanotherlevelrun1, true);

  book.ShowRunPage(1, 1);
  return result;
}

bool RecoverAtStartUp(FieldBook& book, DataFileNames& names, const std::vector<std::string>& folders,
                      RecoveryCopy* recovery) {
  BookWindow& window = book.Window();
  for (const RecoveryCopy::Found& found : RecoveryCopy::LeftBehind(folders)) {
    const bool taken =
        window.ConfirmYesNo("Unsaved readings were found from an earlier session; recover them (Y/N)?");
    const bool recovered = taken && RecoveryCopy::Recover(book, found.path);
    if (!recovered) {
      if (!taken) RecoveryCopy::Discard(found);  // declined; one that can't be read stays
      continue;
    }
    names = DataFileNames{};
    names.FileName = found.dataFile;
    // Done with once this session's own copy holds the book.
    if (!recovery || recovery->Snapshot(book, names.FileName)) RecoveryCopy::Discard(found);
    EnableLoadedBookCommands(window);
    window.SetWindowCaption(WindowCaption(found.dataFile.empty() ? book.Params().RunName : found.dataFile));
    window.SetPrompt(book.Prompt(book.CurRun().WireState, PromptStyle::kEntry));
    window.SetStatus("Status: Unsaved readings recovered");
    return true;
  }
  return false;
}

bool SaveBeforeDiscard(FieldBook& book, DataFileNames& names) {
  if (!book.Dirty) return true;
  BookWindow& window = book.Window();
  if (!window.ConfirmYesNo("Some data has changed, save (Y/N)? ")) return true;
  if (names.SaveAsName.empty()) {
    const std::optional<std::string> chosen = window.ChooseFileToSave(book.Params().RunName);
    if (!chosen) return true;
    names.SaveAsName = *chosen;
  }
  return WriteBookAsking(book, names, names.SaveAsName);
}

}  // namespace kemvot

/*
 * Menu commands for the data file: save, save as, open, and asking to save changes before they are
 * discarded. Choices and confirmations go through the book's window, and DataFileNames keeps the
 * opened path and the save-as path.
 */
#include "io/data_file_commands.h"

#include <filesystem>

namespace kemvot {

namespace {
std::string WindowCaption(const std::string& name) { return "Kem Vot - Level Run [" + name + "]"; }

// A1.VOT gives A1: the name without its folder, cut before its first ".".
std::string RunNameOf(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  // Without a dot, find gives npos and the whole name is kept.
  return name.substr(0, name.find('.'));
}
}  // namespace

bool sbSaveClick(FieldBook& book, DataFileNames& names) { return SaveDataFile(book, names.FileName); }

bool SaveRun1Click(FieldBook& book, DataFileNames& names) { return sbSaveClick(book, names); }

void SaveRunAs1Click(FieldBook& book, DataFileNames& names) {
  BookWindow& window = book.Window();
  const std::optional<std::string> chosen =
      window.ChooseFileToSave(names.SaveAsName.empty() ? book.RunName : names.SaveAsName);
  if (!chosen) return;
  names.SaveAsName = *chosen;
  std::error_code ec;
  // An existence check that fails counts as no file, so the save goes ahead without asking.
  if (!std::filesystem::exists(*chosen, ec) || window.ConfirmYesNo("Overwrite file " + *chosen))
    SaveDataFile(book, *chosen);
  // The caption names the chosen file even if overwriting was declined.
  window.SetWindowCaption(WindowCaption(*chosen));
}

std::optional<LoadResult> OpenRunClick(FieldBook& book, DataFileNames& names) {
  BookWindow& window = book.Window();
  // Only a failed save stops the open; declining or cancelling the save lets it go on.
  if (!SaveBeforeDiscard(book, names)) return std::nullopt;
  const std::optional<std::string> chosen = window.ChooseFileToOpen();
  if (!chosen) return std::nullopt;
  book.RunName = RunNameOf(*chosen);
  names.FileName = *chosen;
  names.OpenName = *chosen;

  const LoadResult result = OpenDataFile(book, *chosen, *chosen);

  for (Command c : {Command::lblThread, Command::editWire, Command::btnOk, Command::EditMenu,
                    Command::SaveRun1, Command::SaveRunAs1, Command::sbSave, Command::sbPrint,
                    Command::Holdturningpoint1, Command::Beginanotherlevelrun1})
    window.EnableCommand(c, true);

  RunStore& store = book.Store();
  // The shown page is hidden while its run is still current, before run 1 becomes current.
  book.HidePage(book.CurRun().ShownPage);
  store.SelectRun(1);
  book.CurRun().ShownPage = 1;
  book.ShowPage(1);
  return result;
}

bool SaveBeforeDiscard(FieldBook& book, DataFileNames& names) {
  if (!book.Dirty) return true;
  BookWindow& window = book.Window();
  if (!window.ConfirmYesNo("Some data has changed, save (Y/N)? ")) return true;
  if (names.SaveAsName.empty()) {
    const std::optional<std::string> chosen = window.ChooseFileToSave(book.RunName);
    if (!chosen) return true;
    names.SaveAsName = *chosen;
  }
  // Saves to the save-as name, not to FileName.
  return SaveDataFile(book, names.SaveAsName);
}

}  // namespace kemvot

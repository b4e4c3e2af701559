// kemvot-cli: the field book's data files without a window.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "core/field_book.h"
#include "commands/data_file_commands.h"
#include "io/station_table.h"

namespace kemvot {
namespace {

const char* const kUsage = "usage: kemvot-cli table FILE.VOT";

const char* const kHelp =
    "usage: kemvot-cli table FILE.VOT\n"
    "\n"
    "Loads a level run data file the way the program's Open command does and writes\n"
    "every station row of every run to standard output as CSV, one line a row, each\n"
    "field the text its cell shows. Messages the program would show go to standard\n"
    "error.\n"
    "\n"
    "Exit status: 0 when the whole file was loaded; 1 when it could not be read, its\n"
    "header is damaged (nothing is written to standard output), or only part of it\n"
    "could be loaded or loading showed an error (the rows loaded are written); 2 for bad usage.\n";

// Every message box goes to standard error; questions are answered No, and
// the open dialog "chooses" the file named on the command line.
class ConsoleWindow : public NullBookWindow {
 public:
  explicit ConsoleWindow(std::string file) : file_(std::move(file)) {}
  void ShowError(const std::string& text) override {
    std::cerr << "error: " << text << '\n';
    ++errors;
  }
  void ShowInformation(const std::string& text) override { std::cerr << text << '\n'; }
  bool ConfirmYesNo(const std::string& text) override {
    std::cerr << text << " No\n";
    return false;
  }
  Answer ConfirmYesNoCancel(const std::string& text) override {
    std::cerr << text << " Cancel\n";
    return Answer::Cancel;
  }
  std::optional<std::string> ChooseFileToOpen() override { return file_; }
  int errors = 0;  // a load that showed an error did not go as it should

 private:
  std::string file_;
};

int Table(const std::string& file) {
  ConsoleWindow window(file);
  FieldBook book(window);
  DataFileNames names;
  const std::optional<LoadResult> result = OpenRunClick(book, names);
  if (!result || *result == LoadResult::kUnreadable || *result == LoadResult::kInvalidFormat) return 1;
  WriteStationTable(book, std::cout);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "error: could not write the table\n";
    return 1;
  }
  return *result == LoadResult::kLoaded && window.errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kemvot

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << kemvot::kHelp;
    return 0;
  }
  if (argc != 3 || std::strcmp(argv[1], "table") != 0) {
    std::cerr << kemvot::kUsage << '\n';
    return 2;
  }
  return kemvot::Table(argv[2]);
}

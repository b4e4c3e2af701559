// kemvot-cli: the field book's data files without a window.
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/network_command.h"
#include "commands/data_file_commands.h"
#include "core/field_book.h"
#include "io/checks_table.h"
#include "io/station_table.h"
#include "print/report_layout.h"
#ifdef KEMVOT_CLI_PDF
#include "cli/report_pdf.h"
#endif

namespace kemvot {
namespace {

// Shown alone on bad usage, and at the head of the help.
const char* const kUsage =
    "usage: kemvot-cli table FILE.VOT\n"
    "       kemvot-cli checks FILE.VOT\n"
    "       kemvot-cli report FILE.VOT [--pdf OUT.pdf] [--date TEXT] [--paper letter|a4]\n"
    "       " KEMVOT_NETWORK_USAGE;

// Printed after kUsage, and only for a lone --help or -h.
const char* const kHelpAfterUsage =
    "\n"
    "Loads a level run data file the way the program's Open command does.\n"
    "\n"
    "table   writes every station row of every run to standard output as CSV, one\n"
    "        line a row, each field the text its cell shows.\n"
    "checks  writes the page check of every page and the running sight distances\n"
    "        of every run to standard output as CSV. The first column, kind, is\n"
    "        \"page\" or \"run\"; each kind leaves the other's columns empty:\n"
    "          kind,run,page,sum_bs,sum_fs,difference,elevation_difference,agrees,\n"
    "          total_bs_distance,total_fs_distance,imbalance,total_length,\n"
    "          closure,allowable_error,closure_within,order_met\n"
    "        A page line sums the backsights (means in three-wire) and foresights\n"
    "        of the set-ups whose backsight is on the page; difference is sum_bs -\n"
    "        sum_fs, elevation_difference the last elevation less the first, agrees\n"
    "        yes or no. A run line follows the run's pages with its stadia distances\n"
    "        (empty in single-wire leveling, which measures none), imbalance = bs -\n"
    "        fs and total_length = bs + fs. Only set-ups whose foresight is whole\n"
    "        count; sums are exact to the digits shown. A closed run's line ends\n"
    "        with its closure and allowable error as its footer shows them, whether\n"
    "        the closure is within it (yes or no) and the best order whose allowable\n"
    "        error it keeps within (1st, 2nd, 3rd or none); empty for a run that is\n"
    "        not closed.\n"
    "report  writes the level run report, the detail report then the bench-mark\n"
    "        summary, as plain text to standard output: pages of 72 units an inch\n"
    "        with six lines an inch, separated by a form feed. --pdf writes it as a\n"
    "        PDF file instead; --date puts TEXT in the heading in place of the\n"
    "        current date and time; --paper chooses the page, letter (the default)\n"
    "        or a4.\n"
    "network adjusts the runs of the files as a level network by least squares\n"
    "        and writes the points, the lines and the fit as CSV; see the manual.\n"
    "        Exit status 1 also when a point is not connected to a held point or\n"
    "        no line remains.\n"
    "\n"
    "Messages the program would show go to standard error.\n"
    "\n"
    "Exit status: 0 when the whole file was loaded (and the report written); 1 when\n"
    "it could not be read, its header is damaged (nothing is written), only part of\n"
    "it could be loaded or loading showed an error (what was loaded is written), or\n"
    "the output could not be written; 2 for bad usage.\n";

// Every message box goes to standard error; questions are answered No, and
// the open dialog "chooses" the file named on the command line.
class ConsoleWindow : public NullBookWindow {
 public:
  explicit ConsoleWindow(std::string file) : file_(std::move(file)) {}
  // Each error counts toward the exit status, so a load that returns kLoaded but showed an error
  // still exits 1.
  void ShowError(const std::string& text) override {
    std::cerr << "error: " << text << '\n';
    ++errors;
  }
  void ShowInformation(const std::string& text) override { std::cerr << text << '\n'; }
  // Each question is printed with the answer given, No or Cancel, so standard error shows what was
  // decided.
  bool ConfirmYesNo(const std::string& text) override {
    std::cerr << text << " No\n";
    return false;
  }
  Answer ConfirmYesNoCancel(const std::string& text) override {
    std::cerr << text << " Cancel\n";
    return Answer::Cancel;
  }
  // The Open command asks the window for a file; this hands it the command-line name, so no dialog
  // is needed.
  std::optional<std::string> ChooseFileToOpen() override { return file_; }
  int errors = 0;  // a load that showed an error did not go as it should

 private:
  std::string file_;
};

// Loads the file named on the command line; nothing when nothing usable was loaded.
std::optional<LoadResult> Load(FieldBook& book, DataFileNames& names) {
  // No result, an unreadable file or a damaged header all give nothing, so the caller writes
  // nothing and exits 1; a partial load is still written.
  const std::optional<LoadResult> result = OpenRunClick(book, names);
  if (!result || *result == LoadResult::kUnreadable || *result == LoadResult::kInvalidFormat)
    return std::nullopt;
  return result;
}

// A load that showed an error did not go as it should, whatever it loaded.
int LoadStatus(LoadResult result, const ConsoleWindow& window) {
  // For example, kLoaded with one error shown gives 1; kLoaded with none gives 0.
  return result == LoadResult::kLoaded && window.errors == 0 ? 0 : 1;
}

int Finish(LoadResult result, const ConsoleWindow& window, const char* what) {
  // Flushing first brings any failed write, such as a full disk, into cout's state; that failure
  // then gives 1 whatever the load was.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "error: could not write the " << what << '\n';
    return 1;
  }
  return LoadStatus(result, window);
}

// Every command ends the process right after its output: releasing a large
// book cell by cell would only delay that exit, so the book is left to it.
FieldBook& BookLeftToTheExit(BookWindow& window) { return *new FieldBook(window); }

// The table and the checks: the file loaded, then one writer's CSV.
int TableCommand(const std::string& file, void (*write)(const FieldBook&, std::ostream&), const char* what) {
  ConsoleWindow window(file);
  FieldBook& book = BookLeftToTheExit(window);
  DataFileNames names;
  const std::optional<LoadResult> result = Load(book, names);
  if (!result) return 1;
  // The writer gets whatever was loaded, even part of a file.
  write(book, std::cout);
  return Finish(*result, window, what);
}

// Now, in the date and time format of the user's locale.
std::string LocalDateTime() {
  // An empty locale name takes the time locale from the environment, so %x and %X follow the
  // user's settings; this changes the process-wide LC_TIME.
  std::setlocale(LC_TIME, "");
  const std::time_t now = std::time(nullptr);
  char buf[128];
  // strftime returns 0 when the text does not fit the buffer, which gives an empty date.
  const std::size_t n = std::strftime(buf, sizeof buf, "%x %X", std::localtime(&now));
  return std::string(buf, n);
}

struct ReportArgs {
  std::string file;
  std::optional<std::string> pdf;
  std::optional<std::string> date;
  ReportPaper paper = ReportPaper::kLetter;
};

// For example, "a.VOT --pdf out.pdf --paper a4" gives file a.VOT, pdf out.pdf and paper a4. A
// later repeat of an option wins. An option left without its value falls to the dash branch and
// fails. So do a second file name and an unknown paper.
std::optional<ReportArgs> ParseReportArgs(const std::vector<std::string>& args) {
  ReportArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The next argument is taken as the value even when it starts with a dash.
    if ((a == "--pdf" || a == "--date") && i + 1 < args.size()) {
      (a == "--pdf" ? parsed.pdf : parsed.date) = args[++i];
    } else if (a == "--paper" && i + 1 < args.size()) {
      const std::optional<ReportPaper> paper = PaperNamed(args[++i]);
      if (!paper) return std::nullopt;
      parsed.paper = *paper;
    } else if (a.starts_with("-") || !parsed.file.empty()) {
      return std::nullopt;
    } else {
      parsed.file = a;
    }
  }
  // A file is required and --pdf may not be empty, but an empty --date is accepted and gives an
  // empty date.
  if (parsed.file.empty() || (parsed.pdf && parsed.pdf->empty())) return std::nullopt;
  return parsed;
}

#if !defined(KEMVOT_CLI_PDF) && defined(KEMVOT_CLI_PDF_TOOL)
// The PDF tool beside this program, whatever folder it was started from.
std::string PdfToolPath() {
  std::error_code error;
  // If /proc/self/exe cannot be read, the bare tool name is used, and execv looks for it in the
  // current folder, not on PATH.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return KEMVOT_CLI_PDF_TOOL;
  return (self.parent_path() / KEMVOT_CLI_PDF_TOOL).string();
}
#endif

int Report(int& argc, char** argv, const ReportArgs& args) {
#ifndef KEMVOT_CLI_PDF
  (void)argc;
  // Without in-process PDF output, --pdf is settled before any file is loaded.
  if (args.pdf) {
#ifdef KEMVOT_CLI_PDF_TOOL
    // Only a PDF needs Qt: the tool that paints it takes over this process.
    const std::string tool = PdfToolPath();
    ::execv(tool.c_str(), argv);
    // execv returns only on failure, with errno set.
    std::cerr << "error: --pdf is not available: " << tool
              << " could not be started: " << std::strerror(errno) << '\n';
    return 1;
#else
    (void)argv;
    std::cerr << "error: --pdf is not available: this kemvot-cli was built without Qt\n";
#endif
    // Reached only in a build with no PDF tool: status 2, as for bad usage.
    return 2;
  }
#endif
  ConsoleWindow window(args.file);
  FieldBook& book = BookLeftToTheExit(window);
  DataFileNames names;
  const std::optional<LoadResult> result = Load(book, names);
  if (!result) return 1;
  // FileName comes from the names the Open command filled in; the date given replaces the current
  // one.
  const ReportHeading heading{names.FileName, args.date ? *args.date : LocalDateTime()};
#ifdef KEMVOT_CLI_PDF
  if (args.pdf) {
    // Even a partial book is written; the PDF does not go to cout, so Finish is not used and only
    // the load decides success.
    if (!WriteReportPdf(argc, argv, book, heading, *args.pdf, args.paper)) return 1;
    return LoadStatus(*result, window);
  }
#endif
  // The page metrics follow the chosen paper.
  WritePlainTextReport(book, heading, std::cout, PlainTextMetrics(args.paper));
  return Finish(*result, window, "report");
}

}  // namespace
}  // namespace kemvot

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << kemvot::kUsage << '\n' << kemvot::kHelpAfterUsage;
    return 0;
  }
  // An exact argument count is needed, so any extra argument falls through to the usage and status
  // 2.
  if (argc == 3 && std::strcmp(argv[1], "table") == 0)
    return kemvot::TableCommand(argv[2], kemvot::WriteStationTable, "table");
  if (argc == 3 && std::strcmp(argv[1], "checks") == 0)
    return kemvot::TableCommand(argv[2], kemvot::WriteChecksTable, "checks");
  // network takes all remaining arguments and parses them itself.
  if (argc >= 2 && std::strcmp(argv[1], "network") == 0)
    return kemvot::NetworkCommand(std::vector<std::string>(argv + 2, argv + argc));
  // Report arguments that do not parse fall through to the usage and status 2.
  if (argc >= 3 && std::strcmp(argv[1], "report") == 0) {
    const auto args = kemvot::ParseReportArgs(std::vector<std::string>(argv + 2, argv + argc));
    if (args) return kemvot::Report(argc, argv, *args);
  }
  std::cerr << kemvot::kUsage << '\n';
  return 2;
}

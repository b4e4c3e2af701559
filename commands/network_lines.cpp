/*
 * Turns each run of a field book into one network line, or into a reason it was left out. A line
 * runs from the point named in the first station's notes to the point named in the entry row's
 * notes. Its elevation difference is kept exact and its distance is converted to miles or
 * kilometres. LoadNetworkBook opens a file through the usual loader, with a window that only
 * collects errors, and then converts it the same way.
 */
#include "commands/network_lines.h"

#include <filesystem>

#include "commands/data_file_commands.h"
#include "core/closure_verdict.h"
#include "core/level_run.h"

namespace kemvot {

namespace {

std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The point a station row stands for; empty when the row is unnamed.
std::string PointName(const TLevelRun& run, RowRef at) {
  std::string name = Trimmed(TextOf(run.CellAt(at.page, at.row, slNotes)));
  // A notes cell that still reads "-notes-" counts as no name.
  return name == "-notes-" ? std::string() : name;
}

// Takes every message the loader shows; the first error says why a load failed.
class LoadWindow : public NullBookWindow {
 public:
  void ShowError(const std::string& text) override {
    // Later messages are dropped, so the reason reported is the first one.
    if (firstError.empty()) firstError = text;
  }
  std::string firstError;
};

}  // namespace

NetworkBook NetworkBookOf(const FieldBook& book, const std::string& name) {
  const LevelingParameters& params = book.Params();
  NetworkBook result;
  result.name = name;
  result.measureType = params.MeasureType;
  result.levelOrder = params.LevelOrder;
  result.decimals = book.Decimals();
  // Metres go to kilometres and feet go to miles: 2640 feet gives 0.5.
  const long double toUnits = params.MeasureType == 1 ? 0.001L : 1.0L / 5280.0L;
  for (int n = 1; n <= book.Store().RunCount(); ++n) {
    const TLevelRun& run = book.Store().LevelRuns(n);
    const std::string source = name + " run " + std::to_string(n);
    // A run with no wire cells is skipped without a left-out message.
    if (run.WireCellCount() == 0) continue;
    auto leaveOut = [&](const std::string& why) {
      result.leftOut.emplace_back(source + " left out: ").append(why);
    };
    if (run.WireState != book.Method().benchMarkWireState || run.WireCellCount() < 2 * book.WireCount()) {
      leaveOut("it does not end on a complete foresight");
      continue;
    }
    const RowRef last{run.EntryPage, run.EntryRow};
    NetworkLine line;
    line.from = PointName(run, RowRef{1, 1});
    line.to = PointName(run, last);
    if (line.from.empty()) {
      leaveOut("its first station has no name");
      continue;
    }
    if (line.to.empty()) {
      leaveOut("its last station has no name");
      continue;
    }
    line.start = ExactDecimal::Of(TextOf(run.StartElevCell));
    const ExactDecimal end = ExactDecimal::Of(TextOf(run.CellAt(last.page, last.row, slElev)));
    line.observed = end - line.start;
    if (!line.observed.Usable()) {
      leaveOut("its starting or last elevation is no number");
      continue;
    }
    // The footer's distance is a float: taken as the decimal it was typed or summed as.
    const float distance = static_cast<float>(ClosureDistance(book, run));
    // A run with no distance still becomes a line; only distance weighting refuses it later.
    if (distance > 0) line.distance = DecimalOf(distance) * toUnits;
    line.setups = run.StationCount - 1;
    line.source = source;
    result.lines.push_back(std::move(line));
  }
  return result;
}

std::optional<NetworkBook> LoadNetworkBook(const std::string& path, std::string& error) {
  LoadWindow window;
  FieldBook book(window);
  const LoadResult loaded = OpenDataFile(book, path);
  // An error shown by the loader rejects the file even when the load result is kLoaded.
  if (loaded != LoadResult::kLoaded || !window.firstError.empty()) {
    error = path + " could not be loaded whole" + (window.firstError.empty() ? "" : ": " + window.firstError);
    return std::nullopt;
  }
  // The book is named by its file name, without the directory.
  return NetworkBookOf(book, std::filesystem::path(path).filename().string());
}

}  // namespace kemvot

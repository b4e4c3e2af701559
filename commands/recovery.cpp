#include "commands/recovery.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "io/data_file.h"
#include "io/replace_file.h"
#include "io/text_lines.h"

namespace kemvot {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "Kem Vot recovery copy";
constexpr std::string_view kSuffix = ".recover";

struct Parsed {
  std::string dataFile;
  std::string_view snapshot;
  std::vector<std::string_view> readings;
};

// Line 1 names the format, line 2 the data file, line 3 the snapshot's
// length; then the snapshot, then one "R reading" line per typed reading.
// A last line without its line end was cut off by the crash: it is left out.
bool Parse(std::string_view bytes, Parsed& out) {
  auto line = [&](std::string_view& l) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return false;
    l = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return true;
  };
  std::string_view first, file, length;
  if (!line(first) || first != kFirstLine || !line(file) || !line(length)) return false;
  std::size_t n = 0;
  for (char c : length) {
    if (c < '0' || c > '9' || n > bytes.size()) return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  if (length.empty() || n > bytes.size()) return false;
  out.dataFile = std::string(file);
  out.snapshot = bytes.substr(0, n);
  bytes.remove_prefix(n);
  std::string_view r;
  while (line(r))
    if (r.size() > 2 && r.substr(0, 2) == "R ") out.readings.push_back(r.substr(2));
  return true;
}

bool IsRunning(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

}  // namespace

RecoveryCopy::RecoveryCopy(std::string folder) : folder_(std::move(folder)) {
  path_ = (fs::path(folder_) / (std::to_string(::getpid()) + std::string(kSuffix))).string();
}

RecoveryCopy::~RecoveryCopy() { CloseJournal(); }

std::string RecoveryCopy::DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return (fs::path(data) / "kemvot" / "recovery").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "kemvot" / "recovery").string();
}

void RecoveryCopy::CloseJournal() {
  if (journal_ >= 0) ::close(journal_);
  journal_ = -1;
}

bool RecoveryCopy::Snapshot(const FieldBook& book, const std::string& dataFile) {
  CloseJournal();
  hasBase_ = false;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const std::string text = DataFileText(book);
  std::string copy;
  copy.reserve(text.size() + dataFile.size() + 64);
  copy.append(kFirstLine).append("\n").append(dataFile).append("\n");
  copy.append(std::to_string(text.size())).append("\n").append(text);
  if (!ReplaceFileContents(path_, copy)) return false;
  journal_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  hasBase_ = journal_ >= 0;
  return hasBase_;
}

bool RecoveryCopy::AppendReading(const FieldBook& book, const std::string& dataFile, const std::string& reading) {
  if (!hasBase_) return Snapshot(book, dataFile);  // the snapshot holds the reading already
  const std::string line = "R " + reading + "\n";
  // One write of a few bytes: it lands whole or, cut by a crash, without its line end.
  if (::write(journal_, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
      ::fdatasync(journal_) != 0)
    return Snapshot(book, dataFile);
  return true;
}

void RecoveryCopy::Remove() {
  CloseJournal();
  hasBase_ = false;
  std::error_code ec;
  fs::remove(path_, ec);
}

std::vector<RecoveryCopy::Found> RecoveryCopy::LeftBehind(const std::string& folder) {
  std::vector<std::pair<fs::file_time_type, Found>> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != kSuffix || !entry.is_regular_file(ec)) continue;
    char* end = nullptr;
    const std::string stem = p.stem().string();
    const long pid = std::strtol(stem.c_str(), &end, 10);
    if (end == stem.c_str() || *end != '\0' || pid == ::getpid() || IsRunning(pid)) continue;
    std::string bytes;
    Parsed parsed;
    if (!ReadFileContents(p.string(), bytes) || !Parse(bytes, parsed)) continue;
    const fs::file_time_type copyTime = entry.last_write_time(ec);
    std::error_code fileEc;
    const fs::file_time_type fileTime =
        parsed.dataFile.empty() ? fs::file_time_type::min() : fs::last_write_time(parsed.dataFile, fileEc);
    // Saved after the copy was last written: the file holds it all.
    if (!fileEc && !parsed.dataFile.empty() && fileTime >= copyTime) {
      fs::remove(p, ec);
      continue;
    }
    found.push_back({copyTime, Found{p.string(), parsed.dataFile}});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Found> newestFirst;
  newestFirst.reserve(found.size());
  for (auto& f : found) newestFirst.push_back(std::move(f.second));
  return newestFirst;
}

bool RecoveryCopy::Recover(FieldBook& book, const std::string& copyPath) {
  std::string bytes;
  Parsed parsed;
  if (!ReadFileContents(copyPath, bytes) || !Parse(bytes, parsed)) {
    book.Window().ShowError("Error reading data file");
    return false;
  }
  const LoadResult result = LoadDataFile(book, parsed.snapshot);
  if (result == LoadResult::kInvalidFormat) return false;
  book.BeginReplay();
  book.ShowRunPage(book.Store().RunCount(), book.Store().LevelRuns(book.Store().RunCount()).EntryPage);
  for (std::string_view r : parsed.readings)
    if (!book.PlaceReading(std::string(r))) break;
  book.EndReplay();
  book.Dirty = true;  // what was recovered is not in any file yet
  return true;
}

}  // namespace kemvot

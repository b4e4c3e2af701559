#include "commands/recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "io/data_file.h"
#include "io/file_errors.h"
#include "io/replace_file.h"

namespace kemvot {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFirstLine = "Kem Vot recovery copy";
constexpr std::string_view kSuffix = ".recover";
constexpr std::string_view kLockSuffix = ".lock";
constexpr const char* kCantWrite = "The recovery copy can't be written";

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

// The snapshot, then the readings typed after it. False when the snapshot is damaged.
bool Replay(FieldBook& book, const Parsed& parsed) {
  if (LoadDataFile(book, parsed.snapshot) == LoadResult::kInvalidFormat) return false;
  book.BeginReplay();
  book.ShowRunPage(book.Store().RunCount(), book.Store().LevelRuns(book.Store().RunCount()).EntryPage);
  // Readings typed after a closing station reopened its run, as typing does.
  if (!parsed.readings.empty()) book.Reopen();
  for (std::string_view r : parsed.readings)
    if (!book.PlaceReading(std::string(r))) break;
  book.EndReplay();
  return true;
}

// A copy may go without a question only when its book is the book its file
// holds now, found by the file's full name: a name relative to a working
// folder may point at another file of that name.
bool HoldsNothingMore(const Parsed& parsed) {
  if (parsed.dataFile.empty() || !fs::path(parsed.dataFile).is_absolute()) return false;
  std::string bytes;
  if (!ReadFileContents(parsed.dataFile, bytes)) return false;
  NullBookWindow quiet;
  FieldBook saved(quiet), copied(quiet);
  if (LoadDataFile(saved, bytes) != LoadResult::kLoaded || !Replay(copied, parsed)) return false;
  return DataFileText(saved) == DataFileText(copied);
}

// A folder for copies: a folder of this user's own, never a link planted in a shared place.
bool IsOwnFolder(const std::string& folder) {
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

std::string FreshId() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  std::mt19937_64 random((std::uint64_t{device()} << 32) ^ device() ^ now ^
                         static_cast<std::uint64_t>(::getpid()));
  char id[33];
  std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(random() ^ now));
  return id;
}

std::string LockPathOf(const fs::path& copy) {
  fs::path lock = copy;
  return lock.replace_extension(kLockSuffix).string();
}

}  // namespace

RecoveryCopy::RecoveryCopy(std::vector<std::string> folders) : folders_(std::move(folders)), id_(FreshId()) {}

RecoveryCopy::~RecoveryCopy() { CloseJournal(); }

std::string RecoveryCopy::DefaultFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return (fs::path(data) / "kemvot" / "recovery").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "kemvot" / "recovery").string();
}

std::string RecoveryCopy::FallbackFolder() {
  return "/var/tmp/kemvot-recovery-" + std::to_string(::geteuid());
}

void RecoveryCopy::CloseJournal() {
  if (journal_ >= 0) ::close(journal_);
  journal_ = -1;
}

void RecoveryCopy::ReleaseFolder() {
  CloseJournal();
  hasBase_ = false;
  if (!folder_) return;
  ::unlink(path_.c_str());  // the copy first: a copy is never found without its lock held
  lock_->RemoveFile();
  lock_.reset();
  folder_.reset();
}

bool RecoveryCopy::WriteSnapshot(const std::string& copy) {
  std::string reason, firstFailure;
  auto failed = [&](const std::string& where, const std::string& why) {
    if (firstFailure.empty()) firstFailure = WithFileReason(kCantWrite, where, why);
  };
  if (folder_) {
    if (ReplaceFileContents(path_, copy, &reason)) return true;
    failed(path_, reason);
  }
  const std::optional<std::size_t> current = folder_;
  // The copy moves to the first other folder it can be written in; the old one
  // goes only once the new one is whole.
  for (std::size_t i = 0; i < folders_.size(); ++i) {
    if (i == current) continue;
    const std::string& folder = folders_[i];
    const fs::path next = fs::path(folder) / (id_ + std::string(kSuffix));
    std::error_code ec;
    // Made private: the copies are the user's unsaved work, and one folder may be in /var/tmp.
    if (fs::create_directories(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
    if (!IsOwnFolder(folder)) {
      failed(folder, ec ? FileErrorReason(ec.value()) : "not a folder of this user's own");
      continue;
    }
    std::optional<FileLock> lock = FileLock::TryLock(LockPathOf(next), true);
    if (!lock) {
      failed(folder, FileErrorReason(errno));
      continue;
    }
    if (!ReplaceFileContents(next.string(), copy, &reason)) {
      failed(next.string(), reason);
      lock->RemoveFile();
      continue;
    }
    ReleaseFolder();
    lock_ = std::move(lock);
    folder_ = i;
    path_ = next.string();
    return true;
  }
  failure_ = firstFailure;
  return false;
}

bool RecoveryCopy::Snapshot(const FieldBook& book, const std::string& dataFile) {
  CloseJournal();
  hasBase_ = false;
  const std::string text = DataFileText(book);
  std::error_code ec;
  const std::string file =
      dataFile.empty() ? std::string() : fs::absolute(dataFile, ec).lexically_normal().string();
  std::string copy;
  copy.reserve(text.size() + file.size() + 64);
  copy.append(kFirstLine).append("\n").append(file).append("\n");
  copy.append(std::to_string(text.size())).append("\n").append(text);
  if (!WriteSnapshot(copy)) return false;
  journal_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  hasBase_ = journal_ >= 0;
  if (!hasBase_) {
    failure_ = WithFileReason(kCantWrite, path_, FileErrorReason(errno));
    return false;
  }
  failure_.clear();
  failureTold_ = false;
  return true;
}

bool RecoveryCopy::TakeFailureToTell() {
  if (failure_.empty() || failureTold_) return false;
  failureTold_ = true;
  return true;
}

bool RecoveryCopy::AppendReading(const FieldBook& book, const std::string& dataFile,
                                 const std::string& reading) {
  if (!hasBase_) return Snapshot(book, dataFile);  // the snapshot holds the reading already
  const std::string line = "R " + reading + "\n";
  // One write of a few bytes: it lands whole or, cut by a crash, without its line end.
  if (::write(journal_, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
      ::fdatasync(journal_) != 0)
    return Snapshot(book, dataFile);
  return true;
}

void RecoveryCopy::Remove() { ReleaseFolder(); }

std::vector<RecoveryCopy::Found> RecoveryCopy::LeftBehind(const std::vector<std::string>& folders) {
  std::vector<std::pair<fs::file_time_type, Found>> found;
  for (const std::string& folder : folders) {
    if (!IsOwnFolder(folder)) continue;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
      const fs::path& p = entry.path();
      if (p.extension() != kSuffix || entry.is_symlink(ec) || !entry.is_regular_file(ec)) continue;
      const std::string lockPath = LockPathOf(p);
      if (FileLock::IsHeld(lockPath)) continue;  // its program runs
      // Held while it is offered, so a program started meanwhile does not offer it too.
      std::optional<FileLock> hold = FileLock::TryLock(lockPath, true);
      if (!hold && FileLock::IsHeld(lockPath)) continue;
      std::string bytes;
      Parsed parsed;
      if (!ReadFileContents(p.string(), bytes) || !Parse(bytes, parsed)) continue;
      Found f{p.string(), parsed.dataFile, hold ? std::make_shared<FileLock>(std::move(*hold)) : nullptr};
      if (HoldsNothingMore(parsed)) {
        Discard(f);
        continue;
      }
      found.push_back({entry.last_write_time(ec), std::move(f)});
    }
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Found> newestFirst;
  newestFirst.reserve(found.size());
  for (auto& f : found) newestFirst.push_back(std::move(f.second));
  return newestFirst;
}

void RecoveryCopy::Discard(const Found& found) {
  std::error_code ec;
  fs::remove(found.path, ec);
  if (found.hold) found.hold->RemoveFile();
}

bool RecoveryCopy::Recover(FieldBook& book, const std::string& copyPath) {
  std::string bytes, reason;
  Parsed parsed;
  if (!ReadFileContents(copyPath, bytes, &reason) || !Parse(bytes, parsed)) {
    book.Window().ShowError(
        WithFileReason("Error reading data file", copyPath, reason.empty() ? "not a recovery copy" : reason));
    return false;
  }
  if (!Replay(book, parsed)) return false;
  book.Dirty = true;  // what was recovered is not in any file yet
  return true;
}

}  // namespace kemvot

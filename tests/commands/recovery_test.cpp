// The recovery copy: every reading accepted before the program died comes
// back, and a copy is offered only when it holds more than its file.
#include "commands/recovery.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "commands/data_file_commands.h"
#include "commands/entry_commands.h"
#include "tests/commands/recovery_sequence.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

std::vector<std::string> AllReadings(const FieldBook& b) {
  std::vector<std::string> out;
  for (int n = 1; n <= b.Store().RunCount(); ++n) {
    const TLevelRun& run = b.Store().LevelRuns(n);
    for (int s = 1; s <= run.WireCellCount(); ++s) out.push_back(run.Reading(s)->text);
  }
  return out;
}

// How the harness is started: its copy folders (joined by ':'), the data file
// its book belongs to, its working folder, and whether it runs as the first
// process of a process-number space of its own, so that every such run gets
// the same process number.
struct HarnessRun {
  std::string folders;
  std::string dataFile;
  std::string workingFolder;
  bool samePid = false;
};

bool CanGiveTheSamePid() { return std::system("unshare --pid --kill-child true >/dev/null 2>&1") == 0; }

// Reads the counts the harness reports until `target`, or to the end of the pipe when `target` is 0.
int ReadAccepted(int fd, int target, std::string& pending, int accepted) {
  char buffer[256];
  while (target == 0 || accepted < target) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      accepted = std::stoi(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  }
  return accepted;
}

// Starts the harness, lets it report `target` accepted readings, kills it.
// Returns the count it reported last, which may be past the target.
int TypeAndKill(const HarnessRun& run, int target) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    if (!run.workingFolder.empty() && ::chdir(run.workingFolder.c_str()) != 0) ::_exit(126);
    std::vector<const char*> args;
    if (run.samePid) args = {"unshare", "--pid", "--kill-child", "--"};
    args.push_back(KEMVOT_RECOVERY_HARNESS);
    args.push_back(run.folders.c_str());
    if (!run.dataFile.empty()) args.push_back(run.dataFile.c_str());
    args.push_back(nullptr);
    ::execvp(args[0], const_cast<char* const*>(args.data()));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string pending;
  int accepted = ReadAccepted(out[0], target, pending, 0);
  ::kill(pid, SIGKILL);
  // What the pipe still holds was accepted before the kill too.
  accepted = ReadAccepted(out[0], 0, pending, accepted);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return accepted;
}

// A program killed from outside its process-number space may let its locks
// go a little after its output ends.
void WaitUntilNoLockIsHeld(const std::string& folder) {
  for (int tries = 0; tries < 500; ++tries) {
    bool held = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      held = held || (entry.path().extension() == ".lock" && FileLock::IsHeld(entry.path().string()));
    if (!held) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

int TypeAndKill(const std::string& folder, int target) {
  return TypeAndKill(HarnessRun{folder, "", "", false}, target);
}

// The copy recovered into a fresh book holds the harness's readings, at least `accepted` of them.
void ExpectRecoversTyped(const std::string& copyPath, int accepted) {
  RecordingWindow window;
  FieldBook book(window);
  ASSERT_TRUE(RecoveryCopy::Recover(book, copyPath));
  EXPECT_TRUE(window.errors.empty()) << window.errors.front();
  EXPECT_TRUE(book.Dirty);
  const std::vector<std::string> readings = AllReadings(book);
  // At least what was reported, and nothing that was not typed.
  ASSERT_GE(readings.size(), static_cast<std::size_t>(accepted));
  ASSERT_LE(readings.size(), static_cast<std::size_t>(accepted) + 1);
  for (std::size_t n = 0; n < readings.size(); ++n)
    ASSERT_EQ(readings[n], HarnessReading(static_cast<int>(n))) << n;
}

TEST(RecoveryCopy, EveryAcceptedReadingSurvivesAKill) {
  TempFolder dir;
  std::mt19937 random(2026);
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE("kill " + std::to_string(i));
    const std::string folder = dir.File("copies" + std::to_string(i));
    const int accepted = TypeAndKill(folder, 1 + static_cast<int>(random() % 120));
    ASSERT_GT(accepted, 0);
    const auto found = RecoveryCopy::LeftBehind(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].dataFile, "");
    ExpectRecoversTyped(found[0].path, accepted);
  }
}

// After a reboot the next program may well get the process number of the one
// that crashed: the copy is still offered, and never written over.
TEST(RecoveryCopy, TheNextProgramWithTheSameProcessNumberNeitherHidesNorOverwritesACopy) {
  if (!CanGiveTheSamePid()) GTEST_SKIP() << "no process-number space of its own can be made here";
  TempFolder dir;
  const std::string folder = dir.File("copies");
  const int first = TypeAndKill(HarnessRun{folder, "", "", true}, 30);
  ASSERT_GT(first, 0);
  WaitUntilNoLockIsHeld(folder);
  auto found = RecoveryCopy::LeftBehind(folder);
  ASSERT_EQ(found.size(), 1u);
  const std::string firstCopy = found[0].path;
  found.clear();
  const std::string bytes = dir.Read(std::filesystem::relative(firstCopy, dir.Path()).string());
  const int second = TypeAndKill(HarnessRun{folder, "", "", true}, 10);
  WaitUntilNoLockIsHeld(folder);
  EXPECT_EQ(dir.Read(std::filesystem::relative(firstCopy, dir.Path()).string()), bytes);
  found = RecoveryCopy::LeftBehind(folder);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1].path, firstCopy);  // newest first
  ExpectRecoversTyped(found[0].path, second);
  ExpectRecoversTyped(found[1].path, first);
}

// A copy named by the process number of its program, as copies once were, is
// offered even when a running process now has that number.
TEST(RecoveryCopy, ACopyNamedByAProcessNumberNowInUseIsOffered) {
  TempFolder dir;
  const std::string folder = dir.File("copies");
  const int accepted = TypeAndKill(folder, 12);
  auto found = RecoveryCopy::LeftBehind(folder);
  ASSERT_EQ(found.size(), 1u);
  const std::string renamed =
      (std::filesystem::path(folder) / (std::to_string(::getppid()) + ".recover")).string();
  std::filesystem::rename(found[0].path, renamed);
  found = RecoveryCopy::LeftBehind(folder);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, renamed);
  ExpectRecoversTyped(renamed, accepted);
}

// Started from another folder that holds a newer file of the same name, the
// program still offers the copy: it names its file in full.
TEST(RecoveryCopy, ACopyBelongsToItsFileWhateverFolderTheNextProgramStartsIn) {
  TempFolder dir;
  const std::filesystem::path field = dir.Path() / "field", office = dir.Path() / "office";
  std::filesystem::create_directories(field);
  std::filesystem::create_directories(office);
  const std::string folder = dir.File("copies");
  dir.Write("field/RUN1.VOT", "saved before the readings were typed\n");
  const int accepted = TypeAndKill(HarnessRun{folder, "RUN1.VOT", field.string(), false}, 20);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  dir.Write("office/RUN1.VOT", "a newer file of the same name\n");
  dir.Write("field/RUN1.VOT", "touched later, still without the readings\n");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(office);
  auto found = RecoveryCopy::LeftBehind(folder);
  std::filesystem::current_path(before);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].dataFile, (field / "RUN1.VOT").string());
  ExpectRecoversTyped(found[0].path, accepted);

  // Once its file holds the same book, the copy goes without a question.
  RecordingWindow window;
  FieldBook book(window);
  ASSERT_TRUE(RecoveryCopy::Recover(book, found[0].path));
  const std::string copyPath = found[0].path;
  found.clear();
  ASSERT_TRUE(SaveDataFile(book, (field / "RUN1.VOT").string()));
  EXPECT_TRUE(RecoveryCopy::LeftBehind(folder).empty());
  EXPECT_FALSE(std::filesystem::exists(copyPath));
}

// A folder that can't be written (read-only, full, or no folder at all) hands
// the copy to the next one, and the readings are still there after a kill.
TEST(RecoveryCopy, ACopyThatCantBeWrittenInItsFolderIsKeptInTheNext) {
  TempFolder dir;
  dir.Write("blocked", "a file where the folder would be");
  const std::string blocked = dir.File("blocked") + "/copies", fallback = dir.File("fallback");
  const int accepted = TypeAndKill(HarnessRun{blocked + ":" + fallback, "", "", false}, 40);
  const auto found = RecoveryCopy::LeftBehind(std::vector<std::string>{blocked, fallback});
  ASSERT_EQ(found.size(), 1u);
  ExpectRecoversTyped(found[0].path, accepted);
}

class RecoveryCopies : public DataFileFixture {
 protected:
  std::string copies = folder.File("copies");
};

// A copy left by this very program, or whose book its file holds, is not offered.
TEST_F(RecoveryCopies, OnlyACopyHoldingMoreThanItsFileFromAProgramGoneIsOffered) {
  Start(1);
  TypeThreeWire(2);
  const std::string dataFile = folder.File("R1.VOT");
  ASSERT_TRUE(SaveDataFile(book, dataFile));
  TypeThreeWire(1);
  {
    RecoveryCopy mine(copies);
    ASSERT_TRUE(mine.Snapshot(book, dataFile));
    EXPECT_TRUE(RecoveryCopy::LeftBehind(copies).empty());  // still running: it's our own
    // A copy of a program gone: renamed away from the lock its program holds.
    std::filesystem::rename(mine.Path(), std::filesystem::path(copies) / "gone.recover");
  }
  ASSERT_EQ(RecoveryCopy::LeftBehind(copies).size(), 1u);
  ASSERT_TRUE(SaveDataFile(book, dataFile));  // the file holds the copy's book now
  EXPECT_TRUE(RecoveryCopy::LeftBehind(copies).empty());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(copies) / "gone.recover"));
}

// Whatever folder is given, typing goes on; the user hears of it once, not at every key.
TEST_F(RecoveryCopies, ACopyThatCantBeWrittenIsSaidOnceAndTypingGoesOn) {
  Start(1);
  folder.Write("blocked", "a file where the folder would be");
  RecoveryCopy copy(folder.File("blocked") + "/copies");
  for (int n = 0; n < 9; ++n) ASSERT_TRUE(EnterReading(book, &copy, "", HarnessReading(n)));
  KeepRecoveryCopy(book, &copy, "");
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0], "The recovery copy can't be written - " + folder.File("blocked") +
                                  "/copies: a part of the path is not a folder. Save the level run to keep "
                                  "what is typed.");
  EXPECT_EQ(
      std::count(window.statuses.begin(), window.statuses.end(), "Status: Recovery copy can't be written"),
      1);
}

TEST_F(RecoveryCopies, RecoversTypedReadingsAfterALaterCommand) {
  Start(1);
  RecoveryCopy copy(copies);
  for (int n = 0; n < 9; ++n) EnterReading(book, &copy, "", HarnessReading(n));
  book.Recalculate();
  KeepRecoveryCopy(book, &copy, "");
  for (int n = 9; n < 14; ++n) EnterReading(book, &copy, "", HarnessReading(n));
  RecordingWindow otherWindow;
  FieldBook other(otherWindow);
  ASSERT_TRUE(RecoveryCopy::Recover(other, copy.Path()));
  EXPECT_EQ(DataFileText(other), DataFileText(book));
  EXPECT_EQ(Table(other), Table(book));
  copy.Remove();
  EXPECT_FALSE(std::filesystem::exists(copy.Path()));
}

}  // namespace
}  // namespace kemvot::testing

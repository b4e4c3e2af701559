// The recovery copy: every reading accepted before the program died comes
// back, and a copy is offered only when it holds more than its file.
#include "commands/recovery.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Starts the harness, lets it report `target` accepted readings, kills it.
// Returns the count it reported last, which may be past the target.
int TypeAndKill(const std::string& folder, int target) {
  int out[2];
  if (::pipe(out) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::execl(KEMVOT_RECOVERY_HARNESS, KEMVOT_RECOVERY_HARNESS, folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  int accepted = 0;
  std::string pending;
  char buffer[256];
  while (accepted < target) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      accepted = std::stoi(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  }
  ::kill(pid, SIGKILL);
  // What the pipe still holds was accepted before the kill too.
  ssize_t n;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) {
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      accepted = std::stoi(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return accepted;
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
    RecordingWindow window;
    FieldBook book(window);
    ASSERT_TRUE(RecoveryCopy::Recover(book, found[0].path));
    EXPECT_TRUE(window.errors.empty()) << window.errors.front();
    EXPECT_TRUE(book.Dirty);
    const std::vector<std::string> readings = AllReadings(book);
    // At least what was reported, and nothing that was not typed.
    ASSERT_GE(readings.size(), static_cast<std::size_t>(accepted));
    ASSERT_LE(readings.size(), static_cast<std::size_t>(accepted) + 1);
    for (std::size_t n = 0; n < readings.size(); ++n)
      ASSERT_EQ(readings[n], HarnessReading(static_cast<int>(n))) << n;
  }
}

class RecoveryCopies : public DataFileFixture {
 protected:
  std::string copies = folder.File("copies");
};

// A copy left by this very program, or older than its saved file, is not offered.
TEST_F(RecoveryCopies, OnlyACopyNewerThanItsFileFromAProgramGoneIsOffered) {
  Start(1);
  TypeThreeWire(2);
  const std::string dataFile = folder.File("R1.VOT");
  ASSERT_TRUE(SaveDataFile(book, dataFile));
  {
    RecoveryCopy mine(copies);
    ASSERT_TRUE(mine.Snapshot(book, dataFile));
    EXPECT_TRUE(RecoveryCopy::LeftBehind(copies).empty());  // still running: it's our own
    // A copy of a program gone: renamed to a process number nobody has.
    std::filesystem::rename(mine.Path(), std::filesystem::path(copies) / "999999999.recover");
  }
  ASSERT_EQ(RecoveryCopy::LeftBehind(copies).size(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(SaveDataFile(book, dataFile));  // the file is newer now: the copy is stale
  EXPECT_TRUE(RecoveryCopy::LeftBehind(copies).empty());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(copies) / "999999999.recover"));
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

// Saving like a careful editor and reading only what is a file.
#include "io/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "io/temporary_file.h"
#include "tests/io/data_file_fixture.h"

namespace kemvot::testing {
namespace {

namespace fs = std::filesystem;

// Sorted so that whole listings compare exactly; any leftover temporary shows up as an extra name.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The mask keeps the permission, set-id and sticky bits and drops the file-type bits. EXPECT, not
// ASSERT, lets the helper return a value, and a failed stat returns 0 from the zeroed struct.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// The link keeps its own text, and the file it resolves to gets the new contents. A relative
// target is resolved from the link's folder.
TEST(ReplaceFile, WritesThroughSymbolicLinksAndKeepsThem) {
  struct Case {
    const char* link;
    std::string to;  // as the link holds it
    const char* written;
  };
  TempFolder dir;
  fs::create_directory(dir.Path() / "books");
  const Case cases[] = {
      {"rel.VOT", "books/a.VOT", "books/a.VOT"},
      {"abs.VOT", dir.File("books/b.VOT"), "books/b.VOT"},
      {"chain.VOT", "rel.VOT", "books/a.VOT"},
      {"dangling.VOT", "books/new.VOT", "books/new.VOT"},  // the file it names is made
  };
  dir.Write("books/a.VOT", "old");
  dir.Write("books/b.VOT", "old");
  // Every link exists before any save, so chain.VOT can resolve through rel.VOT.
  for (const Case& c : cases) fs::create_symlink(c.to, dir.Path() / c.link);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string text = std::string("new through ") + c.link;
    ASSERT_TRUE(ReplaceFileContents(dir.File(c.link), text));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / c.link));
    EXPECT_EQ(fs::read_symlink(dir.Path() / c.link), c.to);
    EXPECT_EQ(dir.Read(c.written), text);
  }
  // Neither folder holds a temporary, and new.VOT was made for the dangling link.
  EXPECT_EQ(Entries(dir.Path()),
            (std::vector<std::string>{"abs.VOT", "books", "chain.VOT", "dangling.VOT", "rel.VOT"}));
  EXPECT_EQ(Entries(dir.Path() / "books"), (std::vector<std::string>{"a.VOT", "b.VOT", "new.VOT"}));
}

// The loop is refused with a reason, and no file or temporary is created next to the links.
TEST(ReplaceFile, ALinkLoopIsRefused) {
  TempFolder dir;
  fs::create_symlink("b", dir.Path() / "a");
  fs::create_symlink("a", dir.Path() / "b");
  std::string reason;
  EXPECT_FALSE(ReplaceFileContents(dir.File("a"), "x", &reason));
  EXPECT_EQ(reason, "a loop of symbolic links");
  EXPECT_EQ(Entries(dir.Path()), (std::vector<std::string>{"a", "b"}));
}

// With a umask of 022, a new file gets 0666 & ~022 = 0644. Kept modes such as 0666 and 0604 go
// past what that umask allows, so they can only come from the existing file.
TEST(ReplaceFile, KeepsThePermissionBits) {
  TempFolder dir;
  const mode_t previous = ::umask(022);
  for (mode_t mode : {0600, 0640, 0664, 0666, 0604}) {
    SCOPED_TRACE(mode);
    dir.Write("a.VOT", "old");
    fs::permissions(dir.Path() / "a.VOT", static_cast<fs::perms>(mode));
    ASSERT_TRUE(ReplaceFileContents(dir.File("a.VOT"), "new"));
    EXPECT_EQ(ModeOf(dir.File("a.VOT")), mode);
    EXPECT_EQ(dir.Read("a.VOT"), "new");
  }
  ASSERT_TRUE(ReplaceFileContents(dir.File("fresh.VOT"), "new"));
  EXPECT_EQ(ModeOf(dir.File("fresh.VOT")), 0644u);  // a new file as the umask makes it
  ::umask(previous);
}

TEST(ReplaceFile, TheTemporaryIsNeverWiderThanTheFile) {
  TempFolder dir;
  // With a umask of 0, only the mode passed in decides, so the 0600 seen below is the limit
  // CreateTemporaryFile itself sets.
  const mode_t previous = ::umask(0);  // nothing narrows what the file is made with
  std::string made;
  const int fd = CreateTemporaryFile(dir.Path().string(), 0600, made);
  ::umask(previous);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(ModeOf(made), 0600u);
  ::close(fd);
}

// 0440 is owner_read (0400) plus group_read (0040). The refused save must change neither the
// contents nor the mode.
TEST(ReplaceFile, AFileTheUserMayNotWriteIsRefusedAndUntouched) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TempFolder dir;
  dir.Write("a.VOT", "old");
  fs::permissions(dir.Path() / "a.VOT", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(ReplaceFileContents(dir.File("a.VOT"), "new"));
  EXPECT_EQ(dir.Read("a.VOT"), "old");
  EXPECT_EQ(ModeOf(dir.File("a.VOT")), 0440u);
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"a.VOT"});
}

TEST(ReplaceFile, ALongFileNameStillFitsItsTemporary) {
  TempFolder dir;
  // Any suffix added to this name passes the 255-character limit. Two saves cover both making the
  // file and replacing it.
  const std::string name = std::string(250, 'n') + ".VOT";  // 254 of the 255 a name may have
  ASSERT_TRUE(ReplaceFileContents(dir.File(name), "first"));
  ASSERT_TRUE(ReplaceFileContents(dir.File(name), "second"));
  EXPECT_EQ(dir.Read(name), "second");
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{name});
}

TEST(ReplaceFile, TemporariesLeftByACrashDoNotBlockASave) {
  TempFolder dir;
  // Whatever names an earlier program left: numbered ones beside the file and our own kind.
  std::vector<std::string> left;
  // There are 1000 numbered names and two of the ".kv-" kind, 1002 files in all.
  for (int n = 0; n < 1000; ++n) left.push_back("a.VOT." + std::to_string(n) + ".tmp");
  for (const char* name : {".kv-aaaaaa.tmp", ".kv-000000.tmp"}) left.push_back(name);
  for (const std::string& name : left) dir.Write(name, "crash");
  ASSERT_TRUE(ReplaceFileContents(dir.File("a.VOT"), "saved"));
  EXPECT_EQ(dir.Read("a.VOT"), "saved");
  // Our own kind, which no running save holds, is cleared away; the rest is not ours to touch.
  EXPECT_EQ(Entries(dir.Path()).size(), left.size() - 2 + 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File(".kv-aaaaaa.tmp")));
}

// A save killed half-way leaves its temporary; the next save into the folder
// clears it away, but never one that a running save is still writing.
TEST(ReplaceFile, TheTemporaryOfASaveCutByAKillGoesAtTheNextSave) {
  TempFolder dir;
  int ready[2];
  // The child writes a byte once its temporary holds data. The parent waits for that byte, so the
  // first save starts only after the temporary exists.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t saver = ::fork();
  if (saver == 0) {  // a save stopped between writing its temporary and renaming it
    std::string temp;
    const int fd = CreateTemporaryFile(dir.Path().string(), std::nullopt, temp);
    // On any failure the child leaves by _exit, so none of the parent's test state runs in it. The
    // parent's read then gets end of file rather than hanging, because the parent closed its own
    // write end first.
    if (fd < 0 || ::write(fd, "half a book", 11) != 11 || ::write(ready[1], "x", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char x;
  ASSERT_EQ(::read(ready[0], &x, 1), 1);
  ::close(ready[0]);
  ASSERT_TRUE(ReplaceFileContents(dir.File("a.VOT"), "first"));
  // The entries are a.VOT and the child's temporary, which is kept while a live process holds it.
  EXPECT_EQ(Entries(dir.Path()).size(), 2u);  // still being written: left alone
  ::kill(saver, SIGKILL);
  int status = 0;
  ::waitpid(saver, &status, 0);
  ASSERT_TRUE(ReplaceFileContents(dir.File("a.VOT"), "second"));
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"a.VOT"});
  EXPECT_EQ(dir.Read("a.VOT"), "second");
}

TEST(ReplaceFile, AFailedWriteRemovesItsTemporaryAndKeepsTheOldFile) {
  TempFolder dir;
  dir.Write("a.VOT", "old");
  // A file size limit makes the write itself fail, as a full disk would.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // A limit of 16 bytes is far below the 4096 written, so the write fails partway. The hard limit
  // stays as it was, so the old limit can be set back.
  const rlimit small{16, limit.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string reason;
  const bool written = ReplaceFileContents(dir.File("a.VOT"), std::string(4096, 'x'), &reason);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(reason, "file too large");
  EXPECT_EQ(dir.Read("a.VOT"), "old");
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"a.VOT"});
}

TEST(ReplaceFile, ConcurrentSavesEachUseTheirOwnTemporary) {
  TempFolder dir;
  std::vector<std::thread> savers;
  std::atomic<int> failures{0};
  // Four threads make 50 saves each, each writing 1000 copies of its own letter.
  for (int t = 0; t < 4; ++t)
    savers.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i)
        if (!ReplaceFileContents(dir.File("a.VOT"), std::string(1000, static_cast<char>('a' + t))))
          ++failures;
    });
  for (std::thread& s : savers) s.join();
  EXPECT_EQ(failures, 0);
  const std::string last = dir.Read("a.VOT");
  EXPECT_EQ(last.size(), 1000u);
  // A file made wholly of one letter shows that no two saves mixed their bytes in it.
  EXPECT_EQ(std::count(last.begin(), last.end(), last[0]), 1000);
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"a.VOT"});
}

TEST(ReadFile, ReadsOnlyRegularFilesUpToTheCap) {
  TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  fs::create_directory(dir.Path() / "folder");
  dir.Write("book.VOT", "text");
  fs::create_symlink("book.VOT", dir.Path() / "link.VOT");
  {
    // The inner scope closes both streams before the files are resized.
    std::ofstream(dir.Path() / "at cap");
    std::ofstream(dir.Path() / "past cap");
  }
  // A file of exactly kMaxReadBytes is read, and one byte more is refused with the 64 MiB message.
  fs::resize_file(dir.Path() / "at cap", kMaxReadBytes);  // sparse: no disk used
  fs::resize_file(dir.Path() / "past cap", kMaxReadBytes + 1);
  fs::create_symlink("loop-b", dir.Path() / "loop-a");
  fs::create_symlink("loop-a", dir.Path() / "loop-b");
  struct Case {
    std::string path;
    bool read;
    std::string reason;  // why not, when not
  } cases[] = {
      {dir.File("book.VOT"), true, ""},
      {dir.File("link.VOT"), true, ""},
      {dir.File("at cap"), true, ""},
      {dir.File("past cap"), false, "larger than 64 MiB"},
      {dir.File("pipe"), false, "a pipe, not a file"},
      {"/dev/zero", false, "a device, not a file"},
      {dir.File("folder"), false, "a folder, not a file"},
      {dir.File("missing"), false, "no such file"},
      {dir.File("loop-a"), false, "a loop of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The device case is skipped where /dev/zero does not exist.
    if (c.path == "/dev/zero" && !fs::exists(c.path)) continue;
    // bytes starts as "stale": it must be replaced on success and emptied on failure.
    std::string bytes = "stale", reason;
    EXPECT_EQ(ReadFileContents(c.path, bytes, &reason), c.read);
    EXPECT_EQ(reason, c.reason);
    if (c.read) {
      // file_size follows the link, so the link's case is checked against the size of book.VOT.
      EXPECT_EQ(bytes.size(), fs::file_size(c.path));
    } else {
      EXPECT_TRUE(bytes.empty());
    }
  }
}

class OpenSpecialFile : public DataFileFixture {};

// Opening a pipe for reading would wait for a writer, so the file's type must be checked first for
// the error to come at once. The device case is the same check on /dev/zero.
TEST_F(OpenSpecialFile, APipeOrADeviceIsAnErrorAtOnce) {
  TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe.VOT").c_str(), 0600), 0);
  for (const std::string& path : {dir.File("pipe.VOT"), std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    window.errors.clear();
    EXPECT_EQ(OpenDataFile(book, path), LoadResult::kUnreadable);
    ASSERT_EQ(window.errors.size(), 1u);
    // The message ends in the reason text, such as "a pipe, not a file".
    EXPECT_TRUE(window.errors[0].starts_with("Error reading data file - " + path + ": a "))
        << window.errors[0];
  }
}

}  // namespace
}  // namespace kemvot::testing

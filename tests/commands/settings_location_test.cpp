// Which LEVEL.INI the program uses: the working directory's when there is one,
// else the user's configuration folder.
#include "commands/settings_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/io/temp_folder.h"

namespace kemvot::testing {
namespace {

namespace fs = std::filesystem;

// Only the portable folder holds a LEVEL.INI, so every other case takes the configuration folder:
// an absolute XDG_CONFIG_HOME first, else the home's .config. A relative XDG_CONFIG_HOME counts as
// unset. With no usable variable and no home, the path falls back to the working folder's
// LEVEL.INI even though that file does not exist.
TEST(SettingsLocation, TheWorkingDirectorysFileElseTheConfigurationFolder) {
  TempFolder empty;
  TempFolder portable;
  portable.Write("LEVEL.INI", "[Options]\nOrder=1\n");
  const std::string emptyDir = empty.Path().string();
  const std::string portableDir = portable.Path().string();
  struct Case {
    const char* name;
    SettingsEnvironment environment;
    std::string expected;
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME set", {emptyDir, "/cfg", "/home/u"}, "/cfg/kemvot/LEVEL.INI"},
      {"XDG_CONFIG_HOME unset", {emptyDir, "", "/home/u"}, "/home/u/.config/kemvot/LEVEL.INI"},
      {"a relative XDG_CONFIG_HOME is ignored",
       {emptyDir, "cfg", "/home/u"},
       "/home/u/.config/kemvot/LEVEL.INI"},
      {"a working-directory file wins", {portableDir, "/cfg", "/home/u"}, portable.File("LEVEL.INI")},
      {"no home at all", {emptyDir, "", ""}, empty.File("LEVEL.INI")},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsFilePath(c.environment), c.expected) << c.name;
}

TEST(SettingsLocation, TheProgramsOwnEnvironmentAndAFolderMadeForTheFirstWrite) {
  TempFolder working;
  TempFolder config;
  const fs::path before = fs::current_path();
  // The working folder and the variable are changed only around the call and are put back right
  // after, so later tests see the process as it was.
  fs::current_path(working.Path());
  ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
  const std::string path = SettingsFilePath(CurrentSettingsEnvironment());
  fs::current_path(before);
  ::unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(path, config.File("kemvot/LEVEL.INI"));
  // MakeSettingsFolder creates the kemvot folder under the configuration folder and succeeds again
  // when it is already there. It fails when a plain file stands where a folder of the path must
  // be.
  EXPECT_TRUE(MakeSettingsFolder(path));
  EXPECT_TRUE(fs::is_directory(config.Path() / "kemvot"));
  EXPECT_TRUE(MakeSettingsFolder(path));  // already there

  config.Write("blocked", "a file where a folder should be");
  EXPECT_FALSE(MakeSettingsFolder(config.File("blocked/kemvot/LEVEL.INI")));
}

}  // namespace
}  // namespace kemvot::testing

#pragma once
// Which LEVEL.INI the program reads and writes: the one in the working
// directory when there is one (a portable setup, and the tests), else the
// user's own in the configuration folder.

#include <string>

namespace kemvot {

struct SettingsEnvironment {
  std::string workingDirectory;
  std::string xdgConfigHome;  // $XDG_CONFIG_HOME; empty when unset
  std::string home;           // $HOME; empty when unset
};

// workingDirectory/LEVEL.INI when it exists; else $XDG_CONFIG_HOME/kemvot/LEVEL.INI
// (an absolute one only, as the XDG rules say), else ~/.config/kemvot/LEVEL.INI;
// without a home either, the working directory's.
std::string SettingsFilePath(const SettingsEnvironment& environment);

// The same for this process.
SettingsEnvironment CurrentSettingsEnvironment();

// Makes the folder of `path` when it is missing, so the first write of the
// settings can go there; false when it can't be made (the write then says so).
bool MakeSettingsFolder(const std::string& path);

}  // namespace kemvot

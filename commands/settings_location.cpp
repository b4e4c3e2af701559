/*
 * Picks the settings file path from a snapshot of the environment, and makes that path's folder
 * before a first write. CurrentSettingsEnvironment gathers the working directory and the two
 * variables. SettingsFilePath turns them into one path. MakeSettingsFolder prepares that path's
 * parent.
 */
#include "commands/settings_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "io/leveling_settings.h"

namespace kemvot {

namespace fs = std::filesystem;

std::string SettingsFilePath(const SettingsEnvironment& environment) {
  const fs::path local = fs::path(environment.workingDirectory) / kSettingsFileName;
  std::error_code error;
  // An error from exists counts as absent, so a working directory that can't be checked falls
  // through to the configuration folder.
  if (fs::exists(local, error)) return local.string();
  const fs::path xdg(environment.xdgConfigHome);
  // A relative value such as "cfg" is skipped rather than resolved.
  if (xdg.is_absolute()) return (xdg / "kemvot" / kSettingsFileName).string();
  if (!environment.home.empty())
    return (fs::path(environment.home) / ".config" / "kemvot" / kSettingsFileName).string();
  return local.string();
}

SettingsEnvironment CurrentSettingsEnvironment() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  std::error_code error;
  const fs::path working = fs::current_path(error);
  // When current_path fails, "." stands in, so the local file is still looked for relative to the
  // process.
  return {error ? std::string(".") : working.string(), variable("XDG_CONFIG_HOME"), variable("HOME")};
}

bool MakeSettingsFolder(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return true;
  fs::create_directories(folder, error);
  return !error;
}

}  // namespace kemvot

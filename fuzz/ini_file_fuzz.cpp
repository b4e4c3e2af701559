// Any bytes as LEVEL.INI: reading must not crash, and a write must read back
// while leaving the other keys as they read before.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "io/ini_file.h"

namespace {
std::string ScratchPath() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Saves are flushed to the disk; a memory file system keeps that cheap.
  const fs::path folder = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  return (folder / ("kemvot-fuzz-" + std::to_string(::getpid()) + ".INI")).string();
}

// The scratch file goes when the run ends; libFuzzer ends a finished run through exit().
struct Scratch {
  std::string path = ScratchPath();
  ~Scratch() { std::remove(path.c_str()); }
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  const std::string& path = scratch.path;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  kemvot::IniFile ini(path);
  const std::string distance = ini.ReadString("3wire", "MaxSightDistance", "?");
  const std::string font = ini.ReadString("Config", "CustomFontName", "?");
  (void)ini.ReadInteger("Options", "Measure", 0);
  (void)ini.ReadInteger("Size", "Width", 0);
  if (ini.WriteStrings({{"Options", "Order", "3"}, {"1wire", "BSFSTolerance", "9.5"}})) {
    const kemvot::IniFile again(path);
    Check(again.ReadInteger("options", "order", -1) == 3);
    Check(again.ReadString("1WIRE", "bsfstolerance", "") == "9.5");
    Check(again.ReadString("3wire", "MaxSightDistance", "?") == distance);
    Check(again.ReadString("Config", "CustomFontName", "?") == font);
  }
  return 0;
}

#pragma once
// What the benchmarks share: a scratch folder and the memory figures.

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/cell.h"

namespace kemvot::bench {

// One folder a process, removed at exit with whatever was written in it.
inline const std::filesystem::path& ScratchFolder() {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kemvot-bench-" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  return folder.path;
}

inline double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Cells freed go back to the cells' own pool, which malloc still counts as in use.
inline std::size_t HeapInUse() { return mallinfo2().uordblks - CellBytesFree(); }

}  // namespace kemvot::bench

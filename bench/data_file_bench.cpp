// How long the largest book takes to load and to save, and the memory it
// takes: 50 closed three-wire runs of 500 pages each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "bench/bench_util.h"
#include "bench/largest_book.h"
#include "commands/data_file_commands.h"
#include "core/field_book.h"
#include "io/station_table.h"

namespace kemvot {
namespace {

namespace fs = std::filesystem;

using bench::HeapInUse;
using bench::LargestBookPath;
using bench::PeakRssMegabytes;

void BM_LoadLargestBook(benchmark::State& state) {
  NullBookWindow window;
  const std::string path = LargestBookPath();
  for (auto _ : state) {
    state.PauseTiming();
    auto book = std::make_unique<FieldBook>(window);
    const std::size_t heapBefore = HeapInUse();
    state.ResumeTiming();
    if (OpenDataFile(*book, path) != LoadResult::kLoaded) state.SkipWithError("the book did not load whole");
    state.PauseTiming();
    state.counters["book_heap_MB"] = static_cast<double>(HeapInUse() - heapBefore) / (1 << 20);
    state.counters["runs"] = book->Store().RunCount();
    state.counters["pages"] = book->Store().PageCount();
    book.reset();
    state.ResumeTiming();
  }
  state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_LoadLargestBook)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SaveLargestBook(benchmark::State& state) {
  NullBookWindow window;
  auto book = std::make_unique<FieldBook>(window);
  if (OpenDataFile(*book, LargestBookPath()) != LoadResult::kLoaded) state.SkipWithError("load failed");
  const std::string target = (bench::ScratchFolder() / "saved.VOT").string();
  for (auto _ : state)
    if (!SaveDataFile(*book, target)) state.SkipWithError("save failed");
  state.counters["file_MB"] = static_cast<double>(fs::file_size(target)) / (1 << 20);
  state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_SaveLargestBook)->Iterations(5)->Unit(benchmark::kMillisecond);

// The text alone, without the disk.
void BM_LargestBookText(benchmark::State& state) {
  NullBookWindow window;
  auto book = std::make_unique<FieldBook>(window);
  OpenDataFile(*book, LargestBookPath());
  for (auto _ : state) benchmark::DoNotOptimize(DataFileText(*book));
}
BENCHMARK(BM_LargestBookText)->Iterations(5)->Unit(benchmark::kMillisecond);

// The station table alone, the book already loaded, written to memory.
void BM_StationTableLargestBook(benchmark::State& state) {
  NullBookWindow window;
  auto book = std::make_unique<FieldBook>(window);
  OpenDataFile(*book, LargestBookPath());
  for (auto _ : state) {
    std::ostringstream out;
    WriteStationTable(*book, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_StationTableLargestBook)->Iterations(5)->Unit(benchmark::kMillisecond);

// The command-line table of the largest book, as a person runs it: a whole
// process, from start to exit, its table thrown away.
void BM_CliTableLargestBook(benchmark::State& state) {
  const std::string command = std::string(KEMVOT_CLI) + " table " + LargestBookPath() + " > /dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("kemvot-cli failed");
}
BENCHMARK(BM_CliTableLargestBook)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kemvot

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

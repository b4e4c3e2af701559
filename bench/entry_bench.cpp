// How fast readings are taken and a run recomputed, and what a reading costs
// in memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_util.h"
#include "core/field_book.h"

namespace kemvot {
namespace {

// The set-ups that fill every row of every page of a three-wire run: the
// bench mark takes the first row.
const int kFullRunSetups = kMaxPages * MethodFor(1).rowsPerPage - 1;

// A three-wire run of `setups` set-ups after the bench-mark backsight.
void TypeThreeWireRun(FieldBook& book, int setups) {
  for (const char* w : {"2.100", "2.000", "1.900"}) book.editWireKeyPress(kEnterKey, w);
  for (int i = 0; i < setups; ++i)
    for (const char* w : {"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"})
      book.editWireKeyPress(kEnterKey, w);
}

// Only the typing is timed: the book is made before and released after.
void BM_TypeThreeWireReading(benchmark::State& state) {
  NullBookWindow window;
  const int setups = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto book = std::make_unique<FieldBook>(window);
    book->SetStartElevText("100");
    state.ResumeTiming();
    TypeThreeWireRun(*book, setups);
    state.PauseTiming();
    if (book->CurRun().WireCellCount() != 3 + 6 * setups) state.SkipWithError("a reading was refused");
    state.counters["pages"] = book->CurRun().EntryPage;
    book.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (3 + 6 * setups));
}
BENCHMARK(BM_TypeThreeWireReading)->Arg(60)->Arg(kFullRunSetups)->Unit(benchmark::kMillisecond);

// A full run of the method `method` (1 three-wire, 0 single-wire, which
// fills its pages with twice the rows, one reading a sight).
std::unique_ptr<FieldBook> FullRun(BookWindow& window, int method = 1) {
  auto book = std::make_unique<FieldBook>(window);
  LevelingParameters params = book->Params();
  params.LevelMethod = method;
  book->SetParams(params);
  book->SetStartElevText("100");
  if (method == 1) {
    TypeThreeWireRun(*book, kFullRunSetups);
    return book;
  }
  book->editWireKeyPress(kEnterKey, "2.100");
  for (int i = 0; i < kMaxPages * book->RowsPerPage() - 1; ++i)
    for (const char* w : {"1.100", "2.100"}) book->editWireKeyPress(kEnterKey, w);
  return book;
}

// A page turn recomputes the whole run; a full run is the worst case.
// The argument is the method: 1 three-wire, 0 single-wire.
void BM_RecalculateFullRun(benchmark::State& state) {
  NullBookWindow window;
  auto book = FullRun(window, static_cast<int>(state.range(0)));
  for (auto _ : state) book->Recalculate();
  state.counters["pages"] = book->CurRun().EntryPage;
}
BENCHMARK(BM_RecalculateFullRun)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One page forward, then back, as the toolbar's arrows turn them.
void BM_PageTurnFullRun(benchmark::State& state) {
  NullBookWindow window;
  auto book = FullRun(window);
  book->ShowRunPage(1, 250);
  bool forward = true;
  for (auto _ : state) {
    if (forward)
      book->sbNextClick();
    else
      book->sbPrevClick();
    forward = !forward;
  }
  state.counters["pages"] = book->CurRun().EntryPage;
}
BENCHMARK(BM_PageTurnFullRun)->Unit(benchmark::kMillisecond);

using bench::HeapInUse;

// Heap bytes held per reading of a full run, cells and page table together.
void BM_MemoryPerReading(benchmark::State& state) {
  NullBookWindow window;
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    auto book = FullRun(window);
    const std::size_t after = HeapInUse();
    state.counters["bytes_per_reading"] =
        static_cast<double>(after - before) / book->CurRun().WireCellCount();
    book.reset();
    // On the heap, as the program holds it: its own size and what it allocates.
    const std::size_t emptyBefore = HeapInUse();
    auto empty = std::make_unique<FieldBook>(window);
    state.counters["empty_book_bytes"] = static_cast<double>(HeapInUse() - emptyBefore);
    state.counters["sizeof_book"] = sizeof(FieldBook);
  }
}
BENCHMARK(BM_MemoryPerReading)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kemvot

BENCHMARK_MAIN();

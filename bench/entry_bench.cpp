// How fast readings are taken and a run recomputed, and what a reading costs
// in memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "core/field_book.h"

namespace kemvot {
namespace {

// A three-wire run of `setups` set-ups after the bench-mark backsight.
void TypeThreeWireRun(FieldBook& book, int setups) {
  for (const char* w : {"2.100", "2.000", "1.900"}) book.editWireKeyPress(kEnterKey, w);
  for (int i = 0; i < setups; ++i)
    for (const char* w : {"1.100", "1.000", "0.900", "2.100", "2.000", "1.900"})
      book.editWireKeyPress(kEnterKey, w);
}

void BM_TypeThreeWireReading(benchmark::State& state) {
  NullBookWindow window;
  const int setups = static_cast<int>(state.range(0));
  for (auto _ : state) {
    FieldBook book(window);
    book.SetStartElevText("100");
    TypeThreeWireRun(book, setups);
    benchmark::DoNotOptimize(book.CurRun().WireCellCount());
  }
  state.SetItemsProcessed(state.iterations() * (3 + 6 * setups));
}
BENCHMARK(BM_TypeThreeWireReading)->Arg(60)->Arg(2990)->Unit(benchmark::kMillisecond);

// A page turn recomputes the whole run; a full run is the worst case.
void BM_RecalculateFullRun(benchmark::State& state) {
  NullBookWindow window;
  FieldBook book(window);
  book.SetStartElevText("100");
  TypeThreeWireRun(book, 2990);
  for (auto _ : state) book.Recalculate();
  state.counters["pages"] = book.CurRun().EntryPage;
}
BENCHMARK(BM_RecalculateFullRun)->Unit(benchmark::kMillisecond);

// Heap bytes held per reading of a full run, cells and page table together.
void BM_MemoryPerReading(benchmark::State& state) {
  NullBookWindow window;
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    auto book = std::make_unique<FieldBook>(window);
    book->SetStartElevText("100");
    TypeThreeWireRun(*book, 2990);
    const std::size_t after = mallinfo2().uordblks;
    state.counters["bytes_per_reading"] =
        static_cast<double>(after - before) / book->CurRun().WireCellCount();
    state.counters["empty_book_bytes"] = 0;
    book.reset();
    const std::size_t emptyBefore = mallinfo2().uordblks;
    FieldBook empty(window);
    state.counters["empty_book_bytes"] = static_cast<double>(mallinfo2().uordblks - emptyBefore);
  }
}
BENCHMARK(BM_MemoryPerReading)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kemvot

BENCHMARK_MAIN();

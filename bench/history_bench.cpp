// Undo and redo: the time to take one step back and do it again on a full
// run, and what a history of steps costs in memory on the largest book.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_util.h"
#include "bench/largest_book.h"
#include "commands/cell_editing.h"
#include "commands/history.h"
#include "core/field_book.h"
#include "io/data_file.h"

namespace kemvot {
namespace {

using bench::HeapInUse;
using bench::LargestBookText;

// A reading typed at the end of a full run would open page 501: the step
// undone is the edit of a reading on the last page, so the run is full
// before and after it.
void EditLastReading(FieldBook& book, History& history, const char* text) {
  TLevelRun& run = book.CurRun();
  TCustLabel& cell = *run.Reading(run.WireCellCount() - 1);
  history.Begin(StepKind::kEditReading);
  OpenWireEdit(book, cell);
  AcceptWireEdit(book, cell, text);
  CloseEdit(book);
  history.End();
}

// One undo and one redo a round, on a book of one full 500-page run.
void BM_UndoRedoFullRun(benchmark::State& state) {
  NullBookWindow window;
  auto book = std::make_unique<FieldBook>(window);
  LoadDataFile(*book, LargestBookText(1));
  History history(*book);
  book->ShowRunPage(1, book->CurRun().EntryPage);
  EditLastReading(*book, history, "0.950");
  if (!history.CanUndo()) state.SkipWithError("the edit was no step");
  for (auto _ : state) {
    history.Undo();
    history.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["pages"] = book->CurRun().EntryPage;
}
BENCHMARK(BM_UndoRedoFullRun)->Unit(benchmark::kMillisecond);

// 100 steps on the largest book, spread over its runs: the memory the
// history holds, beyond the book.
void BM_HistoryOf100StepsLargestBook(benchmark::State& state) {
  NullBookWindow window;
  for (auto _ : state) {
    state.PauseTiming();
    auto book = std::make_unique<FieldBook>(window);
    LoadDataFile(*book, LargestBookText());
    // The runs of the largest book are alike, and alike texts are kept once:
    // each run is made its own by its first reading.
    for (int run = 1; run <= book->Store().RunCount(); ++run) {
      book->ShowRunPage(run, 1);
      book->SetReadingText(book->CurRun().Reading(1), book->Format(2.1L + run / 1000.0L));
    }
    state.ResumeTiming();
    const std::size_t before = HeapInUse();
    auto history = std::make_unique<History>(*book);
    for (int i = 0; i < 100; ++i) {
      const int run = 1 + i % book->Store().RunCount();
      book->ShowRunPage(run, book->Store().LevelRuns(run).EntryPage);
      EditLastReading(*book, *history, i < 50 ? "0.950" : "0.940");
    }
    state.PauseTiming();
    state.counters["steps"] = static_cast<double>(history->Steps());
    state.counters["history_MB"] = static_cast<double>(HeapInUse() - before) / (1 << 20);
    state.counters["counted_MB"] = static_cast<double>(history->Bytes()) / (1 << 20);
    history.reset();
    book.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HistoryOf100StepsLargestBook)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kemvot

BENCHMARK_MAIN();

// The level run report of the largest book: laid out as plain text, and
// painted into a PDF file, with the memory each takes beside the book's own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>

#include "bench/bench_util.h"
#include "bench/largest_book.h"
#include "commands/data_file_commands.h"
#include "core/field_book.h"
#include "print/report_layout.h"
#ifdef KEMVOT_BENCH_PDF
#include <QGuiApplication>

#include "print/report_printing.h"
#endif

namespace kemvot {
namespace {

namespace fs = std::filesystem;

// A fixed heading keeps the report text the same from run to run, whatever the clock says.
const ReportHeading kHeading{"largest.VOT", "3/14/2025 10:02:03 AM"};

using bench::PeakRssMegabytes;

// Heap in use in megabytes of 1 << 20 bytes, with the cells' free pool already taken out by
// HeapInUse.
double HeapMegabytes() { return static_cast<double>(bench::HeapInUse()) / (1 << 20); }

// The window is declared before the book made from it, so it is built first and destroyed after
// the book.
struct LoadedBook {
  NullBookWindow window;
  std::unique_ptr<FieldBook> book;
  double heapMegabytes = 0;
  double peakRssAfterLoad = 0;
};

// Loaded once: the book's heap is what the report is measured against.
LoadedBook& Largest() {
  // A function-local static is built on the first call only, so both report benchmarks share one
  // loaded book and neither times the load.
  static LoadedBook loaded = [] {
    LoadedBook l;
    const double before = HeapMegabytes();
    l.book = std::make_unique<FieldBook>(l.window);
    // Every figure here is measured against the whole book, so a partial load ends the process.
    if (OpenDataFile(*l.book, bench::LargestBookPath()) != LoadResult::kLoaded) std::abort();
    l.heapMegabytes = HeapMegabytes() - before;
    // Peak RSS is a high-water mark; the text benchmark reports only how far the report raises it
    // above this.
    l.peakRssAfterLoad = PeakRssMegabytes();
    return l;
  }();
  return loaded;
}

// Counts what it is given and keeps nothing.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  // No put area is ever set, so every single character written arrives here; returning c rather
  // than eof reports success.
  int_type overflow(int_type c) override {
    ++count;
    return c;
  }
  // Bulk writes come here; accepting all n bytes keeps the stream from going bad.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

void BM_ReportTextLargestBook(benchmark::State& state) {
  LoadedBook& loaded = Largest();
  CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) {
    // Reset each round, so text_MB is the size of one report, not of all rounds.
    buffer.count = 0;
    WritePlainTextReport(*loaded.book, kHeading, out);
  }
  state.counters["text_MB"] = static_cast<double>(buffer.count) / (1 << 20);
  state.counters["book_heap_MB"] = loaded.heapMegabytes;
  state.counters["peak_rss_over_book_MB"] = PeakRssMegabytes() - loaded.peakRssAfterLoad;
}
BENCHMARK(BM_ReportTextLargestBook)->Iterations(3)->Unit(benchmark::kMillisecond);

#ifdef KEMVOT_BENCH_PDF
void BM_ReportPdfLargestBook(benchmark::State& state) {
  LoadedBook& loaded = Largest();
  // Taken just before the PDF rounds, since the text benchmark may already have raised the
  // high-water mark.
  const double rssBefore = PeakRssMegabytes();
  const QString path = QString::fromStdString((bench::ScratchFolder() / "largest.pdf").string());
  for (auto _ : state)
    if (!ExportLevelRunPdf(*loaded.book, kHeading, path, QPageSize(QPageSize::Letter)))
      state.SkipWithError("the PDF was not written");
  state.counters["pdf_MB"] = static_cast<double>(fs::file_size(path.toStdString())) / (1 << 20);
  state.counters["book_heap_MB"] = loaded.heapMegabytes;
  state.counters["peak_rss_over_book_MB"] = PeakRssMegabytes() - rssBefore;
}
BENCHMARK(BM_ReportPdfLargestBook)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace kemvot

int main(int argc, char** argv) {
#ifdef KEMVOT_BENCH_PDF
  // Set before the application is made and only when unset, so no display is needed unless one is
  // chosen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

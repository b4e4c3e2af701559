// The main window: a page turn on a full run with the new page painted, the
// start-up to the first shown window, and the memory the window adds to the
// largest book.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/largest_book.h"
#include "commands/data_file_commands.h"
#include "commands/window_settings.h"
#include "ui/cell_editor.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/page_view.h"

namespace kemvot {
namespace {

namespace fs = std::filesystem;

// The first `runs` runs of the largest book, written once.
std::string BookFile(int runs) {
  const fs::path path = bench::ScratchFolder() / ("book" + std::to_string(runs) + ".VOT");
  if (!fs::exists(path)) std::ofstream(path, std::ios::binary) << bench::LargestBookText(runs);
  return path.string();
}

using bench::HeapInUse;

void BM_PageTurnFullRunPainted(benchmark::State& state) {
  TfrmLevel window(MainWindowFiles{BookFile(1) + ".ini", {}});
  window.OpenAtStartUp(QString::fromStdString(BookFile(1)));
  if (window.Book().Store().PageCount() != 500) state.SkipWithError("the run did not load whole");
  window.GoLastPage();
  QImage image(kPanelWidth, kPanelHeight, QImage::Format_ARGB32_Premultiplied);
  bool back = true;
  for (auto _ : state) {
    if (back)
      window.sbPrevClick();
    else
      window.sbNextClick();
    back = !back;
    QPainter painter(&image);
    window.Page()->PaintPage(painter);
  }
  state.counters["pages"] = window.Book().Store().PageCount();
}
BENCHMARK(BM_PageTurnFullRunPainted)->Unit(benchmark::kMillisecond);

// The painting alone, for comparison with the turn.
void BM_PaintPage(benchmark::State& state) {
  TfrmLevel window(MainWindowFiles{BookFile(1) + ".ini", {}});
  window.OpenAtStartUp(QString::fromStdString(BookFile(1)));
  QImage image(kPanelWidth, kPanelHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    window.Page()->PaintPage(painter);
  }
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond);

void BM_StartUpToShownWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<TfrmLevel>();
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

// Opening the largest book in the window, from the file to the page shown.
void BM_OpenLargestBookInWindow(benchmark::State& state) {
  const std::string path = BookFile(bench::kRuns);
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<TfrmLevel>(MainWindowFiles{path + ".ini", {}});
    window->show();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    window->OpenAtStartUp(QString::fromStdString(path));
    QCoreApplication::processEvents();
    state.PauseTiming();
    state.counters["pages"] = window->Book().Store().PageCount();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenLargestBookInWindow)->Iterations(3)->Unit(benchmark::kMillisecond);

// Heap of the largest book loaded in the window, against the same book held
// by the core alone: the difference is what the window adds.
void BM_MemoryLargestBookInWindow(benchmark::State& state) {
  const std::string path = BookFile(bench::kRuns);
  for (auto _ : state) {
    std::size_t before = HeapInUse();
    {
      NullBookWindow none;
      FieldBook book(none);
      OpenDataFile(book, path);
      state.counters["core_MB"] = static_cast<double>(HeapInUse() - before) / (1 << 20);
    }
    before = HeapInUse();
    auto window = std::make_unique<TfrmLevel>(MainWindowFiles{path + ".ini", {}});
    const std::size_t empty = HeapInUse();
    window->OpenAtStartUp(QString::fromStdString(path));
    window->show();
    QCoreApplication::processEvents();
    state.counters["window_MB"] = static_cast<double>(HeapInUse() - before) / (1 << 20);
    state.counters["empty_window_MB"] = static_cast<double>(empty - before) / (1 << 20);
    state.counters["pages"] = window->Book().Store().PageCount();
  }
}
BENCHMARK(BM_MemoryLargestBookInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// A full 500-page run in a shown window, on its last page.
std::unique_ptr<TfrmLevel> FullRunWindow(benchmark::State& state) {
  auto window = std::make_unique<TfrmLevel>(MainWindowFiles{BookFile(1) + ".ini", {}});
  window->OpenAtStartUp(QString::fromStdString(BookFile(1)));
  if (window->Book().Store().PageCount() != 500) state.SkipWithError("the run did not load whole");
  window->GoLastPage();
  window->show();
  QCoreApplication::processEvents();
  return window;
}

void DoubleClick(TfrmLevel& window, const TCustLabel& cell) {
  const QPointF at = window.Page()->CellRect(cell).center();
  QMouseEvent event(QEvent::MouseButtonDblClick, at, window.Page()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.Page(), &event);
}

// A double click on a reading of the last page up to the editor shown over it.
void BM_DoubleClickOpensTheEditor(benchmark::State& state) {
  auto window = FullRunWindow(state);
  const TLevelRun& run = window->Book().CurRun();
  const TCustLabel& cell = *run.Reading(run.WireCellCount() - 1);
  for (auto _ : state) {
    DoubleClick(*window, cell);
    if (!window->GenEdit()->IsOpen()) state.SkipWithError("the editor did not open");
    window->GenEdit()->DisableEdits();
  }
}
BENCHMARK(BM_DoubleClickOpensTheEditor)->Unit(benchmark::kMillisecond);

// Enter on an edited reading: the check, the new text and the whole run recomputed.
void BM_EnterAcceptsAnEdit(benchmark::State& state) {
  auto window = FullRunWindow(state);
  const TLevelRun& run = window->Book().CurRun();
  TCustLabel& cell = *run.Reading(run.WireCellCount() - 1);
  bool other = false;
  for (auto _ : state) {
    DoubleClick(*window, cell);
    window->GenEdit()->setText(other ? QStringLiteral("1.000") : QStringLiteral("1.001"));
    other = !other;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window->GenEdit(), &enter);
    if (window->GenEdit()->IsOpen()) state.SkipWithError("the edit was not accepted");
  }
  state.counters["pages"] = window->Book().Store().PageCount();
}
BENCHMARK(BM_EnterAcceptsAnEdit)->Unit(benchmark::kMillisecond);

// A Font menu command with the page painted in the new size.
void BM_FontChangeFullRun(benchmark::State& state) {
  auto window = FullRunWindow(state);
  QImage image(kPanelWidth, kPanelHeight, QImage::Format_ARGB32_Premultiplied);
  bool large = false;
  for (auto _ : state) {
    if (large)
      window->LargeFont1Click();
    else
      window->SmallFont1Click();
    large = !large;
    QPainter painter(&image);
    window->Page()->PaintPage(painter);
  }
}
BENCHMARK(BM_FontChangeFullRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kemvot

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  std::fprintf(stderr, "QApplication start-up: %.1f ms\n", clock.nsecsElapsed() / 1e6);
  kemvot::MessageBox::setHeadless(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

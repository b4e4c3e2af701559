// A full dissolve of the splash picture at the splash's rate, every step
// repainted, as a person sees it when the program starts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include "splash/picture.h"
#include "splash/vesk_fade.h"

namespace {

void BM_SplashDissolve(benchmark::State& state) {
  kemvot::TVeskFade fade;
  fade.resize(447, 369);
  fade.SetColorFrom(Qt::white);
  fade.SetPicTo(kemvot::SplashPicture(fade.size(), QStringLiteral("0.1")));
  fade.SetDisolvRate(20);
  fade.show();
  QDeadlineTimer deadline(5000);
  while (!(fade.windowHandle() && fade.windowHandle()->isExposed()) && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!fade.windowHandle() || !fade.windowHandle()->isExposed()) {
    state.SkipWithError("the window was never exposed, so nothing would be repainted");
    return;
  }
  for (auto _ : state) fade.Dissolve();
}
BENCHMARK(BM_SplashDissolve)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

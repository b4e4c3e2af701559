// How fast a level network of 1,000 points and 2,000 lines is adjusted, the
// statistics and every figure of its table included: the goal is under 0.5 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <sstream>

#include "commands/level_network.h"
#include "commands/network_table.h"

namespace kemvot {
namespace {

// Marks on a 40 by 25 grid, each levelled to its neighbours east and south,
// and 65 lines across the diagonals: 1,000 points, 2,000 lines, a few
// millimetres of noise on each.
NetworkBook GridNetwork() {
  constexpr int kColumns = 40, kRows = 25;
  std::mt19937 random(1);
  std::uniform_real_distribution<double> noise(-0.003, 0.003);
  NetworkBook book;
  book.name = "GRID.VOT";
  auto name = [](int c, int r) { return "BM" + std::to_string(r * kColumns + c); };
  auto height = [](int c, int r) { return 100.0 + 0.37 * c - 0.21 * r + 0.01 * ((c * r) % 7); };
  auto add = [&](int c1, int r1, int c2, int r2) {
    NetworkLine l;
    l.from = name(c1, r1);
    l.to = name(c2, r2);
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", height(c2, r2) - height(c1, r1) + noise(random));
    l.observed = ExactDecimal::Of(text);
    l.start = ExactDecimal::Of("100.000");
    l.distance = 0.2 + (random() % 100) / 100.0;
    l.setups = 4;
    book.lines.push_back(std::move(l));
  };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (c + 1 < kColumns) add(c, r, c + 1, r);
      if (r + 1 < kRows) add(c, r, c, r + 1);
    }
  for (int k = 0; book.lines.size() < 2000; ++k)
    add(k % (kColumns - 1), k % (kRows - 1), k % (kColumns - 1) + 1, k % (kRows - 1) + 1);
  return book;
}

void BM_AdjustNetwork(benchmark::State& state) {
  const std::vector<NetworkBook> books{GridNetwork()};
  for (auto _ : state) {
    NetworkOutcome outcome = AdjustNetwork(books, {});
    std::ostringstream table;
    WriteNetworkTable(*outcome.adjustment, table);
    benchmark::DoNotOptimize(table);
  }
  state.counters["points"] = static_cast<double>(NetworkPoints(books).size());
  state.counters["lines"] = static_cast<double>(books.front().lines.size());
}
BENCHMARK(BM_AdjustNetwork)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kemvot

BENCHMARK_MAIN();

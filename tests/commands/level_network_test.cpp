// The least-squares adjustment of a level network, on networks worked by hand.

#include "commands/level_network.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <random>
#include <sstream>

#include "commands/chi_square.h"
#include "commands/level_network_solver.h"
#include "commands/network_table.h"
#include "tests/io/temp_folder.h"
#include "tests/network_books.h"

namespace kemvot {
namespace {

NetworkLine Line(const std::string& from, const std::string& to, const char* observed, double distance,
                 int setups = 1, const char* start = "100.000") {
  NetworkLine l;
  l.from = from;
  l.to = to;
  l.start = ExactDecimal::Of(start);
  l.observed = ExactDecimal::Of(observed);
  l.distance = distance;
  l.setups = setups;
  l.source = from + "-" + to;
  return l;
}

NetworkBook Book(std::vector<NetworkLine> lines, int measureType = 0) {
  NetworkBook b;
  b.name = "NET.VOT";
  b.measureType = measureType;
  b.lines = std::move(lines);
  return b;
}

std::string Csv(const NetworkOutcome& outcome) {
  std::ostringstream out;
  WriteNetworkTable(*outcome.adjustment, out);
  return out.str();
}

// A loop of 1, 2 and 3 miles that misses by 0.006 ft takes back 0.001 ft a
// mile; by hand: v'Pv = 6e-6 on one degree of freedom, B's cofactor 1·5/6,
// C's 3·3/6, a line's residual cofactor D²/6, so on one degree of freedom
// every standardized residual is -1.
TEST(LevelNetwork, OneLoopSpreadsItsMisclosureByDistance) {
  const NetworkOutcome outcome = AdjustNetwork(
      {Book({Line("A", "B", "1.000", 1), Line("B", "C", "2.000", 2), Line("C", "A", "-2.994", 3)})}, {});
  ASSERT_TRUE(outcome.adjustment) << outcome.error;
  EXPECT_EQ(Csv(outcome),
            "kind,name,elevation,sd,from,to,observed,adjusted,residual,standardized_residual,dof,sigma0,"
            "variance_factor,chi2_passes\n"
            "point,A,100.000,0.0000,,,,,,,,,,\n"
            "point,B,100.999,0.0022,,,,,,,,,,\n"
            "point,C,102.997,0.0030,,,,,,,,,,\n"
            "line,,,,A,B,1.000,0.999,-0.001,-1.00,,,,\n"
            "line,,,,B,C,2.000,1.998,-0.002,-1.00,,,,\n"
            "line,,,,C,A,-2.994,-2.997,-0.003,-1.00,,,,\n"
            "fit,,,,,,,,,,1,0.002449,0.022,yes\n");
}

TEST(LevelNetwork, TwoHeldPointsShareTheirMisclosure) {
  NetworkOptions options;
  options.holds = {{"A", 100.0L}, {"D", 103.0L}};
  const NetworkOutcome outcome =
      AdjustNetwork({Book({Line("A", "B", "1.000", 1), Line("B", "D", "2.010", 1)})}, options);
  ASSERT_TRUE(outcome.adjustment) << outcome.error;
  const NetworkAdjustment& a = *outcome.adjustment;
  ASSERT_EQ(a.points.size(), 3u);
  EXPECT_EQ(a.points[1].elevation, "100.995");
  EXPECT_EQ(a.points[2].elevation, "103.000");
  EXPECT_EQ(a.points[2].sd, "0.0000");
  EXPECT_EQ(a.lines[0].residual, "-0.005");
  EXPECT_EQ(a.lines[1].residual, "-0.005");
  EXPECT_EQ(a.fit.dof, 1);
}

// Without a redundant line the adjustment gives the observations back and no statistics.
TEST(LevelNetwork, NoDegreeOfFreedomReproducesTheObservations) {
  const NetworkOutcome outcome =
      AdjustNetwork({Book({Line("A", "B", "1.234", 1), Line("B", "C", "-0.567", 2)})}, {});
  ASSERT_TRUE(outcome.adjustment) << outcome.error;
  const NetworkAdjustment& a = *outcome.adjustment;
  EXPECT_EQ(a.points[1].elevation, "101.234");
  EXPECT_EQ(a.points[2].elevation, "100.667");
  EXPECT_EQ(a.points[1].sd, "");
  EXPECT_EQ(a.lines[1].residual, "0.000");
  EXPECT_EQ(a.lines[1].standardized, "");
  EXPECT_EQ(a.fit.dof, 0);
  EXPECT_EQ(a.fit.sigma0 + a.fit.varianceFactor + a.fit.passes, "");
}

// Eight marks 0.5 m apart, each joined to the next, the one after and the
// one across, 1 km each, with millimetres of noise; one line is 0.05 m off.
TEST(LevelNetwork, BlunderStandsOutByItsStandardizedResidual) {
  std::vector<NetworkLine> lines;
  const double noise[] = {0.001, -0.002, 0.0, 0.002, -0.001, 0.001, -0.001, 0.0, 0.002, -0.002};
  int k = 0;
  auto add = [&](int i, int j) {
    double d = 0.5 * (j % 8 - i % 8) + noise[k++ % 10];
    if (i == 2 && j == 3) d += 0.05;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", d);
    lines.push_back(Line("P" + std::to_string(i % 8), "P" + std::to_string(j % 8), text, 1.0));
  };
  for (int i = 0; i < 8; ++i) add(i, i + 1);
  for (int i = 0; i < 8; ++i) add(i, i + 2);
  for (int i = 0; i < 4; ++i) add(i, i + 4);
  const NetworkOutcome outcome = AdjustNetwork({Book(lines, 1)}, {});
  ASSERT_TRUE(outcome.adjustment) << outcome.error;
  const NetworkAdjustment& a = *outcome.adjustment;
  for (const NetworkLineRow& l : a.lines) {
    const bool blunder = l.from == "P2" && l.to == "P3";
    EXPECT_EQ(l.suspect, blunder) << l.from << "-" << l.to << " " << l.standardized;
  }
  EXPECT_EQ(a.fit.passes, "no");
}

TEST(LevelNetwork, UnconnectedPointIsNamed) {
  const NetworkOutcome outcome =
      AdjustNetwork({Book({Line("A", "B", "1.000", 1), Line("C", "D", "1.000", 1)})}, {});
  EXPECT_FALSE(outcome.adjustment);
  EXPECT_EQ(outcome.error, "point C is not connected to a held point");
  EXPECT_FALSE(outcome.usageError);
}

// Chi-square quantiles from the printed tables, to their six figures.
TEST(ChiSquare, QuantilesMatchTheTables) {
  struct Case {
    int dof;
    double p, quantile;
  } const cases[] = {
      {1, 0.025, 0.000982069}, {1, 0.975, 5.02389},   {2, 0.025, 0.0506356}, {2, 0.975, 7.37776},
      {10, 0.025, 3.24697},    {10, 0.975, 20.4832},  {30, 0.025, 16.7908},  {30, 0.975, 46.9792},
      {100, 0.025, 74.2219},   {100, 0.975, 129.561}, {5, 0.5, 4.35146},     {1000, 0.025, 914.257},
      {1000, 0.975, 1089.53},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ChiSquareQuantile(c.dof, c.p), c.quantile, c.quantile * 2e-6) << c.dof << " " << c.p;
    EXPECT_NEAR(RegularizedGammaP(c.dof / 2.0, c.quantile / 2), c.p, 2e-6) << c.dof << " " << c.p;
  }
}

// The cofactors taken from the factor's sparse inverse agree with a dense
// inverse of the normal equations on a random network.
TEST(LevelNetworkSolver, CofactorsAgreeWithTheDenseInverse) {
  std::mt19937 random(7);
  const int points = 40;
  std::vector<LevelingObservation> obs;
  for (int i = 1; i < points; ++i)
    obs.push_back({static_cast<int>(random() % i), i, 0.1 * i, 1.0 + random() % 5});
  for (int k = 0; k < 50; ++k) {
    const int f = static_cast<int>(random() % points), t = static_cast<int>(random() % points);
    obs.push_back({f, t, 0.01 * k, 0.5 + random() % 3});
  }
  std::vector<std::optional<double>> held(points);
  held[0] = 10.0;
  held[17] = 12.0;
  const auto s = SolveLevelNetwork(points, obs, held);
  ASSERT_TRUE(s);
  // The unknowns are the free points in order.
  std::vector<int> column(points, -1);
  int n = 0;
  for (int i = 0; i < points; ++i)
    if (!held[static_cast<std::size_t>(i)]) column[static_cast<std::size_t>(i)] = n++;
  Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(n, n);
  for (const LevelingObservation& o : obs) {
    Eigen::VectorXd a = Eigen::VectorXd::Zero(n);
    if (column[static_cast<std::size_t>(o.to)] >= 0) a[column[static_cast<std::size_t>(o.to)]] += 1;
    if (column[static_cast<std::size_t>(o.from)] >= 0) a[column[static_cast<std::size_t>(o.from)]] -= 1;
    normal += o.weight * a * a.transpose();
  }
  const Eigen::MatrixXd q = normal.inverse();
  for (int i = 0; i < points; ++i) {
    const int c = column[static_cast<std::size_t>(i)];
    EXPECT_NEAR(s->cofactor[static_cast<std::size_t>(i)], c >= 0 ? q(c, c) : 0.0, 1e-12) << i;
  }
  for (std::size_t k = 0; k < obs.size(); ++k) {
    Eigen::VectorXd a = Eigen::VectorXd::Zero(n);
    if (column[static_cast<std::size_t>(obs[k].to)] >= 0) a[column[static_cast<std::size_t>(obs[k].to)]] += 1;
    if (column[static_cast<std::size_t>(obs[k].from)] >= 0)
      a[column[static_cast<std::size_t>(obs[k].from)]] -= 1;
    const double qvv = 1 / obs[k].weight - a.dot(q * a);
    EXPECT_NEAR(s->residualCofactor[k], qvv > 1e-9 ? qvv : 0.0, 1e-12) << k;
  }
  EXPECT_EQ(s->degreesOfFreedom, static_cast<int>(obs.size()) - n);
}

}  // namespace
}  // namespace kemvot

namespace kemvot {
namespace {

// From a book: names trimmed, observed differences and set-ups from the
// runs, the unnamed run left out with a message, weights 1/n without a total
// distance, and no test without an a priori sigma.
TEST(LevelNetwork, SingleWireBookIsWeighedBySetups) {
  testing::TempFolder folder;
  folder.Write("LOOP.VOT", testing::kSetupLoopBook);
  std::string error;
  const std::optional<NetworkBook> book = LoadNetworkBook(folder.File("LOOP.VOT"), error);
  ASSERT_TRUE(book) << error;
  EXPECT_EQ(book->leftOut,
            std::vector<std::string>{"LOOP.VOT run 4 left out: its first station has no name"});
  const NetworkOutcome outcome = AdjustNetwork({*book}, {});
  ASSERT_TRUE(outcome.adjustment) << outcome.error;
  EXPECT_EQ(Csv(outcome), testing::kSetupLoopTable);
}

}  // namespace
}  // namespace kemvot

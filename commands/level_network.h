#pragma once
// A level network adjusted by least squares from the lines of one or more
// books, with the statistics that tell a sound network from a blunder, and
// every figure as the table shows it.

#include <optional>
#include <string>
#include <vector>

#include "commands/network_lines.h"

namespace kemvot {

enum class NetworkWeighting {
  kAuto,      // by distance when every line has one, else by set-ups
  kDistance,  // 1/D, D in miles (feet books) or kilometres (metre books)
  kSetups,    // 1/n, n the run's set-ups
};

struct NetworkHold {
  std::string point;
  long double elevation = 0;
};

struct NetworkOptions {
  // None: the first line's starting bench mark at its starting elevation.
  std::vector<NetworkHold> holds;
  NetworkWeighting weighting = NetworkWeighting::kAuto;
  // The a priori standard deviation of unit weight; by default c/3 of the
  // first book's order and unit for distance weights, none for set-ups.
  std::optional<double> sigma;
};

struct NetworkPointRow {
  std::string name, elevation, sd;
  bool held = false;
};

struct NetworkLineRow {
  std::string from, to, observed, adjusted, residual, standardized;
  bool suspect = false;  // the standardized residual is above 3
};

struct NetworkFit {
  int dof = 0;
  std::string sigma0, varianceFactor, passes;  // empty when they can't be computed
  bool byDistance = true;
  std::optional<double> aprioriSigma;
  double lowerBound = 0, upperBound = 0;  // the variance factor's 95% interval
};

struct NetworkAdjustment {
  std::vector<NetworkPointRow> points;
  std::vector<NetworkLineRow> lines;
  NetworkFit fit;
};

struct NetworkOutcome {
  std::optional<NetworkAdjustment> adjustment;
  std::string error;        // why there is none
  bool usageError = false;  // the options, not the books, are at fault
};

// Every point in order of first appearance, `from` before `to`.
std::vector<std::string> NetworkPoints(const std::vector<NetworkBook>& books);

NetworkOutcome AdjustNetwork(const std::vector<NetworkBook>& books, const NetworkOptions& options);

// The fit in one line: degrees of freedom, sigma0, variance factor.
std::string NetworkFitText(const NetworkFit& fit);

// The test's verdict in words.
std::string NetworkVerdict(const NetworkFit& fit);

}  // namespace kemvot

#pragma once
// Weighted least squares of a level network: heights of points joined by
// observed height differences, some points held. Pure numbers; names, units
// and formatting belong to the callers.

#include <optional>
#include <string>
#include <vector>

namespace kemvot {

struct LevelingObservation {
  int from = 0;  // point indices
  int to = 0;
  double difference = 0;  // observed height of `to` less that of `from`
  double weight = 1;      // > 0
};

struct LevelNetworkSolution {
  std::vector<double> height;    // every point; held points at their held height
  std::vector<double> cofactor;  // diagonal of Qxx, 0 for a held point
  std::vector<double> residual;  // per observation: adjusted less observed
  // Diagonal of Qvv = P^-1 - A Qxx A^T; 0 for an observation no other one
  // checks (the only line to a point).
  std::vector<double> residualCofactor;
  double weightedSquareSum = 0;  // v'Pv
  int degreesOfFreedom = 0;
};

// `held[i]` is the height point i is held at, nothing for a free point.
// Every free point must be joined, through observations, to a held point;
// otherwise the first one that is not is named in `unconnected` and nothing
// is returned.
std::optional<LevelNetworkSolution> SolveLevelNetwork(int points,
                                                      const std::vector<LevelingObservation>& observations,
                                                      const std::vector<std::optional<double>>& held,
                                                      int* unconnected = nullptr);

}  // namespace kemvot

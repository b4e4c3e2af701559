#include "commands/level_network_solver.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace kemvot {

namespace {

using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

// Union-find over the points, to tell a point no held point reaches before
// the normal equations turn singular on it.
class Components {
 public:
  explicit Components(int n) : parent_(static_cast<std::size_t>(n)) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int Find(int a) {
    while (parent_[static_cast<std::size_t>(a)] != a) {
      int& p = parent_[static_cast<std::size_t>(a)];
      p = parent_[static_cast<std::size_t>(p)];
      a = p;
    }
    return a;
  }
  void Join(int a, int b) { parent_[static_cast<std::size_t>(Find(a))] = Find(b); }

 private:
  std::vector<int> parent_;
};

// The entries of N^-1 on the pattern of the factor (Takahashi's equations),
// so the cofactors of points and of neighbouring pairs cost about as much
// as the factorisation, never a dense inverse. With P N P' = L D L':
//   Z(i,j) = -sum_k L(k,j) Z(i,k)          for i > j in the pattern of column j
//   Z(j,j) = 1/D(j) - sum_k L(k,j) Z(k,j)
// where k runs over the pattern of column j, whose rows are all later
// columns already done.
class SparseInverse {
 public:
  // The factorisation must outlive this.
  explicit SparseInverse(const Eigen::SimplicialLDLT<SparseMatrix>& ldlt)
      : L_(ldlt.matrixL().nestedExpression()), diag_(static_cast<std::size_t>(L_.cols())) {
    const Eigen::VectorXd d = ldlt.vectorD();
    const int n = static_cast<int>(L_.cols());
    const auto& p = ldlt.permutationP();
    position_.resize(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a) position_[static_cast<std::size_t>(a)] = p.size() ? p.indices()[a] : a;
    lower_.assign(static_cast<std::size_t>(L_.nonZeros()), 0.0);
    const int* outer = L_.outerIndexPtr();
    const int* rows = L_.innerIndexPtr();
    const double* values = L_.valuePtr();
    for (int j = n - 1; j >= 0; --j) {
      const int begin = outer[j], end = outer[j + 1];
      for (int q = begin; q < end; ++q) {
        const int i = rows[q];
        double z = 0;
        for (int r = begin; r < end; ++r) z -= values[r] * At(i, rows[r]);
        lower_[static_cast<std::size_t>(q)] = z;
      }
      double z = 1.0 / d[j];
      for (int r = begin; r < end; ++r) z -= values[r] * lower_[static_cast<std::size_t>(r)];
      diag_[static_cast<std::size_t>(j)] = z;
    }
  }

  // N^-1 at the unknowns a and b, which must be a diagonal entry or a pair
  // joined in N (an observation between them).
  double Of(int a, int b) const {
    return At(position_[static_cast<std::size_t>(a)], position_[static_cast<std::size_t>(b)]);
  }

 private:
  double At(int i, int k) const {
    if (i == k) return diag_[static_cast<std::size_t>(i)];
    if (i < k) std::swap(i, k);
    const int* first = L_.innerIndexPtr() + L_.outerIndexPtr()[k];
    const int* last = L_.innerIndexPtr() + L_.outerIndexPtr()[k + 1];
    const int* found = std::lower_bound(first, last, i);
    return found != last && *found == i ? lower_[static_cast<std::size_t>(found - L_.innerIndexPtr())] : 0.0;
  }

  const SparseMatrix& L_;
  std::vector<double> diag_;
  std::vector<double> lower_;  // beside L's values, entry for entry
  std::vector<int> position_;  // unknown -> its row in the permuted system
};

}  // namespace

std::optional<LevelNetworkSolution> SolveLevelNetwork(int points,
                                                      const std::vector<LevelingObservation>& observations,
                                                      const std::vector<std::optional<double>>& held,
                                                      int* unconnected) {
  // Free points are the unknowns, numbered in point order.
  std::vector<int> unknown(static_cast<std::size_t>(points), -1);
  int unknowns = 0;
  for (int i = 0; i < points; ++i)
    if (!held[static_cast<std::size_t>(i)]) unknown[static_cast<std::size_t>(i)] = unknowns++;

  Components components(points + 1);  // the extra one stands for every held point
  for (int i = 0; i < points; ++i)
    if (held[static_cast<std::size_t>(i)]) components.Join(i, points);
  for (const LevelingObservation& o : observations) components.Join(o.from, o.to);
  for (int i = 0; i < points; ++i) {
    if (components.Find(i) != components.Find(points)) {
      if (unconnected) *unconnected = i;
      return std::nullopt;
    }
  }

  auto heldHeight = [&held](int i) { return held[static_cast<std::size_t>(i)].value_or(0.0); };
  auto column = [&unknown](int i) { return unknown[static_cast<std::size_t>(i)]; };

  // N = A'PA and n = A'Pl, A's row for an observation being -1 at `from`
  // and +1 at `to` among the unknowns, l the observation less the held heights.
  std::vector<Eigen::Triplet<double, int>> entries;
  entries.reserve(observations.size() * 4);
  Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
  for (const LevelingObservation& o : observations) {
    // A run closed on its own start observes no unknown: it only adds to v'Pv.
    if (o.from == o.to) continue;
    const int f = column(o.from), t = column(o.to);
    const double l = o.difference - heldHeight(o.to) + heldHeight(o.from);
    if (f >= 0) {
      entries.emplace_back(f, f, o.weight);
      rhs[f] -= o.weight * l;
    }
    if (t >= 0) {
      entries.emplace_back(t, t, o.weight);
      rhs[t] += o.weight * l;
    }
    if (f >= 0 && t >= 0 && f != t) {
      entries.emplace_back(f, t, -o.weight);
      entries.emplace_back(t, f, -o.weight);
    }
  }
  SparseMatrix normal(unknowns, unknowns);
  normal.setFromTriplets(entries.begin(), entries.end());

  LevelNetworkSolution s;
  s.height.resize(static_cast<std::size_t>(points));
  s.cofactor.assign(static_cast<std::size_t>(points), 0.0);
  Eigen::VectorXd x;
  Eigen::SimplicialLDLT<SparseMatrix> ldlt;
  std::optional<SparseInverse> inverse;
  if (unknowns > 0) {
    ldlt.compute(normal);
    if (ldlt.info() != Eigen::Success) return std::nullopt;
    x = ldlt.solve(rhs);
    inverse.emplace(ldlt);
  }
  for (int i = 0; i < points; ++i) {
    const int c = column(i);
    s.height[static_cast<std::size_t>(i)] = c >= 0 ? x[c] : heldHeight(i);
    if (c >= 0) s.cofactor[static_cast<std::size_t>(i)] = inverse->Of(c, c);
  }

  for (const LevelingObservation& o : observations) {
    const int f = column(o.from), t = column(o.to);
    const double v =
        s.height[static_cast<std::size_t>(o.to)] - s.height[static_cast<std::size_t>(o.from)] - o.difference;
    s.residual.push_back(v);
    s.weightedSquareSum += o.weight * v * v;
    // a Qxx a' for a = e_to - e_from.
    double aqa = 0;
    if (t >= 0) aqa += inverse->Of(t, t);
    if (f >= 0) aqa += inverse->Of(f, f);
    if (t >= 0 && f >= 0) aqa -= 2 * inverse->Of(t, f);
    const double own = 1.0 / o.weight;
    const double qvv = own - aqa;
    // What is left of P^-1 at the rounding of the sum is no redundancy.
    s.residualCofactor.push_back(qvv > own * 1e-9 ? qvv : 0.0);
  }
  s.degreesOfFreedom = static_cast<int>(observations.size()) - unknowns;
  return s;
}

}  // namespace kemvot

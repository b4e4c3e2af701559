#include "commands/chi_square.h"

#include <cmath>
#include <limits>

namespace kemvot {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// P(a, x) by its power series; converges fast for x < a + 1.
double LowerSeries(double a, double x) {
  double term = 1.0 / a, sum = term;
  for (int n = 1; n < 10000; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
  }
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) = 1 - P(a, x) by its continued fraction (modified Lentz); for x >= a + 1.
double UpperFraction(double a, double x) {
  constexpr double kTiny = 1e-300;
  double b = x + 1 - a, c = 1 / kTiny, d = 1 / b, h = d;
  for (int n = 1; n < 10000; ++n) {
    const double an = -n * (n - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1) < kEpsilon) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// The standard normal quantile to about 4.5e-4 (Abramowitz and Stegun
// 26.2.23): only where Newton's steps start.
double NormalQuantileStart(double p) {
  const double q = p < 0.5 ? p : 1 - p;
  const double t = std::sqrt(-2 * std::log(q));
  const double z = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                           (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
  return p < 0.5 ? -z : z;
}

}  // namespace

double RegularizedGammaP(double a, double x) {
  if (x <= 0) return 0;
  return x < a + 1 ? LowerSeries(a, x) : 1 - UpperFraction(a, x);
}

double InverseRegularizedGammaP(double a, double p) {
  // Wilson-Hilferty for the start, then Newton's steps on P(a, x) - p kept
  // inside a bracket that bisection narrows whenever a step would leave it.
  const double z = NormalQuantileStart(p);
  const double t = 1 / (9 * a);
  double x = a * std::pow(1 - t + z * std::sqrt(t), 3);
  if (!(x > 0)) x = std::pow(p * std::exp(std::lgamma(a + 1)), 1 / a);  // the series' first term
  double lo = 0, hi = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 200; ++i) {
    const double f = RegularizedGammaP(a, x) - p;
    if (f == 0) return x;
    if (f < 0)
      lo = x;
    else
      hi = x;
    const double density = std::exp((a - 1) * std::log(x) - x - std::lgamma(a));
    double next = x - f / density;
    if (!(next > lo && next < hi)) next = std::isinf(hi) ? 2 * x : (lo + hi) / 2;
    if (std::fabs(next - x) <= 4 * kEpsilon * x) return next;
    x = next;
  }
  return x;
}

double ChiSquareQuantile(int dof, double p) { return 2 * InverseRegularizedGammaP(dof / 2.0, p); }

}  // namespace kemvot

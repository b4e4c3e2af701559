#pragma once
// The chi-square distribution for the test of a network's variance factor.

namespace kemvot {

// The regularized lower incomplete gamma function P(a, x), a > 0, x >= 0.
double RegularizedGammaP(double a, double x);

// The x with P(a, x) = p, for a > 0 and 0 < p < 1.
double InverseRegularizedGammaP(double a, double p);

// The p-quantile of chi-square on `dof` degrees of freedom (dof > 0, 0 < p < 1).
double ChiSquareQuantile(int dof, double p);

}  // namespace kemvot

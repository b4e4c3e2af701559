#pragma once
// An adjusted level network as one CSV table, and as the lines of its
// printed page. The `kind` column tells the rows apart; each kind leaves
// the other kinds' columns empty:
//   point  name, elevation, sd (every point, in order of first appearance)
//   line   from, to, observed, adjusted, residual, standardized_residual
//   fit    dof, sigma0, variance_factor, chi2_passes

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/level_network.h"

namespace kemvot {

inline constexpr std::string_view kNetworkTableHeader =
    "kind,name,elevation,sd,from,to,observed,adjusted,residual,standardized_residual,dof,sigma0,"
    "variance_factor,chi2_passes";

void WriteNetworkTable(const NetworkAdjustment& network, std::ostream& out);

// The printed page: a title, the points, the lines and the fit in columns
// of fixed-pitch text, then the verdict.
std::vector<std::string> NetworkReportLines(const NetworkAdjustment& network, const std::string& title);

}  // namespace kemvot

/*
 * Adjusts a level network by weighted least squares from the lines of one or more books, and
 * renders every figure as text. AdjustNetwork checks that all books share one unit and picks
 * distance or set-up weights. It sets the held points and solves through SolveLevelNetwork, with
 * points indexed in NetworkPoints order. It then derives adjusted differences and residuals from
 * the rounded elevations. The fit's sigma0 and variance factor feed a two-sided 95% chi-square
 * test that NetworkVerdict puts into words.
 */
#include "commands/level_network.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

#include "commands/chi_square.h"
#include "commands/level_network_solver.h"
#include "core/closure_verdict.h"
#include "core/number_text.h"

namespace kemvot {

namespace {

// Four significant digits in plain decimals (0.001234, 12.35, 1235).
std::string FourSignificant(double v) {
  // Zero has no exponent to read, so it is answered directly; -0.0 compares equal and takes this
  // path too.
  if (v == 0) return "0.000";
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.3e", v);  // the exponent after rounding
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  char fixed[64];
  // The rounded mantissa is printed with 3 less the exponent as decimals, never fewer than zero:
  // 0.0123456 gives 1.235e-02 and "0.01235", and 9999.7 carries to 1.000e+04 and prints "10000".
  std::snprintf(fixed, sizeof fixed, "%.*f", exponent < 3 ? 3 - exponent : 0,
                std::strtod(scientific, nullptr));
  return fixed;
}

// A small negative such as -0.0004 prints "-0.000" at three decimals, which the check below cuts
// to "0.000".
std::string Fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  // A value that rounds to zero shows no sign.
  if (text[0] == '-' && std::string_view(text).find_first_of("123456789") == std::string_view::npos)
    return text + 1;
  return text;
}

// c of the allowable error c·√D: the error allowed over one mile, or one kilometre.
long double AllowableCoefficient(int order, int measureType) {
  // One kilometre (1000) or one mile (5280) makes √D equal to 1, so the allowable error returned
  // is c itself.
  return AllowableError(order, measureType, measureType == 1 ? 1000.0L : 5280.0L);
}

// The first line with no distance to weigh it by; none when every line has one.
const NetworkLine* FirstLineWithoutDistance(const std::vector<NetworkBook>& books) {
  // A zero or negative distance counts as missing, since 1/D would give no positive weight.
  for (const NetworkBook& b : books)
    for (const NetworkLine& l : b.lines)
      if (!l.distance || *l.distance <= 0) return &l;
  return nullptr;
}

}  // namespace

std::vector<std::string> NetworkPoints(const std::vector<NetworkBook>& books) {
  std::vector<std::string> names;
  std::map<std::string, int> seen;
  for (const NetworkBook& b : books)
    for (const NetworkLine& l : b.lines)
      for (const std::string* name : {&l.from, &l.to})
        if (seen.emplace(*name, 0).second) names.push_back(*name);
  return names;
}

NetworkOutcome AdjustNetwork(const std::vector<NetworkBook>& books, const NetworkOptions& options) {
  NetworkOutcome outcome;
  auto fail = [&outcome](std::string why, bool usage = false) {
    outcome.error = std::move(why);
    outcome.usageError = usage;
    return outcome;
  };
  const NetworkLine* first = nullptr;
  for (const NetworkBook& b : books) {
    if (!b.lines.empty()) {
      first = &b.lines.front();
      break;
    }
  }
  if (!first) return fail("no line to adjust: no run ends on a complete foresight between named stations");
  // Reached only when some book has a line, so books is not empty; its first book sets the unit,
  // order and decimals for the whole network.
  const NetworkBook& lead = books.front();
  // Feet and metres can't share one network: every height and weight would mix them.
  for (const NetworkBook& b : books)
    if (b.measureType != lead.measureType)
      return fail(b.name + " is in " + (b.measureType == 1 ? "metres" : "feet") + " but " + lead.name +
                  " in " + (lead.measureType == 1 ? "metres" : "feet"));

  const NetworkLine* withoutDistance = FirstLineWithoutDistance(books);
  // Auto weighs by distance only when every line has one; an explicit kDistance with a line
  // lacking one fails and names that line instead of falling back.
  const bool byDistance = options.weighting == NetworkWeighting::kDistance ||
                          (options.weighting == NetworkWeighting::kAuto && !withoutDistance);
  if (byDistance && withoutDistance)
    return fail(withoutDistance->source + " has no distance to weigh it by; weigh by set-ups");
  if (!byDistance) {
    for (const NetworkBook& b : books)
      for (const NetworkLine& l : b.lines)
        if (l.setups < 1) return fail(l.source + " has no set-up to weigh it by");
  }

  const std::vector<std::string> names = NetworkPoints(books);
  std::map<std::string, int> index;
  for (std::size_t i = 0; i < names.size(); ++i) index[names[i]] = static_cast<int>(i);

  std::vector<std::optional<double>> held(names.size());
  std::vector<long double> heldElevation(names.size());
  // With no holds given, the first line's start is held at its starting elevation; given holds
  // replace that default, and a point named twice keeps its last elevation.
  if (options.holds.empty()) {
    held[static_cast<std::size_t>(index[first->from])] = static_cast<double>(ValueOf(first->start.Text(0)));
    heldElevation[static_cast<std::size_t>(index[first->from])] = ValueOf(first->start.Text(0));
  }
  for (const NetworkHold& h : options.holds) {
    const auto found = index.find(h.point);
    if (found == index.end()) return fail("no point of the network is named " + h.point, true);
    held[static_cast<std::size_t>(found->second)] = static_cast<double>(h.elevation);
    heldElevation[static_cast<std::size_t>(found->second)] = h.elevation;
  }

  std::vector<LevelingObservation> observations;
  std::vector<const NetworkLine*> lines;
  for (const NetworkBook& b : books) {
    for (const NetworkLine& l : b.lines) {
      // A 2.5 km line weighs 1/2.5 = 0.4 and a run of 4 set-ups weighs 0.25; lines keeps each line
      // at its observation's position, so the rows below can match the solver's results by k.
      const double weight = byDistance ? 1.0 / static_cast<double>(*l.distance) : 1.0 / l.setups;
      observations.push_back(
          {index[l.from], index[l.to], static_cast<double>(ValueOf(l.observed.Text(0))), weight});
      lines.push_back(&l);
    }
  }

  int unconnected = -1;
  const std::optional<LevelNetworkSolution> s =
      SolveLevelNetwork(static_cast<int>(names.size()), observations, held, &unconnected);
  if (!s) {
    if (unconnected >= 0)
      return fail("point " + names[static_cast<std::size_t>(unconnected)] +
                  " is not connected to a held point");
    return fail("the network could not be solved");
  }

  const int decimals = lead.decimals;
  NetworkAdjustment a;
  NetworkFit& fit = a.fit;
  fit.dof = s->degreesOfFreedom;
  fit.byDistance = byDistance;
  fit.aprioriSigma = options.sigma;
  // Without a sigma given, only distance weights get a default, c/3; set-up weights are left
  // untested.
  if (!fit.aprioriSigma && byDistance)
    fit.aprioriSigma = static_cast<double>(AllowableCoefficient(lead.levelOrder, lead.measureType)) / 3;
  std::optional<double> sigma0;
  if (fit.dof > 0) {
    // This is computed only when there are redundant lines: v'Pv 0.0008 on 2 degrees of freedom
    // gives sigma0 = √0.0004 = 0.02, shown as "0.02000".
    sigma0 = std::sqrt(s->weightedSquareSum / fit.dof);
    fit.sigma0 = FourSignificant(*sigma0);
    if (fit.aprioriSigma && *fit.aprioriSigma > 0) {
      // The factor (sigma0/σ)² is tested against χ²(dof, 0.025)/dof to χ²(dof, 0.975)/dof, about
      // 0.001 to 5.024 on one degree of freedom; the unrounded factor is compared.
      const double factor = (*sigma0 / *fit.aprioriSigma) * (*sigma0 / *fit.aprioriSigma);
      fit.lowerBound = ChiSquareQuantile(fit.dof, 0.025) / fit.dof;
      fit.upperBound = ChiSquareQuantile(fit.dof, 0.975) / fit.dof;
      fit.varianceFactor = Fixed(factor, 3);
      fit.passes = factor >= fit.lowerBound && factor <= fit.upperBound ? "yes" : "no";
    }
  }

  std::vector<std::string> elevation(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    NetworkPointRow row;
    row.name = names[i];
    row.held = held[i].has_value();
    // These rounded strings are kept so that each line's adjusted difference comes from the same
    // elevations the table shows.
    elevation[i] =
        FormatFixed(row.held ? heldElevation[i] : static_cast<long double>(s->height[i]), decimals);
    row.elevation = elevation[i];
    if (row.held)
      row.sd = Fixed(0, decimals + 1);
    else if (sigma0)
      row.sd = Fixed(*sigma0 * std::sqrt(s->cofactor[i]), decimals + 1);
    a.points.push_back(std::move(row));
  }

  for (std::size_t k = 0; k < lines.size(); ++k) {
    const NetworkLine& l = *lines[k];
    NetworkLineRow row;
    row.from = l.from;
    row.to = l.to;
    row.observed = FormatFixed(ValueOf(l.observed.Text(0)), decimals);
    // Exact decimal subtraction makes adjusted less observed match the printed figures to the last
    // digit.
    const ExactDecimal adjusted = ExactDecimal::Of(elevation[static_cast<std::size_t>(index[l.to])]) -
                                  ExactDecimal::Of(elevation[static_cast<std::size_t>(index[l.from])]);
    row.adjusted = adjusted.Text(decimals);
    row.residual = (adjusted - ExactDecimal::Of(row.observed)).Text(decimals);
    const double qvv = s->residualCofactor[k];
    // This is left empty when qvv is zero (a line no other line checks) or when sigma0 is zero;
    // the solver's unrounded residual is used.
    if (sigma0 && *sigma0 > 0 && qvv > 0) {
      const double w = s->residual[k] / (*sigma0 * std::sqrt(qvv));
      row.standardized = Fixed(w, 2);
      row.suspect = std::fabs(w) > 3;
    }
    a.lines.push_back(std::move(row));
  }
  outcome.adjustment = std::move(a);
  return outcome;
}

std::string NetworkFitText(const NetworkFit& fit) {
  return "Degrees of freedom " + std::to_string(fit.dof) + "    sigma0 " +
         (fit.sigma0.empty() ? "-" : fit.sigma0) + "    variance factor " +
         (fit.varianceFactor.empty() ? "-" : fit.varianceFactor);
}

std::string NetworkVerdict(const NetworkFit& fit) {
  // The no-test cases come first; a variance factor exists only when a positive a priori sigma was
  // set.
  if (fit.dof == 0) return "No test: the network has no redundant line (0 degrees of freedom).";
  if (fit.varianceFactor.empty()) {
    if (fit.sigma0.empty()) return "No test: the fit could not be computed.";
    return "No test: lines weighed by set-ups have no a priori standard deviation; give one to test the fit.";
  }
  const std::string interval = Fixed(fit.lowerBound, 3) + " to " + Fixed(fit.upperBound, 3);
  const std::string on = " on " + std::to_string(fit.dof) + " degrees of freedom";
  if (fit.passes == "yes")
    return "The network passes the chi-square test at 95%" + on + ": its variance factor " +
           fit.varianceFactor + " lies within " + interval + ".";
  // Only a factor above the upper bound, read back from its three-decimal text, adds the blunder
  // hint; one below the lower bound ends plainly.
  return "The network fails the chi-square test at 95%" + on + ": its variance factor " + fit.varianceFactor +
         " lies outside " + interval +
         (std::strtod(fit.varianceFactor.c_str(), nullptr) > fit.upperBound
              ? "; look for a blunder among the lines."
              : ".");
}

}  // namespace kemvot

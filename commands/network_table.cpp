#include "commands/network_table.h"

#include <algorithm>

#include "io/station_table.h"

namespace kemvot {

void WriteNetworkTable(const NetworkAdjustment& network, std::ostream& out) {
  out << kNetworkTableHeader << '\n';
  for (const NetworkPointRow& p : network.points)
    out << "point," << CsvField(p.name) << ',' << p.elevation << ',' << p.sd << ",,,,,,,,,,\n";
  for (const NetworkLineRow& l : network.lines)
    out << "line,,,," << CsvField(l.from) << ',' << CsvField(l.to) << ',' << l.observed << ',' << l.adjusted
        << ',' << l.residual << ',' << l.standardized << ",,,,\n";
  const NetworkFit& f = network.fit;
  out << "fit,,,,,,,,,," << f.dof << ',' << f.sigma0 << ',' << f.varianceFactor << ',' << f.passes << '\n';
}

namespace {

// Cells padded to their column's widest text, numbers to the right.
std::vector<std::string> Columns(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> width;
  for (const auto& r : rows) {
    width.resize(std::max(width.size(), r.size()));
    for (std::size_t c = 0; c < r.size(); ++c) width[c] = std::max(width[c], r[c].size());
  }
  std::vector<std::string> lines;
  for (const auto& r : rows) {
    std::string line;
    for (std::size_t c = 0; c < r.size(); ++c) {
      const std::string pad(width[c] - r[c].size(), ' ');
      line += c == 0 ? r[c] + pad : "  " + pad + r[c];
    }
    lines.push_back(line);
  }
  return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

}  // namespace

std::vector<std::string> NetworkReportLines(const NetworkAdjustment& network, const std::string& title) {
  std::vector<std::string> out{title, ""};
  std::vector<std::vector<std::string>> points{{"POINT", "ELEVATION", "SD", ""}};
  for (const NetworkPointRow& p : network.points)
    points.push_back({p.name, p.elevation, p.sd, p.held ? "held" : ""});
  Append(out, Columns(points));
  out.emplace_back();
  std::vector<std::vector<std::string>> lines{
      {"FROM", "TO", "OBSERVED", "ADJUSTED", "RESIDUAL", "STD RES", ""}};
  for (const NetworkLineRow& l : network.lines)
    lines.push_back({l.from, l.to, l.observed, l.adjusted, l.residual, l.standardized, l.suspect ? "<" : ""});
  Append(out, Columns(lines));
  out.emplace_back();
  out.push_back(NetworkFitText(network.fit));
  out.push_back(NetworkVerdict(network.fit));
  return out;
}

}  // namespace kemvot

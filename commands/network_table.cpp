/*
 * Writes an adjustment two ways: as CSV rows whose first field names the kind of row, and as the
 * lines of a printed report. The report lays out the points and lines as padded tables. It then
 * adds the fit line and the verdict, wrapped to the page width.
 */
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
    // Rows may differ in length; each column takes the width of its widest cell across all rows.
    width.resize(std::max(width.size(), r.size()));
    for (std::size_t c = 0; c < r.size(); ++c) width[c] = std::max(width[c], r[c].size());
  }
  std::vector<std::string> lines;
  for (const auto& r : rows) {
    std::string line;
    for (std::size_t c = 0; c < r.size(); ++c) {
      const std::string pad(width[c] - r[c].size(), ' ');
      // The first column is padded on the right and the rest on the left after two spaces: under a
      // 9-wide ELEVATION heading, "100.000" gets two spaces of pad.
      line += c == 0 ? r[c] + pad : "  " + pad + r[c];
    }
    lines.push_back(line);
  }
  return lines;
}

// Courier 10 on a letter page's printable width.
constexpr std::size_t kPrintedColumns = 78;

// A sentence broken between words into lines of at most `columns`.
std::vector<std::string> Wrapped(const std::string& text, std::size_t columns) {
  // Starting with one empty line makes empty text give one line. A line breaks only when it
  // already holds a word, so a word wider than columns stands alone, unbroken.
  std::vector<std::string> lines{""};
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > columns) lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
    start = end + 1;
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
  // A "<" in the last column marks a suspect line.
  for (const NetworkLineRow& l : network.lines)
    lines.push_back({l.from, l.to, l.observed, l.adjusted, l.residual, l.standardized, l.suspect ? "<" : ""});
  Append(out, Columns(lines));
  out.emplace_back();
  out.push_back(NetworkFitText(network.fit));
  Append(out, Wrapped(NetworkVerdict(network.fit), kPrintedColumns));
  return out;
}

}  // namespace kemvot

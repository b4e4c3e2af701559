/*
 * Holds the network dialog's state: the books, beginning with the window's own, the point list
 * rebuilt from them, and the last adjustment. Every change to the books or points clears result_.
 * The read-outs therefore describe only an adjustment of the present state, and return empty
 * otherwise. Adjust turns the typed sigma and held elevations into NetworkOptions for
 * AdjustNetwork.
 */
#include "commands/network_dialog.h"

#include <cctype>
#include <map>
#include <sstream>

#include "commands/network_table.h"
#include "core/number_text.h"

namespace kemvot {

NetworkDialog::NetworkDialog(const FieldBook& book, const std::string& bookName) {
  books_.push_back(NetworkBookOf(book, bookName));
  RefreshPoints();
}

bool NetworkDialog::AddFile(const std::string& path, std::string& error) {
  std::optional<NetworkBook> book = LoadNetworkBook(path, error);
  if (!book) return false;
  books_.push_back(std::move(*book));
  RefreshPoints();
  return true;
}

void NetworkDialog::Remove(int index) {
  if (!CanRemove(index)) return;
  books_.erase(books_.begin() + index);
  RefreshPoints();
}

std::vector<std::string> NetworkDialog::LeftOut() const {
  std::vector<std::string> all;
  for (const NetworkBook& b : books_) all.insert(all.end(), b.leftOut.begin(), b.leftOut.end());
  return all;
}

// Points are matched by name, so one still in the network keeps its hold and elevation, while a
// new one starts free with no elevation.
void NetworkDialog::RefreshPoints() {
  result_.reset();
  // A point that stays keeps what the user set for it.
  std::map<std::string, Point> kept;
  for (const Point& p : points_) kept[p.name] = p;
  const bool fresh = points_.empty();
  points_.clear();
  for (const std::string& name : NetworkPoints(books_)) {
    const auto found = kept.find(name);
    points_.push_back(found != kept.end() ? found->second : Point{name, false, ""});
  }
  // The default hold is made only while points_ was empty, and that includes a window book with no
  // lines; a file added later then receives the default hold.
  if (!fresh) return;
  for (const NetworkBook& b : books_) {
    if (b.lines.empty()) continue;
    const NetworkLine& first = b.lines.front();
    for (Point& p : points_) {
      if (p.name == first.from) {
        p.held = true;
        p.elevation = first.start.Text(b.decimals);
      }
    }
    break;
  }
}

void NetworkDialog::SetHeld(int index, bool held) {
  points_.at(static_cast<std::size_t>(index)).held = held;
  result_.reset();
}

void NetworkDialog::SetElevation(int index, const std::string& text) {
  points_.at(static_cast<std::size_t>(index)).elevation = text;
  result_.reset();
}

bool NetworkDialog::Adjust(std::string& error) {
  result_.reset();
  NetworkOptions options;
  options.weighting = weighting;
  if (sigma.find_first_not_of(' ') != std::string::npos) {
    long double value = 0;
    // Written as !(value > 0) so that anything not comparing above zero is refused.
    if (!TryValueOf(sigma, value) || !(value > 0)) {
      error = "The a priori sigma must be a number above zero";
      return false;
    }
    options.sigma = static_cast<double>(value);
  }
  for (const Point& p : points_) {
    if (!p.held) continue;
    long double elevation = 0;
    if (!TryValueOf(p.elevation, elevation)) {
      error = "The elevation held at " + p.name + " is not a number";
      return false;
    }
    options.holds.push_back({p.name, elevation});
  }
  // With no points at all, AdjustNetwork is left to report that there is no line.
  if (options.holds.empty() && !points_.empty()) {
    error = "Hold at least one point at its elevation";
    return false;
  }
  NetworkOutcome outcome = AdjustNetwork(books_, options);
  if (!outcome.adjustment) {
    error = outcome.error;
    // AdjustNetwork's messages start in lower case, as in "no line to adjust", so the first letter
    // is raised for the dialog.
    if (!error.empty()) error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(error[0])));
    return false;
  }
  result_ = std::move(outcome.adjustment);
  return true;
}

std::string NetworkDialog::FitText() const { return result_ ? NetworkFitText(result_->fit) : std::string(); }

std::string NetworkDialog::Verdict() const { return result_ ? NetworkVerdict(result_->fit) : std::string(); }

std::string NetworkDialog::CsvText() const {
  if (!result_) return {};
  std::ostringstream out;
  WriteNetworkTable(*result_, out);
  return out.str();
}

std::vector<std::string> NetworkDialog::ReportLines() const {
  if (!result_) return {};
  std::string title = "LEVEL NETWORK:";
  for (const NetworkBook& b : books_) title += " " + b.name;
  return NetworkReportLines(*result_, title);
}

}  // namespace kemvot

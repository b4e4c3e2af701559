#pragma once
// What the network dialog decides, without the dialog: the books whose runs
// make the network (the one in the window and any data files added), the
// points with the ones held and their elevations, and the adjustment with
// its table, its verdict and its export.

#include <optional>
#include <string>
#include <vector>

#include "commands/level_network.h"

namespace kemvot {

class NetworkDialog {
 public:
  struct Point {
    std::string name;
    bool held = false;
    std::string elevation;  // as typed; used while held
  };

  // The runs of `book`, which the list calls `bookName`.
  NetworkDialog(const FieldBook& book, const std::string& bookName);

  // The window's book first, then the files added, in order.
  const std::vector<NetworkBook>& Books() const { return books_; }
  // "Add...": loads the file's runs. False, with the reason, when it can't
  // be loaded whole; nothing is added then.
  bool AddFile(const std::string& path, std::string& error);
  // "Remove": a file added; the window's book stays.
  bool CanRemove(int index) const { return index > 0 && index < static_cast<int>(books_.size()); }
  void Remove(int index);
  // Runs of the books that are no line, each with the reason.
  std::vector<std::string> LeftOut() const;

  // Every point of the network; at first the first line's bench mark is
  // held at its starting elevation.
  const std::vector<Point>& Points() const { return points_; }
  void SetHeld(int index, bool held);
  void SetElevation(int index, const std::string& text);

  // How the lines are weighed, and the a priori sigma as typed (empty: the
  // order's for distance weights, none for set-ups).
  NetworkWeighting weighting = NetworkWeighting::kAuto;
  std::string sigma;

  // "Adjust": false, with the reason, when nothing could be adjusted.
  bool Adjust(std::string& error);
  // The last adjustment; gone once the books or the held points change.
  const std::optional<NetworkAdjustment>& Result() const { return result_; }
  // The fit in one line, and the test's verdict in words.
  std::string FitText() const;
  std::string Verdict() const;
  // "Export CSV...": the table the command-line tool writes.
  std::string CsvText() const;
  // "Print...": the lines of the printed page.
  std::vector<std::string> ReportLines() const;

 private:
  void RefreshPoints();

  std::vector<NetworkBook> books_;
  std::vector<Point> points_;
  std::optional<NetworkAdjustment> result_;
};

}  // namespace kemvot

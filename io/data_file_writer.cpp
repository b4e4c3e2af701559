// Writing the data file: the typed readings, notes and closure texts of every
// station row, never anything derived.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "io/data_file.h"
#include "io/data_file_format.h"

namespace kemvot {

namespace {

// Header floats are written with three decimals, the way they were typed.
std::string Fixed3(float v) { return std::isfinite(v) ? FormatFixed(DecimalOf(v), 3) : "0.000"; }

// A header word must stay one word, or every field after it would shift.
std::string Word(std::string_view text, std::string_view fallback) {
  const auto b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return std::string(fallback);
  text = text.substr(b, text.find_last_not_of(" \t") + 1 - b);
  return text.find_first_of(" \t\r\n") == std::string_view::npos ? std::string(text) : std::string(fallback);
}

class Writer {
 public:
  Writer(const FieldBook& book, int first, int last)
      : book_(book), wires_(book.WireCount()), rowsPerPage_(book.RowsPerPage()), first_(first), last_(last) {}

  std::string Text() {
    std::vector<int> runs = RunsToWrite();
    out_.reserve(EstimatedSize(runs));
    WriteHeader(book_.Store().LevelRuns(runs.front()));
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const TLevelRun& run = book_.Store().LevelRuns(runs[i]);
      if (i > 0) Line(StartElevation(run));
      WriteRun(run, i + 1 < runs.size());
    }
    return std::move(out_);
  }

 private:
  // A run without a reading can't be told apart from the end of the book, so
  // it is left out, unless the book holds nothing else.
  std::vector<int> RunsToWrite() const {
    std::vector<int> runs;
    for (int r = first_; r <= last_; ++r)
      if (book_.Store().LevelRuns(r).WireCellCount() > 0) runs.push_back(r);
    if (runs.empty()) runs.push_back(first_);
    return runs;
  }

  std::size_t EstimatedSize(const std::vector<int>& runs) const {
    std::size_t readings = 0;
    for (int r : runs) readings += static_cast<std::size_t>(book_.Store().LevelRuns(r).WireCellCount());
    return 512 + readings * 12;
  }

  std::string StartElevation(const TLevelRun& run) const {
    return Word(run.StartElevCell ? run.StartElevCell->text : book_.Params().StartElevText, "0");
  }

  void WriteHeader(const TLevelRun& first) {
    const FieldBook& b = book_;
    const std::string fields[] = {
        Word(b.Params().NumberFormat, NumberFormatFor(b.Decimals())),
        StartElevation(first),
        std::to_string(InRange(b.Params().MeasureType, 0, 1, 0)),
        std::to_string(InRange(b.Params().VerticalDatum, 0, 1, 0)),
        std::to_string(InRange(b.Params().LevelOrder, 0, 3, 2)),
        std::to_string(b.Params().LevelMethod == 1 ? 1 : 0),  // the method the records below are written in
        std::to_string(b.Params().BSFSTolerance),
        Fixed3(b.Adjustment().AdjTotalDistance),
        Fixed3(b.Params().AvgBSFSDist),
        Fixed3(b.Params().MaxSightDist),
        Fixed3(b.Params().MaxCenterWire),
        std::to_string(b.Params().BSFSTol),
        std::to_string(b.Adjustment().AdjustType),
    };
    for (const std::string& f : fields) {
      if (&f != fields) out_ += ' ';
      out_ += f;
    }
    out_ += '\n';
    for (const std::string* text : {&b.Params().Project, &b.Params().FieldBook, &b.Params().Pages,
                                    &b.Params().FieldDate, &b.Params().Crew})
      Line(text->empty() ? kNotApplicable : std::string_view(*text));
  }

  void WriteRun(const TLevelRun& run, bool followed) {
    RowRef last{run.EntryPage, run.EntryRow};
    std::optional<RowRef> end;
    if (followed) {
      // The next run's starting elevation is read only after a footer: a run
      // that was left without one gets the footer of an unadjusted end.
      if (!IsBenchMarkRow(last) && IsEmpty(run, last)) last = PreviousRowOf(last, rowsPerPage_);
      // A sight cut short ends it too: the reader takes a short record with a footer.
      if (!IsEmpty(run, last) && !IsClosingText(TextOf(run.CellAt(last.page, last.row, slClosure))))
        end = last;
    }
    ForEachRowUpTo(last, rowsPerPage_, [&](RowRef at) {
      WriteRecord(run, at, end == at ? kUnadjustedEnd : std::optional<std::string_view>());
    });
  }

  void WriteRecord(const TLevelRun& run, RowRef at, std::optional<std::string_view> endingFooter) {
    auto text = [&](int slot) -> std::string_view { return TextOf(run.CellAt(at.page, at.row, slot)); };
    const std::string_view notes = text(slNotes);
    const std::string_view closure = endingFooter.value_or(text(slClosure));
    const bool closing = IsClosingText(closure);
    const bool backsight = run.CellAt(at.page, at.row, slBS1) != nullptr;
    if (IsBenchMarkRow(at)) {
      Readings(run, at, slBS1);
    } else if (closing && backsight && !endingFooter) {
      // The backsight taken on a closing point begins the run that follows.
      Readings(run, at, slFS1);
      Line(notes);
      Line(closure);
      Line("0");
      Readings(run, at, slBS1);
      Line(kFreshNote);
      Line("");
      return;
    } else if (closing && !backsight) {
      Readings(run, at, slFS1);
    } else {
      // A run's last backsight stays in it: replaying it clears the footer
      // the file gave the row, as typing it would.
      Readings(run, at, slFS1, slBS1);
    }
    Line(notes);
    Line(closure);
  }

  // The readings of one sight, or of two, separated by blanks; a missing
  // reading leaves only its blank.
  void Readings(const TLevelRun& run, RowRef at, int first, int second = -1) {
    for (int sight : {first, second}) {
      if (sight < 0) break;
      for (int w = 0; w < wires_; ++w) {
        if (sight != first || w > 0) out_ += ' ';
        out_ += TextOf(run.CellAt(at.page, at.row, sight + w));
      }
    }
    out_ += '\n';
  }

  // One text line; a line end inside the text would split the record.
  void Line(std::string_view text) {
    const std::size_t start = out_.size();
    out_ += text;
    for (std::size_t i = start; i < out_.size(); ++i)
      if (out_[i] == '\n' || out_[i] == '\r') out_[i] = ' ';
    out_ += '\n';
  }

  int Count(const TLevelRun& run, RowRef at, int first) const {
    int n = 0;
    for (int w = 0; w < wires_; ++w) n += run.CellAt(at.page, at.row, first + w) ? 1 : 0;
    return n;
  }
  bool IsEmpty(const TLevelRun& run, RowRef at) const {
    return Count(run, at, slFS1) == 0 && Count(run, at, slBS1) == 0;
  }
  const FieldBook& book_;
  const int wires_;
  const int rowsPerPage_;
  const int first_;
  const int last_;
  std::string out_;
};

}  // namespace

std::string DataFileText(const FieldBook& book) { return Writer(book, 1, book.Store().RunCount()).Text(); }

std::string RunText(const FieldBook& book, int n) { return Writer(book, n, n).Text(); }

}  // namespace kemvot

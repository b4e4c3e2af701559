// Loading the data file: the header's parameters, then every stored reading
// replayed through entry, run after run.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "io/data_file.h"
#include "io/data_file_format.h"
#include "io/text_encoding.h"
#include "io/text_lines.h"

namespace kemvot {

namespace {

const char* const kInvalidFormat = "Invalid format - possibly corrupt data file";

bool IsNumberFormat(std::string_view f) {
  const int decimals = DecimalsOf(f);
  if (decimals < 1 || decimals > 5) return false;
  const std::size_t dot = f.find('.');
  if (dot == 0 || f.size() != dot + 1 + static_cast<std::size_t>(decimals)) return false;
  if (f.substr(0, dot).find_first_not_of('#') != dot - 1 || f[dot - 1] != '0') return false;
  return true;
}

bool IntegerOf(std::string_view word, int& out) {
  long double v = 0;
  if (word.find_first_of(".eE") != std::string_view::npos || !TryValueOf(word, v)) return false;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool FloatOf(std::string_view word, float& out) {
  long double v = 0;
  if (!TryValueOf(word, v) || std::fabs(v) > FLT_MAX) return false;
  out = static_cast<float>(v);
  return true;
}

// Line 1 and the five header texts, read into copies of the book's values.
// Numeric fields replace them as they convert, so a damaged header leaves
// those read so far; either way the book takes the header as a whole.
struct Header {
  LevelingParameters params;
  AdjustmentValues adjustment;
  std::string numberFormat;
  std::string startElev;
};

bool ParseHeader(Header& h, TextLines& lines) {
  std::string_view line;
  if (!lines.Next(line)) return false;
  const std::vector<std::string_view> words = SplitWords(line);
  long double elevation = 0;
  if (words.size() < 2 || !IsNumberFormat(words[0]) || !TryValueOf(words[1], elevation)) return false;
  h.numberFormat = words[0];
  h.startElev = words[1];

  LevelingParameters& p = h.params;
  AdjustmentValues& a = h.adjustment;
  int* const integers[] = {&p.MeasureType, &p.VerticalDatum, &p.LevelOrder, &p.LevelMethod, &p.BSFSTolerance};
  float* const floats[] = {&a.AdjTotalDistance, &p.AvgBSFSDist, &p.MaxSightDist, &p.MaxCenterWire};
  std::size_t i = 2;
  auto nextWord = [&](std::string_view& w) {
    if (i >= words.size()) return false;
    w = words[i++];
    return true;
  };
  std::string_view w;
  for (int* target : integers)
    if (!nextWord(w) || !IntegerOf(w, *target)) return false;
  p.MeasureType = InRange(p.MeasureType, 0, 1, 0);
  p.VerticalDatum = InRange(p.VerticalDatum, 0, 1, 0);
  p.LevelOrder = InRange(p.LevelOrder, 0, 3, 2);
  p.LevelMethod = InRange(p.LevelMethod, 0, 1, 1);
  for (float* target : floats)
    if (!nextWord(w) || !FloatOf(w, *target)) return false;
  if (!nextWord(w) || !IntegerOf(w, p.BSFSTol)) return false;
  if (!nextWord(w) || !IntegerOf(w, a.AdjustType)) return false;

  // Whole lines: a text keeps its leading blanks, and only the word written
  // for an empty text reads back as empty.
  for (std::string* text : {&p.Project, &p.FieldBook, &p.Pages, &p.FieldDate, &p.Crew}) {
    if (!lines.Next(line)) return false;
    *text = line == kNotApplicable ? std::string() : std::string(line);
  }
  return true;
}

bool ReadHeader(FieldBook& book, TextLines& lines, std::string& numberFormat, std::string& startElev) {
  Header h{book.Params(), book.Adjustment(), {}, {}};
  const bool whole = ParseHeader(h, lines);
  book.SetParams(h.params);
  book.SetAdjustment(h.adjustment);
  numberFormat = h.numberFormat;
  startElev = h.startElev;
  return whole;
}

struct Reading {
  std::string_view word;
  long double value;
};

// The readings a record line holds, or nothing when the line is not a line
// of readings (a word that is not a number). Numbers past the two sights a
// station row takes are counted in `extra` and not taken.
std::optional<std::vector<Reading>> ReadingsOf(std::string_view line, std::size_t most, std::size_t& extra) {
  std::vector<std::string_view> words = SplitWords(line);
  std::vector<Reading> readings;
  readings.reserve(words.size());
  for (std::string_view w : words) {
    long double v = 0;
    if (!TryValueOf(w, v) || std::fabs(v) > FLT_MAX) return std::nullopt;
    readings.push_back({w, v});
  }
  extra = readings.size() > most ? readings.size() - most : 0;
  readings.resize(readings.size() - extra);
  return readings;
}

// True when `word` is already the text FormatValue gives its number: then
// it is taken as it stands. The writer writes readings this way.
bool IsFormatted(std::string_view word, int decimals) {
  std::size_t i = !word.empty() && word[0] == '-' ? 1 : 0;
  const std::size_t dot = word.find('.');
  if (dot == std::string_view::npos || dot == i ||
      word.size() - dot - 1 != static_cast<std::size_t>(decimals))
    return false;
  if (dot - i > 1 && word[i] == '0') return false;  // a leading zero
  if (word.size() - i - 1 > 15) return false;       // more digits than the formatting keeps
  bool nonZero = false;
  for (std::size_t k = i; k < word.size(); ++k) {
    if (k == dot) continue;
    if (word[k] < '0' || word[k] > '9') return false;
    nonZero = nonZero || word[k] != '0';
  }
  return nonZero || i == 0;  // "-0.000" is written "0.000"
}

class Replay {
 public:
  Replay(FieldBook& book, TextLines& lines)
      : book_(book),
        lines_(lines),
        wires_(static_cast<std::size_t>(book.WireCount())),
        decimals_(book.Decimals()) {}

  // The first line not loaded whole; 0 when none was.
  int FirstLineLeftOut() const { return firstLineLeftOut_; }

  // Replays every record; false when something was left out (and said so).
  bool Run() {
    std::string_view line;
    bool previousClosing = false;
    bool complete = true;
    while (lines_.Next(line)) {
      const int at = lines_.LineNumber();
      std::size_t extra = 0;
      auto readings = ReadingsOf(line, 2 * wires_, extra);
      if (!readings) return LeftOut(at, "line " + std::to_string(at) + " is not a line of readings");
      const std::size_t n = readings->size();
      if (n == 0) return EndOfBook(at) && complete;
      if (extra > 0) complete = ExtraNumbers(at, extra);

      const bool last = !ReadNotesAndClosure();
      const bool whole = n == wires_ || n == 2 * wires_;
      // A run may end on a set-up cut short only where its footer says so;
      // elsewhere a cut-short set-up can only be the book's last record.
      const bool closing = IsClosingText(texts_.closure);
      const bool cutShort = !whole && !closing && !lines_.RestIsBlank();
      NextStart next;
      if (closing) {
        book_.SetEndElevText(EndingElevationOf(texts_.closure));
        next = ReadNextStart();
      }

      if (previousClosing && !book_.StartAnotherRun())
        return LeftOut(at, "a book holds at most " + std::to_string(kMaxRuns) + " level runs");
      const int readingsBefore = book_.CurRun().WireCellCount();
      for (const Reading& reading : *readings)
        if (!Enter(reading)) return LeftOut(at, RefusalReason(at));
      if (closing) {
        FooterOnLastRowOnly(readingsBefore);
        if (whole) CloseRun();
      }
      // Taken only now: the record just replayed may have been a bench mark
      // that needed the starting elevation of its own run.
      if (next.elevation) book_.SetStartElevText(*next.elevation);
      if (next.badLine)
        return LeftOut(next.badLine, "line " + std::to_string(next.badLine) +
                                         " is not the starting elevation of a level run");
      if (cutShort)  // its readings are in; what follows can't be placed after them
        return LeftOut(lines_.LineNumber() + 1, "line " + std::to_string(at) + " holds an incomplete set-up");
      if (last || (!whole && !closing)) return complete;
      previousClosing = closing;
    }
    return complete;
  }

 private:
  struct NextStart {
    std::optional<std::string> elevation;
    int badLine = 0;
  };

  // The empty record of a run that ends on a backsight ends the book; its
  // notes and closure lines are empty.
  bool EndOfBook(int at) {
    std::string_view rest;
    lines_.Next(rest);
    lines_.Next(rest);
    while (lines_.Next(rest))
      if (!SplitWords(rest).empty())
        return LeftOut(lines_.LineNumber(), "the level runs end at line " + std::to_string(at));
    return true;
  }

  // The lines after a record's readings; false at the end of the file. A
  // missing closure line is an empty closure, never the one before.
  bool ReadNotesAndClosure() {
    std::string_view text;
    if (!lines_.Next(text)) {
      texts_.note = kFreshNote;
      texts_.closure.clear();
      return false;
    }
    texts_.note = text;
    const bool more = lines_.Next(text);
    texts_.closure = more ? text : std::string_view();
    return more;
  }

  // The line after a footer: the starting elevation of the run that follows.
  NextStart ReadNextStart() {
    NextStart next;
    std::string_view text;
    if (!lines_.Next(text)) return next;
    const std::vector<std::string_view> words = SplitWords(text);
    long double v = 0;
    if (words.size() == 1 && TryValueOf(words[0], v))
      next.elevation = std::string(words[0]);
    else if (!(words.empty() && lines_.RestIsBlank()))
      next.badLine = lines_.LineNumber();
    return next;
  }

  void CloseRun() {
    if (book_.Adjustment().EndElevText != "0") {
      book_.AdjustByType(book_.Adjustment().AdjustType);
      // A footer that could not be worked out keeps the file's, which still
      // ends the run there.
      TLevelRun& run = book_.CurRun();
      TCustLabel* closure = run.CellAt(run.EntryPage, run.EntryRow, slClosure);
      if (!IsClosingText(TextOf(closure))) SetText(closure, texts_.closure);
    }
    book_.Window().EnableCommand(Command::Beginanotherlevelrun1, true);
  }

  bool Enter(const Reading& reading) {
    const std::string text =
        IsFormatted(reading.word, decimals_) ? std::string(reading.word) : book_.Format(reading.value);
    return book_.PlaceReading(text, &texts_);
  }

  std::string RefusalReason(int at) const {
    const TLevelRun& run = book_.CurRun();
    if (run.EntryPage >= kMaxPages && run.EntryLine > 24)  // the line a new page would begin
      return "level run " + std::to_string(book_.Store().RunIndex()) + " is longer than " +
             std::to_string(kMaxPages) + " pages";
    return "a reading of line " + std::to_string(at) + " could not be entered";
  }

  // A footer belongs to the station that ends the run: a record that opened
  // more than one row (a bench mark typed with its first foresight) gives it
  // to its last row only, so the file written from the book reads back alike.
  void FooterOnLastRowOnly(int readingsBefore) {
    TLevelRun& run = book_.CurRun();
    const int count = run.WireCellCount();
    if (count <= readingsBefore) return;
    const RowRef lastRow = RowOfSlot(run.Reading(count)->slotIndex);
    for (int seq = readingsBefore + 1; seq < count; ++seq) {
      const RowRef row = RowOfSlot(run.Reading(seq)->slotIndex);
      TCustLabel* closure = run.CellAt(row.page, row.row, slClosure);
      if (!(row == lastRow) && TextOf(closure) == texts_.closure) SetText(closure, "");
    }
  }

  bool ExtraNumbers(int at, std::size_t extra) {
    NoteLeftOut(at);
    book_.Window().ShowError("The data file was not loaded completely: line " + std::to_string(at) +
                             " holds " + std::to_string(extra) + (extra == 1 ? " number" : " numbers") +
                             " more than a station row takes. They were left out.");
    return false;
  }

  bool LeftOut(int fromLine, const std::string& reason) {
    NoteLeftOut(fromLine);
    book_.Window().ShowError("The data file was not loaded completely: " + reason + ". Line " +
                             std::to_string(fromLine) + " and what follows it were left out.");
    return false;
  }

  void NoteLeftOut(int line) {
    if (firstLineLeftOut_ == 0 || line < firstLineLeftOut_) firstLineLeftOut_ = line;
  }

  FieldBook& book_;
  TextLines& lines_;
  int firstLineLeftOut_ = 0;
  const std::size_t wires_;
  const int decimals_;
  RowTexts texts_;  // the note and closure of the record being replayed
};

// The writer ends every line: a last line without its end was cut off, maybe
// in the middle of its last number. What it holds is kept, and said.
bool CutAtTheEnd(FieldBook& book, std::string_view text) {
  const std::size_t lastEnd = text.find_last_of('\n');
  const std::string_view last = lastEnd == std::string_view::npos ? text : text.substr(lastEnd + 1);
  if (last.empty() || last.back() == '\r' || SplitWords(last).empty()) return false;
  const auto line = std::to_string(std::count(text.begin(), text.end(), '\n') + 1);
  book.Window().ShowError("The data file was not loaded completely: line " + line +
                          " has no line end and may have been cut short. Its readings were kept.");
  return true;
}

struct ReplayingWhileLoading {
  FieldBook& book;
  explicit ReplayingWhileLoading(FieldBook& b) : book(b) { book.BeginReplay(); }
  ~ReplayingWhileLoading() { book.EndReplay(); }
};

// The header, then the records, into the current run of a cleared book or of
// runs made empty for them.
LoadResult ReplayText(FieldBook& book, std::string_view text, int* firstLineLeftOut) {
  // Read in place when it is UTF-8 already: a copy of the largest book costs its size again.
  std::string converted;
  const std::string_view utf8 = TextAsUtf8(text, converted);
  TextLines lines(utf8);
  std::string numberFormat, startElev;
  if (!ReadHeader(book, lines, numberFormat, startElev)) {
    // The method may have been read: the empty run waits for its bench mark in it.
    book.CurRun().WireState = book.Method().benchMarkWireState;
    book.Window().ShowError(kInvalidFormat);
    return LoadResult::kInvalidFormat;
  }
  book.CurRun().WireState = book.Method().benchMarkWireState;
  book.SetNumberFormat(numberFormat);
  book.SetStartElevText(startElev);
  book.ModifyLabelHeaders();
  Replay replay(book, lines);
  const bool whole = replay.Run();
  if (firstLineLeftOut) *firstLineLeftOut = replay.FirstLineLeftOut();
  if (!whole) return LoadResult::kPartlyLoaded;
  return CutAtTheEnd(book, utf8) ? LoadResult::kPartlyLoaded : LoadResult::kLoaded;
}
}  // namespace

LoadResult LoadDataFile(FieldBook& book, std::string_view text, int* firstLineLeftOut) {
  ReplayingWhileLoading replaying(book);
  book.DeallocateLabels();
  return ReplayText(book, text, firstLineLeftOut);
}

LoadResult ReplaceRuns(FieldBook& book, int first, int last, const std::vector<std::string>& texts) {
  ReplayingWhileLoading replaying(book);
  RunStore& store = book.Store();
  const bool threeWire = book.Params().LevelMethod == 1;
  // The runs after the replaced ones wait aside, cells and all.
  const int count = store.RunCount();
  const int after = count - last;
  std::vector<TLevelRun> aside(static_cast<std::size_t>(after));
  for (int i = 0; i < after; ++i) aside[static_cast<std::size_t>(i)].Swap(store.LevelRuns(last + 1 + i));
  for (int n = first; n <= count; ++n) store.LevelRuns(n).Reset(threeWire);
  store.SetRunCount(first);
  store.SelectRun(first);
  book.SelectedReading = 0;
  LoadResult result = LoadResult::kLoaded;
  for (const std::string& text : texts) {
    if (&text != &texts.front() && !book.StartAnotherRun()) break;
    if (ReplayText(book, text, nullptr) != LoadResult::kLoaded) result = LoadResult::kPartlyLoaded;
  }
  const int made = store.RunCount() - first + 1;
  if (made + after + first - 1 > kMaxRuns) return LoadResult::kPartlyLoaded;
  store.SetRunCount(first + made - 1 + after);
  for (int i = 0; i < after; ++i) {
    TLevelRun& run = store.LevelRuns(first + made + i);
    run.Swap(aside[static_cast<std::size_t>(i)]);
    if (made != last - first + 1) run.Retag(first + made + i);
  }
  return result;
}

}  // namespace kemvot

// Loading the data file: the header's parameters, then every stored reading
// replayed through entry, run after run.
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "io/data_file.h"
#include "io/data_file_format.h"
#include "io/replace_file.h"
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

int InRange(int v, int low, int high, int fallback) { return v >= low && v <= high ? v : fallback; }

// Line 1 and the five header texts. Numeric fields replace the book's
// parameters as they convert, so a damaged header leaves those read so far.
bool ReadHeader(FieldBook& book, TextLines& lines, std::string& numberFormat, std::string& startElev) {
  std::string_view line;
  if (!lines.Next(line)) return false;
  const std::vector<std::string_view> words = SplitWords(line);
  long double elevation = 0;
  if (words.size() < 2 || !IsNumberFormat(words[0]) || !TryValueOf(words[1], elevation)) return false;
  numberFormat = words[0];
  startElev = words[1];

  int* const integers[] = {&book.MeasureType, &book.VerticalDatum, &book.LevelOrder, &book.LevelMethod,
                           &book.BSFSTolerance};
  float* const floats[] = {&book.AdjTotalDistance, &book.AvgBSFSDist, &book.MaxSightDist,
                           &book.MaxCenterWire};
  std::size_t i = 2;
  auto nextWord = [&](std::string_view& w) {
    if (i >= words.size()) return false;
    w = words[i++];
    return true;
  };
  std::string_view w;
  for (int* target : integers)
    if (!nextWord(w) || !IntegerOf(w, *target)) return false;
  book.MeasureType = InRange(book.MeasureType, 0, 1, 0);
  book.VerticalDatum = InRange(book.VerticalDatum, 0, 1, 0);
  book.LevelOrder = InRange(book.LevelOrder, 0, 3, 2);
  book.LevelMethod = InRange(book.LevelMethod, 0, 1, 1);
  for (float* target : floats)
    if (!nextWord(w) || !FloatOf(w, *target)) return false;
  if (!nextWord(w) || !IntegerOf(w, book.BSFSTol)) return false;
  if (!nextWord(w) || !IntegerOf(w, book.AdjustType)) return false;

  // Whole lines: a text keeps its leading blanks, and only the word written
  // for an empty text reads back as empty.
  for (std::string* text :
       {&book.Project, &book.LevelingParameters::FieldBook, &book.Pages, &book.FieldDate, &book.Crew}) {
    if (!lines.Next(line)) return false;
    *text = line == kNotApplicable ? std::string() : std::string(line);
  }
  return true;
}

struct Reading {
  std::string_view word;
  long double value;
};

// The readings a record line holds, or nothing when the line is not a line
// of readings (a word that is not a number, or more than two sights).
std::optional<std::vector<Reading>> ReadingsOf(std::string_view line, std::size_t most) {
  std::vector<std::string_view> words = SplitWords(line);
  if (words.size() > most) return std::nullopt;
  std::vector<Reading> readings;
  readings.reserve(words.size());
  for (std::string_view w : words) {
    long double v = 0;
    if (!TryValueOf(w, v) || std::fabs(v) > FLT_MAX) return std::nullopt;
    readings.push_back({w, v});
  }
  return readings;
}

// True when `word` is already the text FormatValue gives its number: then
// it is taken as it stands. The writer writes readings this way.
bool IsFormatted(std::string_view word, int decimals) {
  std::size_t i = word.size() > 0 && word[0] == '-' ? 1 : 0;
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

// Second word of a footer "Elev= 105.000 Closure= ...": the ending elevation.
std::string EndingElevationOf(std::string_view footer) {
  std::vector<std::string_view> words = SplitWords(footer);
  return words.size() > 1 ? std::string(words[1]) : "0";
}

class Replay {
 public:
  Replay(FieldBook& book, TextLines& lines)
      : book_(book),
        lines_(lines),
        wires_(static_cast<std::size_t>(book.WireCount())),
        decimals_(book.Decimals()) {}

  // Replays every record; false when something was left out (and said so).
  bool Run() {
    std::string_view line;
    bool previousClosing = false;
    while (lines_.Next(line)) {
      const int at = lines_.LineNumber();
      auto readings = ReadingsOf(line, 2 * wires_);
      if (!readings) return LeftOut(at, "line " + std::to_string(at) + " is not a line of readings");
      const std::size_t n = readings->size();
      if (n == 0) return EndOfBook(at);

      const bool last = !ReadNotesAndClosure();
      const bool whole = n == wires_ || n == 2 * wires_;
      // A set-up being entered when the file was written can only be its last record.
      if (!whole && !lines_.RestIsBlank())
        return LeftOut(at, "line " + std::to_string(at) + " holds an incomplete set-up");
      const bool closing = whole && IsClosingText(book_.ClosureText);
      NextStart next;
      if (closing) {
        book_.EndElevText = EndingElevationOf(book_.ClosureText);
        next = ReadNextStart();
      }

      if (previousClosing && !book_.Beginanotherlevelrun1Click())
        return LeftOut(at, "a book holds at most " + std::to_string(kMaxRuns) + " level runs");
      for (const Reading& reading : *readings)
        if (!Enter(reading)) return LeftOut(at, RefusalReason(at));
      if (closing) CloseRun();
      // Taken only now: the record just replayed may have been a bench mark
      // that needed the starting elevation of its own run.
      if (next.elevation) book_.StartElevText = *next.elevation;
      if (next.badLine)
        return LeftOut(next.badLine, "line " + std::to_string(next.badLine) +
                                         " is not the starting elevation of a level run");
      if (last || !whole) return true;
      previousClosing = closing;
    }
    return true;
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
      book_.NoteText = kFreshNote;
      book_.ClosureText.clear();
      return false;
    }
    book_.NoteText = text;
    const bool more = lines_.Next(text);
    book_.ClosureText = more ? text : std::string_view();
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
    if (book_.EndElevText != "0") {
      if (book_.AdjustType == 0)
        book_.AdjustLevelRun();
      else
        book_.AdjustLevelRunByBSFS();
      book_.AdjustFooter();
    }
    book_.Window().EnableCommand(Command::Beginanotherlevelrun1, true);
  }

  bool Enter(const Reading& reading) {
    const std::string text =
        IsFormatted(reading.word, decimals_) ? std::string(reading.word) : book_.Format(reading.value);
    return book_.LevelMethod == 1 ? book_.ProcessThreadValue(text) : book_.ProcessThreadValue1Wire(text);
  }

  std::string RefusalReason(int at) const {
    const TLevelRun& run = book_.CurRun();
    if (run.EntryPage >= kMaxPages && run.EntryLine > 24)  // the line a new page would begin
      return "level run " + std::to_string(book_.Store().RunIndex()) + " is longer than " +
             std::to_string(kMaxPages) + " pages";
    return "a reading of line " + std::to_string(at) + " could not be entered";
  }

  bool LeftOut(int fromLine, const std::string& reason) {
    book_.Window().ShowError("The data file was not loaded completely: " + reason + ". Line " +
                             std::to_string(fromLine) + " and what follows it were left out.");
    return false;
  }

  FieldBook& book_;
  TextLines& lines_;
  const std::size_t wires_;
  const int decimals_;
};

}  // namespace

LoadResult OpenDataFile(FieldBook& book, const std::string& path, const std::string& captionName) {
  BookWindow& window = book.Window();
  book.Replaying = true;
  book.DeallocateLabels();

  std::string bytes;
  // A cleared book holds nothing to save: a later save question must not
  // offer to write the empty book over a file.
  if (!ReadFileContents(path, bytes)) {
    book.Replaying = false;
    book.Dirty = false;
    window.ShowError("Error reading data file");
    return LoadResult::kUnreadable;
  }
  TextLines lines(bytes);
  std::string numberFormat, startElev;
  if (!ReadHeader(book, lines, numberFormat, startElev)) {
    // The method may have been read: the empty run waits for its bench mark in it.
    book.CurRun().WireState = book.LevelMethod == 1 ? 4 : 2;
    book.Replaying = false;
    book.Dirty = false;
    window.ShowError(kInvalidFormat);
    return LoadResult::kInvalidFormat;
  }
  const bool threeWire = book.LevelMethod == 1;
  book.CurRun().WireState = threeWire ? 4 : 2;
  book.NumberFormat = numberFormat;
  book.StartElevText = startElev;
  book.ModifyLabelHeaders();

  const bool complete = Replay(book, lines).Run();

  window.SetStatus("Status: Level Run loaded from disk");
  window.SetWindowCaption("Kem Vot - Level Run [" +
                          (threeWire ? (captionName.empty() ? path : captionName) : book.RunName) + "]");
  const int wireState = book.CurRun().WireState;
  const bool setUpComplete = wireState == (threeWire ? 4 : 2);
  window.EnableCommand(Command::sbAdjust, setUpComplete);
  window.EnableCommand(Command::AdjustMenuItem, setUpComplete);
  if (threeWire && wireState >= 1 && wireState <= 6)
    window.SetPrompt(ThreeWirePrompt(wireState));
  else if (!threeWire)
    window.SetPrompt(wireState == 1 ? "Fore Sight Wire:" : "Back Sight Wire:");
  window.EnableCommand(Command::editWire, true);
  window.FocusEntry();
  book.Replaying = false;
  book.Dirty = false;
  return complete ? LoadResult::kLoaded : LoadResult::kPartlyLoaded;
}

}  // namespace kemvot

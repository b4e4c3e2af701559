/*
 * Records undo steps. Begin captures the data-file text of the runs a command may touch, and End
 * compares it with the same range afterwards; a difference is pushed as a Step holding the before
 * side. Undo and Redo both go through Move, which captures the current side, replays the stored
 * side and pushes the captured side onto the opposite list. Run texts are split into header and
 * records and interned in texts_. Position is compared with saved_ to set Dirty.
 */
#include "commands/history.h"

#include <algorithm>
#include <utility>

#include "io/data_file.h"
#include "io/data_file_format.h"

namespace kemvot {

void History::Begin(StepKind kind) {
  // Only the outermost Begin captures; nested Begins only deepen the count, so their commands join
  // the outer step.
  if (depth_++ > 0) return;
  const RunStore& store = book_.Store();
  int first = 1, runs = store.RunCount();
  switch (kind) {
    case StepKind::kTyping:  // typing goes on at the end of the book
    case StepKind::kContinuation:
      // Typing and a continuation touch only the last run: with 5 runs, run 5 alone is captured.
      first = store.RunCount();
      runs = 1;
      break;
    case StepKind::kEditReading:
    case StepKind::kEditNote:
    case StepKind::kInsert:
    case StepKind::kDelete:
    case StepKind::kAdjust:
      first = store.RunIndex();
      runs = 1;
      break;
    case StepKind::kHold:  // the runs after the held one move
    case StepKind::kParameters:
      break;
  }
  pending_ = Pending{kind, Capture(first, runs)};
}

bool History::End() {
  // Inner Ends only unwind the depth. An End with no open Begin, or one whose pending state Clear
  // dropped, records nothing.
  if (depth_ == 0 || --depth_ > 0 || !pending_) return false;
  Pending pending = std::move(*pending_);
  pending_.reset();
  const State& before = pending.before;
  const int runsBefore = static_cast<int>(before.runs.size());
  // The range is widened by the runs the command added. Beginning a continuation on 3 runs
  // captured run 3 alone; now there are 4 runs, so 1+4-3 = 2 runs are captured from run 3. At
  // least one run is always captured.
  const int runsAfter = std::max(1, runsBefore + book_.Store().RunCount() - before.runCount);
  const State after = Capture(before.first, runsAfter);
  if (SameRuns(after, before) && after.params == before.params && after.adjustment == before.adjustment &&
      after.stadiaFactor == before.stadiaFactor && after.runCount == before.runCount)
    return false;
  Step step{NameOf(pending.kind, before), std::move(pending.before), runsAfter, book_.Store().RunIndex(),
            book_.CurRun().ShownPage};
  // The steps undone are gone for good, and the saved point with them if it was among them.
  if (saved_ && *saved_ > Position()) saved_.reset();
  DropRedo();
  Push(std::move(step));
  book_.Dirty = !AtSavedPoint();
  return true;
}

bool History::SameRuns(const State& a, const State& b) {
  // Texts are interned: equal texts are one text.
  auto same = [](const State::Run& x, const State::Run& y) {
    return x.header == y.header && x.records == y.records;
  };
  // States match only when they start at the same run and hold the same number of runs with equal
  // headers and records.
  return a.first == b.first && std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(), same);
}

History::State History::Capture(int first, int runs) {
  State s;
  s.first = first;
  for (int n = first; n < first + runs; ++n) {
    std::string text = RunText(book_, n);
    std::size_t headerEnd = 0;
    // Finds the newline that ends header line kHeaderLines, and the header keeps that newline. A
    // text with fewer lines is all header and leaves empty records.
    for (int line = 0; line < kHeaderLines && headerEnd != std::string::npos; ++line)
      headerEnd = text.find('\n', headerEnd + (line > 0 ? 1 : 0));
    headerEnd = headerEnd == std::string::npos ? text.size() : headerEnd + 1;
    SharedText header = texts_.Intern(text.substr(0, headerEnd));
    text.erase(0, headerEnd);
    s.runs.push_back({std::move(header), texts_.Intern(std::move(text))});
  }
  s.params = book_.Params();
  s.adjustment = book_.Adjustment();
  s.stadiaFactor = book_.StadiaFactor;
  s.runCount = book_.Store().RunCount();
  return s;
}

std::string History::NameOf(StepKind kind, const State& before) const {
  switch (kind) {
    case StepKind::kTyping: {
      const TLevelRun& last = book_.Store().LevelRuns(book_.Store().RunCount());
      const TCustLabel* reading = last.Reading(last.WireCellCount());
      return reading ? "Typing " + reading->text : "Typing";
    }
    case StepKind::kEditReading:
      return "Edit reading";
    case StepKind::kEditNote:
      return "Edit note";
    case StepKind::kInsert: {
      const TCustLabel* reading = book_.CurRun().Reading(book_.SelectedReading);
      return reading ? "Insert reading " + reading->text : "Insert reading";
    }
    case StepKind::kDelete:
      return "Delete reading";
    case StepKind::kHold:
      return "Hold turning point";
    case StepKind::kAdjust:
      return "Adjust level run";
    case StepKind::kContinuation:
      return "Start another level run";
    case StepKind::kParameters:
      return before.params.MeasureType != book_.Params().MeasureType ? "Switch units" : "Modify level params";
  }
  return {};
}

std::size_t History::Bytes() {
  std::size_t bytes = texts_.Bytes();
  for (const std::deque<Step>* steps : {&undo_, &redo_})
    for (const Step& s : *steps) bytes += s.Bytes();
  return bytes;
}

void History::Push(Step step) {
  undo_.push_back(std::move(step));
  // The newest step always stays, even alone over kMaxBytes. Each dropped step moves dropped_, so
  // Position still counts from the history's start.
  while (undo_.size() > 1 && Bytes() > kMaxBytes) {
    undo_.pop_front();
    ++dropped_;
  }
}

void History::DropRedo() { redo_.clear(); }

void History::Clear(bool saved) {
  undo_.clear();
  redo_.clear();
  pending_.reset();
  depth_ = 0;
  dropped_ = 0;
  // A book matching its file starts at saved point 0. Otherwise no position matches, and
  // AtSavedPoint stays false until MarkSaved.
  saved_ = saved ? std::optional<long long>(0) : std::nullopt;
}

bool History::Undo() { return Move(undo_, redo_, "Status: Undone: "); }

bool History::Redo() { return Move(redo_, undo_, "Status: Redone: "); }

bool History::Move(std::deque<Step>& from, std::deque<Step>& to, const char* done) {
  if (from.empty() || depth_ > 0) return false;
  Step step = std::move(from.back());
  from.pop_back();
  // The current side is captured with otherRuns as its length, and runsThere becomes the reverse
  // step's otherRuns, so that step can turn the book back again.
  State here = Capture(step.state.first, step.otherRuns);
  const int runsThere = static_cast<int>(step.state.runs.size());
  Restore(step.state, step.otherRuns, step.viewRun, step.viewPage);
  Step back{std::move(step.name), std::move(here), runsThere, step.viewRun, step.viewPage};
  const std::string name = back.name;
  to.push_back(std::move(back));
  book_.Dirty = !AtSavedPoint();
  book_.Window().SetStatus(done + name);
  return true;
}

void History::Restore(const State& state, int currentRuns, int viewRun, int viewPage) {
  BookWindow& window = book_.Window();
  RunStore& store = book_.Store();
  book_.HidePage(book_.CurRun().ShownPage);
  book_.SetParams(state.params);
  book_.SetAdjustment(state.adjustment);
  std::vector<std::string> texts;
  for (const State::Run& r : state.runs) texts.push_back(*r.header + *r.records);
  // The stored texts may hold a different count than the runs they replace: undoing a continuation
  // puts 1 run where 2 were.
  ReplaceRuns(book_, state.first, state.first + currentRuns - 1, texts);
  // The replay leaves the header's values and the last run's ending behind.
  book_.SetParams(state.params);
  book_.SetAdjustment(state.adjustment);
  book_.StadiaFactor = state.stadiaFactor;

  book_.SelectedReading = 0;
  book_.CursorRow = 0;
  book_.CursorWire = 0;
  book_.EditPrevCell = nullptr;
  book_.EditNextCell = nullptr;
  book_.HidePage(book_.CurRun().ShownPage);
  // The view is clamped into the rebuilt book, so a run or page that no longer exists falls back
  // to the last one.
  const int run = std::clamp(viewRun, 1, store.RunCount());
  book_.ShowRunPage(run, std::clamp(viewPage, 1, store.LevelRuns(run).EntryPage));

  const TLevelRun& last = store.LevelRuns(store.RunCount());

  window.SetPrompt(book_.Prompt(last.WireState, PromptStyle::kEntry));
  for (Command c : {Command::editWire, Command::btnOk, Command::lblThread}) window.EnableCommand(c, true);
  const bool adjustable = book_.EndsOnCompleteForesight();
  window.EnableCommand(Command::sbAdjust, adjustable);
  window.EnableCommand(Command::AdjustMenuItem, adjustable);
  window.EnableCommand(Command::Beginanotherlevelrun1, book_.IsClosed(last));
  book_.UpdateCaptions();
}

}  // namespace kemvot

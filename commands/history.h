#pragma once
// Undo and redo: every change to the book is one step that can be taken back
// and done again. A step keeps the book as it was before it (after it, once
// undone) as the data-file text of the runs it touched, with the parameters
// and the adjustment values, which replaying rebuilds exactly; only those
// runs are replayed to go back or forth.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "commands/text_pool.h"
#include "core/field_book.h"

namespace kemvot {

// What a command is, for the runs it may change and the name of its step.
enum class StepKind {
  kTyping,        // a reading typed at the end of the book
  kEditReading,   // a reading corrected in place
  kEditNote,      // a note or a station text corrected in place
  kInsert,        // one reading inserted after the selected one
  kDelete,        // the selected reading deleted
  kHold,          // a turning point held: the run split in two
  kAdjust,        // the run closed on an ending elevation
  kContinuation,  // a continuation run begun
  kParameters,    // the leveling parameters changed (a unit switch too)
};

class History {
 public:
  explicit History(FieldBook& book) : book_(book) {}
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // Around a command that may change the book: Begin before it, End after
  // it. A change becomes one step; a command that changed nothing leaves
  // the history as it was. A command inside another's Begin and End is part
  // of the outer step.
  void Begin(StepKind kind);
  // True when a step was recorded.
  bool End();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // What the next undo or redo takes back or does again ("Typing 4.870").
  std::string UndoName() const { return undo_.empty() ? std::string() : undo_.back().name; }
  std::string RedoName() const { return redo_.empty() ? std::string() : redo_.back().name; }
  // The book goes back to before the last step, or on to after the step
  // last undone, with the page where it happened in view. False when there
  // is nothing to undo or redo.
  bool Undo();
  bool Redo();

  // A new book (New Run, Open, a recovered book): nothing to undo. `saved`
  // says whether the book as it is now is the one on disk.
  void Clear(bool saved);
  // The book as it is now was written to its file.
  void MarkSaved() { saved_ = Position(); }
  bool AtSavedPoint() const { return saved_ && *saved_ == Position(); }

  std::size_t Steps() const { return undo_.size() + redo_.size(); }
  // The memory the kept steps hold.
  std::size_t Bytes();
  // The oldest steps go when the kept ones would hold more than this.
  static constexpr std::size_t kMaxBytes = std::size_t{48} << 20;

 private:
  // Runs first..first+runs-1, the book-wide values, and how many runs the book held.
  struct State {
    // A run's text in two parts: the header, which every run repeats and a
    // change of parameters alone changes, and the run's records.
    struct Run {
      SharedText header;
      SharedText records;
    };
    int first = 1;
    std::vector<Run> runs;
    LevelingParameters params;
    AdjustmentValues adjustment;
    float stadiaFactor = 100.0f;  // the unit switch changes it
    int runCount = 1;
  };
  struct Step {
    std::string name;
    State state;    // the book on the other side of the step
    int otherRuns;  // how many runs the step's range holds on this side
    int viewRun;    // where the step happened
    int viewPage;
    std::size_t Bytes() const {
      return sizeof(Step) + name.capacity() + state.runs.capacity() * sizeof(State::Run);
    }
  };
  struct Pending {
    StepKind kind;
    State before;
  };

  State Capture(int first, int runs);
  static bool SameRuns(const State& a, const State& b);
  void Restore(const State& state, int currentRuns, int viewRun, int viewPage);
  // Steps from the start of the history: where the book is now.
  long long Position() const { return dropped_ + static_cast<long long>(undo_.size()); }
  bool Move(std::deque<Step>& from, std::deque<Step>& to, const char* done);
  std::string NameOf(StepKind kind, const State& before) const;
  void Push(Step step);
  void DropRedo();

  FieldBook& book_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  std::optional<Pending> pending_;
  int depth_ = 0;
  long long dropped_ = 0;               // steps let go at the bottom of the undo list
  std::optional<long long> saved_ = 0;  // where the book on disk is; none when it is nowhere in the history
  TextPool texts_;                      // the run texts of every state, each kept once
};

}  // namespace kemvot

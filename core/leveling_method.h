#pragma once
// The two leveling methods, each chosen once where the method is set: how
// many wires a sight has, how many station rows a page holds, what the
// prompt asks for, and which routines place and recalculate a reading.

#include <string>
#include <string_view>

namespace kemvot {

class FieldBook;

// The note of a station row nobody has written on.
inline constexpr std::string_view kFreshNote = "-notes-";

// The note and closure texts a placed reading gives the station row it
// opens; without them the row gets a fresh note and no closure.
struct RowTexts {
  std::string note;
  std::string closure;
};

// Where the prompt is shown: each place has its own wording.
enum class PromptStyle {
  kEntry,    // after a reading was typed
  kDeleted,  // after a reading was deleted
  kLoaded,   // after a data file was loaded
  kNewRun,   // when a new run waits for its bench mark
};

struct LevelingMethod {
  int code;  // the LevelMethod value: 1 three-wire, 0 single-wire
  int wiresPerSight;
  int rowsPerPage;
  int benchMarkWireState;  // an empty run waits for the backsight on its bench mark
  std::string (*prompt)(int wireState, PromptStyle style);
  bool (FieldBook::*place)(const std::string& text, const RowTexts* texts);
  void (FieldBook::*recalculate)(int& page, int& row);
};

const LevelingMethod& MethodFor(int levelMethod);

}  // namespace kemvot

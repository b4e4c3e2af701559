/*
 * Builds two constant method descriptions, three-wire and single-wire, each pairing its wire
 * count, rows per page and bench-mark wire state with a prompt function and the FieldBook member
 * routines that place and recalculate a reading. MethodFor picks one of them from the LevelMethod
 * value.
 */
#include "core/leveling_method.h"

#include "core/field_book.h"

namespace kemvot {

namespace {

// The prompt names the three-wire reading expected next (wire state 1..6).
std::string ThreeWire(int wireState, PromptStyle style) {
  if (style == PromptStyle::kNewRun) return "Back Sight Wire #1:";
  static const char* const kPrompts[] = {"Fore Sight Wire #1", "Fore Sight Wire #2", "Fore Sight Wire #3",
                                         "Back Sight Wire #1", "Back Sight Wire #2", "Back Sight Wire #3"};
  // State 1 asks for foresight wire #1 and state 4 for backsight wire #1. A state outside 1..6
  // gives an empty prompt.
  return wireState >= 1 && wireState <= 6 ? kPrompts[wireState - 1] : "";
}

std::string SingleWire(int wireState, PromptStyle style) {
  // With one wire, state 1 is the foresight and every other state is the backsight.
  std::string sight = wireState == 1 ? "Fore Sight Wire" : "Back Sight Wire";
  switch (style) {
    case PromptStyle::kEntry:
      return sight + ": ";
    case PromptStyle::kDeleted:
      return sight;
    case PromptStyle::kLoaded:
      return sight + ":";
    case PromptStyle::kNewRun:
      return "Back Sight Wire:";
  }
  // Reached only for a style outside the four enumerators.
  return sight;
}

// The fields are code, wires per sight, rows per page and bench-mark wire state. State 4 makes an
// empty three-wire run prompt for backsight wire #1.
const LevelingMethod kThreeWire{
    1, 3, 6, 4, ThreeWire, &FieldBook::ProcessThreadValue, &FieldBook::RecalculateThreeWire};
const LevelingMethod kSingleWire{
    0, 1, 12, 2, SingleWire, &FieldBook::ProcessThreadValue1Wire, &FieldBook::RecalculateSingleWire};

}  // namespace

// Any value other than 1, including out-of-range ones, gives single-wire.
const LevelingMethod& MethodFor(int levelMethod) { return levelMethod == 1 ? kThreeWire : kSingleWire; }

}  // namespace kemvot

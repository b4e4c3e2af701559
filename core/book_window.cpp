/*
 * Turns a Command into the spelling of its enumerator, as a string literal that the caller never
 * frees.
 */
#include "core/book_window.h"

namespace kemvot {

const char* CommandName(Command c) {
  switch (c) {
    case Command::editWire: return "editWire";
    case Command::btnOk: return "btnOk";
    case Command::lblThread: return "lblThread";
    case Command::sbSave: return "sbSave";
    case Command::sbAdjust: return "sbAdjust";
    case Command::AdjustMenuItem: return "AdjustMenuItem";
    case Command::Beginanotherlevelrun1: return "Beginanotherlevelrun1";
    case Command::SaveRun1: return "SaveRun1";
    case Command::SaveRunAs1: return "SaveRunAs1";
    case Command::EditMenu: return "EditMenu";
  }
  // Any value the switch names no case for gives "?".
  return "?";
}

}  // namespace kemvot

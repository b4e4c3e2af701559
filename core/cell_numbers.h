#pragma once
// The numbers of the cells read lately. A sight's formulas read the same
// few cells again and again; a text is read once while it stays the same.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/cell.h"
#include "core/number_text.h"

namespace kemvot {

class CellNumbers {
 public:
  // What `cell`'s text reads as, now known without reading it.
  void Remember(const TCustLabel* cell, long double value) {
    if (!cell) return;
    Entry& e = entries_[IndexOf(cell)];
    e.cell = cell;
    e.text = cell->text;
    e.value = value;
  }

  // What the cell's text reads as; an empty slot reads as the empty text
  // does. A remembered number counts only while the text is the one it was
  // remembered with, so a cell rewritten or made anew is read again.
  long double Of(const TCustLabel* cell) {
    if (!cell) return ValueOf(TextOf(cell));
    Entry& e = entries_[IndexOf(cell)];
    if (e.cell == cell && e.text == cell->text) return e.value;
    const long double value = ValueOf(cell->text);
    e.cell = cell;
    e.text = cell->text;
    e.value = value;
    return value;
  }

 private:
  struct Entry {
    const TCustLabel* cell = nullptr;
    std::string text;
    long double value = 0;
  };
  static constexpr std::size_t kEntries = 64;
  static std::size_t IndexOf(const TCustLabel* cell) {
    // Cells made one after another sit side by side: their addresses spread
    // over the entries as consecutive multiples of the cell's size.
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(cell) / sizeof(TCustLabel)) % kEntries;
  }
  std::array<Entry, kEntries> entries_{};
};

}  // namespace kemvot

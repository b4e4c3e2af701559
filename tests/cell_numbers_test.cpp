#include "core/cell_numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kemvot {
namespace {

std::unique_ptr<TCustLabel> Reading(const std::string& text) {
  return std::make_unique<TCustLabel>(0, 0, text, kReading);
}

// A remembered number stands only for the text it was remembered with: a
// reading corrected in place, or a new cell where an old one was, is read anew.
TEST(CellNumbers, ARememberedNumberCountsOnlyForItsText) {
  CellNumbers numbers;
  // The cell lives in one place, so a new cell is sure to take the old one's address.
  std::optional<TCustLabel> cell;
  cell.emplace(0, 0, "1.500", kReading);
  numbers.Remember(&*cell, ValueOf("1.500"));
  EXPECT_EQ(numbers.Of(&*cell), ValueOf("1.500"));

  cell->text = "1.250";
  EXPECT_EQ(numbers.Of(&*cell), ValueOf("1.250"));

  const TCustLabel* old = &*cell;
  cell.reset();
  cell.emplace(0, 0, "2.125", kReading);
  ASSERT_EQ(&*cell, old);
  EXPECT_EQ(numbers.Of(&*cell), ValueOf("2.125"));

  EXPECT_THROW(numbers.Of(nullptr), ConversionError);
  cell->text = "x";
  EXPECT_THROW(numbers.Of(&*cell), ConversionError);
}

// More cells than entries, read round and round: every answer is its own text's.
TEST(CellNumbers, ManyCellsEachReadAsTheirOwnText) {
  CellNumbers numbers;
  std::vector<std::unique_ptr<TCustLabel>> cells;
  for (int i = 0; i < 300; ++i) cells.push_back(Reading(std::to_string(i) + ".5"));
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 300; i += round + 1)
      ASSERT_EQ(numbers.Of(cells[static_cast<std::size_t>(i)].get()), ValueOf(std::to_string(i) + ".5")) << i;
}

}  // namespace
}  // namespace kemvot

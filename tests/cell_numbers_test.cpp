#include "core/cell_numbers.h"

#include <gtest/gtest.h>

#include <memory>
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
  auto cell = Reading("1.500");
  numbers.Remember(cell.get(), ValueOf("1.500"));
  EXPECT_EQ(numbers.Of(cell.get()), ValueOf("1.500"));

  cell->text = "1.250";
  EXPECT_EQ(numbers.Of(cell.get()), ValueOf("1.250"));

  // Freed cells are handed out again at the same address.
  TCustLabel* old = cell.get();
  cell.reset();
  auto next = Reading("2.125");
  ASSERT_EQ(next.get(), old);
  EXPECT_EQ(numbers.Of(next.get()), ValueOf("2.125"));

  EXPECT_THROW(numbers.Of(nullptr), ConversionError);
  next->text = "x";
  EXPECT_THROW(numbers.Of(next.get()), ConversionError);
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

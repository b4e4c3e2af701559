#include "core/cell.h"

#include <array>

namespace kemvot {

namespace {
constexpr std::array<CellLooks, 9> kLooks{{
    {kBlack, 2, true, true, "Arial", 58, false, false},    // header
    {kGrey, 0, false, false, nullptr, 58, true, false},    // reading
    {kBlue, 0, false, false, nullptr, 58, false, false},   // mean, H.I.
    {kBlue, 0, false, false, nullptr, 58, false, false},   // elevation
    {kBlue, 0, false, false, nullptr, 58, false, false},   // station
    {kGrey, 0, false, false, nullptr, 250, false, true},   // note
    {kRed, 0, false, false, nullptr, 80, false, false},    // error mark
    {kBlue, 0, false, false, nullptr, 58, false, false},   // adjusted elevation
    {kRed, -1, false, false, nullptr, 290, false, false},  // closure line
}};
}  // namespace

const CellLooks& LooksOf(std::int32_t kind) {
  if (kind < 0 || kind >= static_cast<std::int32_t>(kLooks.size())) return kLooks[kStation];
  return kLooks[static_cast<std::size_t>(kind)];
}

TCustLabel::TCustLabel(int top_, int left_, std::string text_, std::int32_t kind_)
    : text(std::move(text_)),
      kind(kind_),
      top(static_cast<std::int16_t>(top_)),
      left(static_cast<std::int16_t>(left_)) {}

TCustLabel::~TCustLabel() {
  // Unlink iteratively so a long sibling chain cannot exhaust the stack.
  while (firstOwned_) firstOwned_ = std::move(firstOwned_->nextSibling_);
}

void TCustLabel::Adopt(std::unique_ptr<TCustLabel> cell) {
  cell->nextSibling_ = std::move(firstOwned_);
  firstOwned_ = std::move(cell);
}

}  // namespace kemvot

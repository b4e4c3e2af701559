// The column headings of the page: made once, captioned for the method.
#include <array>

#include "core/field_book.h"

namespace kemvot {

namespace {
// The x positions of the eight heading columns, matched by index with the caption arrays below.
constexpr std::array<int, 8> kHeaderLefts{12, 77, 142, 207, 272, 338, 403, 472};
constexpr std::array<const char*, 8> kThreeWireHeaders{"+",    "mean", "H.I.",     "-",
                                                       "mean", "elev", "adj elev", "STA"};
constexpr std::array<const char*, 8> kSingleWireHeaders{"STA", "+", "H.I.", "-", "elev", "adj elev", "", ""};
}  // namespace

void FieldBook::AllocLabelHeaders() {
  // Repeated calls add no duplicate headings.
  if (!Headers.empty()) return;
  for (std::size_t i = 0; i < kHeaderLefts.size(); ++i)
    Headers.push_back(CreateCell(4, kHeaderLefts[i], kThreeWireHeaders[i], kHeader, nullptr));
}

void FieldBook::ModifyLabelHeaders() {
  const auto& captions = params_.LevelMethod == 1 ? kThreeWireHeaders : kSingleWireHeaders;
  // Only the texts change, so in single-wire mode the last two columns show blank headings.
  for (std::size_t i = 0; i < Headers.size(); ++i) Headers[i]->text = captions[i];
}

}  // namespace kemvot

#include "core/cell.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <new>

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

// 72 bytes: what a cell of a full book costs, with no heap header.
static_assert(sizeof(TCustLabel) <= 72);
static_assert(kLooks.size() == kClosure + 1, "a look for every kind LooksIndex gives");

// Freed slots are kept for the next cells of the same thread. Blocks are
// never given back, so a cell released on any thread leaves valid memory.
struct FreeSlot {
  FreeSlot* next;
};
struct Block {
  Block* previous;  // keeps every block reachable
};
constexpr std::size_t kSlotSize = sizeof(TCustLabel);  // a multiple of its alignment
constexpr std::size_t kBlockHeader =
    (sizeof(Block) + alignof(TCustLabel) - 1) / alignof(TCustLabel) * alignof(TCustLabel);
constexpr std::size_t kSlotsPerBlock = 4096;
std::atomic<Block*> lastBlock{nullptr};
thread_local FreeSlot* freeSlots = nullptr;
thread_local std::size_t freeCount = 0;
thread_local char* blockNext = nullptr;
thread_local char* blockEnd = nullptr;
}  // namespace

void* TCustLabel::operator new(std::size_t size) {
  if (size != sizeof(TCustLabel)) return ::operator new(size);
  if (FreeSlot* slot = freeSlots) {
    freeSlots = slot->next;
    --freeCount;
    return slot;
  }
  if (blockNext == blockEnd) {
    char* raw = static_cast<char*>(::operator new(kBlockHeader + kSlotSize * kSlotsPerBlock));
    auto* block = reinterpret_cast<Block*>(raw);
    block->previous = lastBlock.load(std::memory_order_relaxed);
    while (!lastBlock.compare_exchange_weak(block->previous, block)) {
    }
    blockNext = raw + kBlockHeader;
    blockEnd = blockNext + kSlotSize * kSlotsPerBlock;
  }
  void* slot = blockNext;
  blockNext += kSlotSize;
  return slot;
}

void TCustLabel::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size != sizeof(TCustLabel)) {
    ::operator delete(p);
    return;
  }
  auto* slot = static_cast<FreeSlot*>(p);
  slot->next = freeSlots;
  freeSlots = slot;
  ++freeCount;
}

std::size_t CellBytesFree() { return freeCount * kSlotSize + static_cast<std::size_t>(blockEnd - blockNext); }

const CellLooks& LooksOf(std::int32_t kind) { return kLooks[static_cast<std::size_t>(LooksIndex(kind))]; }

TCustLabel::TCustLabel(int top_, int left_, std::string text_, std::int32_t kind_)
    : text(std::move(text_)),
      top(static_cast<std::int16_t>(top_)),
      left(static_cast<std::int16_t>(left_)),
      kind(static_cast<std::int8_t>(kind_)) {}

TCustLabel::~TCustLabel() {
  // Unlink iteratively so a long sibling chain cannot exhaust the stack.
  while (firstOwned_) firstOwned_ = std::move(firstOwned_->nextSibling_);
}

void TCustLabel::Adopt(std::unique_ptr<TCustLabel> cell) {
  cell->nextSibling_ = std::move(firstOwned_);
  firstOwned_ = std::move(cell);
}

std::string EndingElevationOf(std::string_view footer) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = footer.find_first_not_of(kBlanks);
  const std::size_t gap = footer.find_first_of(kBlanks, first);
  const std::size_t second = footer.find_first_not_of(kBlanks, gap);
  if (first == std::string_view::npos || second == std::string_view::npos) return "0";
  const std::size_t end = footer.find_first_of(kBlanks, second);
  return std::string(footer.substr(second, end == std::string_view::npos ? end : end - second));
}

}  // namespace kemvot

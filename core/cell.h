#pragma once
// A display cell of the field book: the text shown is the value. Looks follow
// from the kind, so a cell stores only what varies between cells.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kemvot {

enum CellKind : std::int32_t {
  kHeader = 0,
  kReading = 1,
  kMean = 2,  // backsight or foresight mean, height of instrument
  kElevation = 3,
  kStation = 4,
  kNote = 5,
  kMark = 6,
  kAdjElevation = 7,
  kClosure = 8,
};

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGrey{128, 128, 128};

// A footer whose closure is larger than its allowable error stands out: its
// text, unchanged, on a fill of the error marks' colour.
struct Highlight {
  Rgb text, fill;
};
inline constexpr Highlight kExceededClosure{{255, 255, 255}, kRed};

struct CellLooks {
  Rgb colour;
  int fontSizeOffset;  // added to the display font size
  bool bold;
  bool italic;
  const char* fontName;  // nullptr: the display font
  int width;
  bool editOnClick;  // click selects, double click edits a reading
  bool editNoteOnDblClick;
};

// The kind whose looks a cell takes: an unknown kind looks like a station.
inline int LooksIndex(std::int32_t kind) { return kind >= kHeader && kind <= kClosure ? kind : kStation; }
const CellLooks& LooksOf(std::int32_t kind);

class TCustLabel {
 public:
  TCustLabel(int top, int left, std::string text, std::int32_t kind);
  ~TCustLabel();
  TCustLabel(const TCustLabel&) = delete;
  TCustLabel& operator=(const TCustLabel&) = delete;

  // A large book holds millions of cells: the fields are ordered to pack.
  std::string text;
  double value = 0;  // the number of the text the cell was made with (see CreateCell)
  std::int32_t tag = 0;
  std::int16_t top;
  std::int16_t left;
  std::int8_t kind;  // a CellKind
  bool visible = true;

  const CellLooks& Looks() const { return LooksOf(kind); }
  int Width() const { return Looks().width; }

  // Cells anchored to this one live and die with it.
  void Adopt(std::unique_ptr<TCustLabel> cell);
  template <class F>
  void ForEachOwned(F&& f) {
    for (TCustLabel* c = firstOwned_.get(); c; c = c->nextSibling_.get()) {
      f(*c);
      c->ForEachOwned(f);
    }
  }

  // Flat slot number of the slot that refers to this cell in its run, or -1.
  std::int32_t slotIndex = -1;

  // Cells are carved from large blocks, without a heap header each.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

 private:
  std::unique_ptr<TCustLabel> firstOwned_;
  std::unique_ptr<TCustLabel> nextSibling_;
};

// Bytes the cell blocks of this thread hold from the heap without a cell in
// them: heap use less these is what the cells alive take.
std::size_t CellBytesFree();

// Reading and writing through a slot reference that may be empty: an empty
// slot reads as the empty text and ignores writes.
inline const std::string& TextOf(const TCustLabel* c) {
  static const std::string kEmpty;
  return c ? c->text : kEmpty;
}
inline void SetText(TCustLabel* c, std::string text) {
  if (c) c->text = std::move(text);
}

// A footer ("Elev= ... Closure= ...") on a row's closure line ends its run.
// The writer, the reader and the book use this one test, so they always agree.
inline bool IsClosingText(std::string_view closure) {
  return closure.size() > 4 && closure.substr(0, 4) == "Elev";
}
// The footer of a run ended without an ending elevation (a held point, or a
// run the surveyor went on from without closing): it ends the run, yet
// states no closure.
inline constexpr std::string_view kUnadjustedFooter = "Elev= 0 Closure= 0 Allow Err= 0";

// Second word of a footer "Elev= 105.000 Closure= ...": the ending elevation
// the run was closed on; "0" when there is none.
std::string EndingElevationOf(std::string_view footer);

}  // namespace kemvot

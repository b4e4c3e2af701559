#pragma once
// The lines of a text file that may come from a Windows or a Unix machine.

#include <string_view>
#include <vector>

namespace kemvot {

// A line ends at LF; a CR right before it, or at the very end of the text,
// belongs to the line end. Nothing else is taken from a line, so the last
// line of a file without a line end keeps its last character.
class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}

  // The next line without its line end; false at the end of the text.
  bool Next(std::string_view& line);
  // 1-based number of the line Next returned last.
  int LineNumber() const { return lineNumber_; }
  // True when only blanks and line ends are left.
  bool RestIsBlank() const;

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int lineNumber_ = 0;
};

// The words of a line: runs of characters between blanks or tabs.
std::vector<std::string_view> SplitWords(std::string_view line);

}  // namespace kemvot

/*
 * Splits text into lines, and lines into blank-separated words, without copying; every view points
 * into the caller's text, which must outlive them.
 */
#include "io/text_lines.h"

namespace kemvot {

namespace {
bool IsSeparator(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool TextLines::Next(std::string_view& line) {
  // Once pos_ is past the last LF the walk ends, so text ending in a line end yields no trailing
  // empty line, and empty text yields no line at all.
  if (pos_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', pos_);
  std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
  if (end == std::string_view::npos) end = text_.size();
  line = text_.substr(pos_, end - pos_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos_ = next;
  ++lineNumber_;
  return true;
}

bool TextLines::RestIsBlank() const {
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    char c = text_[i];
    if (!IsSeparator(c) && c != '\r' && c != '\n') return false;
  }
  return true;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSeparator(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !IsSeparator(line[i])) ++i;
    // For example, "  a\tbc " gives "a" and "bc".
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace kemvot

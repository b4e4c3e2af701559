/*
 * Keeps a settings file as its lines, each with its own line end, so a write changes only the
 * entries written and leaves comments and spelling as they were. Lookups go through Find, which
 * matches names without regard to ASCII case and uses only the first section of a name. Writes are
 * checked with CanKeep, applied to a copy by Put, and kept in memory only once Save has replaced
 * the file.
 */
#include "io/ini_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/integer_text.h"
#include "io/replace_file.h"

namespace kemvot {

namespace fs = std::filesystem;

namespace {

// A CR around a name or a value is a line end left by an editor, never part of it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Parsed {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string_view name;   // section or key
  std::string_view value;  // of a key, quotes kept
};

// A byte order mark is skipped on any line, and text after the first ']' is ignored, so '[Run] ;x'
// names 'Run'; comments, lines without '=' and empty keys are kOther, which Find passes over.
Parsed Parse(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::string_view t = Trim(text);
  if (t.empty() || t.front() == ';' || t.front() == '#') return {};
  if (t.front() == '[') {
    auto close = t.find(']');
    if (close == std::string_view::npos) return {};
    return {Parsed::kSection, Trim(t.substr(1, close - 1)), {}};
  }
  auto eq = t.find('=');
  if (eq == std::string_view::npos) return {};
  std::string_view key = Trim(t.substr(0, eq));
  if (key.empty()) return {};
  return {Parsed::kKey, key, Trim(t.substr(eq + 1))};
}

// A value in matching quotes reads without them, as GetPrivateProfileString does.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool HasAny(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != s.npos; }

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) { Load(); }

void IniFile::Load() {
  std::error_code ec;
  // A missing file is no error: the object starts with no lines.
  if (!fs::exists(fs::status(path_, ec))) return;
  std::string all;
  if (!ReadFileContents(path_, all)) {
    unreadable_ = true;
    error_ = "Can't read the settings file " + path_;
    return;
  }
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t nl = all.find('\n', start);
    if (nl == std::string::npos) {
      // A last line cut after its CR still ends there, as it will once a line follows it.
      std::string text = all.substr(start);
      const bool cr = !text.empty() && text.back() == '\r';
      if (cr) text.pop_back();
      lines_.push_back({std::move(text), cr ? "\r" : ""});
      break;
    }
    // 'a=1\r\n' is kept as text 'a=1' with end '\r\n', so Save writes back the same bytes.
    bool crlf = nl > start && all[nl - 1] == '\r';
    std::size_t textEnd = crlf ? nl - 1 : nl;
    lines_.push_back({all.substr(start, textEnd - start), crlf ? "\r\n" : "\n"});
    start = nl + 1;
  }
}

IniFile::Found IniFile::Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Found f;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Parsed p = Parse(lines[i].text);
    if (p.kind == Parsed::kSection) {
      if (inSection) break;  // only the first section of that name counts
      if (SameName(p.name, section)) {
        inSection = true;
        // f.last moves to each key line of the section from its header on, so Put adds a new key
        // after the last key, before any trailing blank or comment lines.
        f.header = f.last = i;
      }
    } else if (inSection && p.kind == Parsed::kKey) {
      f.last = i;
      if (f.key == npos && SameName(p.name, key)) f.key = i;
    }
  }
  return f;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  Found f = Find(lines_, Trim(section), Trim(key));
  if (f.key == npos) return std::string(fallback);
  return std::string(Unquote(Parse(lines_[f.key].text).value));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  int v = 0;
  return TryIntegerOf(ReadString(section, key, ""), v) ? v : fallback;
}

// Added lines follow the first CRLF or LF the file uses; a file with neither gets the platform
// default.
std::string IniFile::LineEnd() const {
  for (const Line& l : lines_)
    if (!l.end.empty() && l.end != "\r") return l.end;  // a lone CR is no line end to follow
#ifdef _WIN32
  return "\r\n";
#else
  return "\n";
#endif
}

// Refuses what would read back differently: ']' ends a section name early, '=' splits a key, a key
// opening with '[', ';' or '#' reads as a section or comment, and a CR or LF breaks the line.
bool IniFile::CanKeep(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || HasAny(section, "]\r\n") || key.empty() || HasAny(key, "=\r\n") ||
      key.front() == '[' || key.front() == ';' || key.front() == '#' || HasAny(value, "\r\n")) {
    error_ = "Can't write [" + std::string(section) + "] " + std::string(key) + " to the settings file " +
             path_ + " - the name or value can't be kept in it";
    return false;
  }
  return true;
}

void IniFile::Put(std::vector<Line>& lines, std::string_view section, std::string_view key,
                  std::string_view value, const std::string& eol) {
  Found f = Find(lines, section, key);
  if (f.key != npos) {
    // Keep the key as the file spells it; only its value changes.
    std::string spelled(Parse(lines[f.key].text).name);
    // Spacing around '=' is not kept: 'Width = 5' becomes 'Width=6'.
    lines[f.key].text = spelled + "=" + std::string(value);
    return;
  }
  std::vector<Line> added;
  std::size_t after = f.last;
  // A new section is added at the end of the file, or at its start when the file has no lines.
  if (f.header == npos) {
    added.push_back({"[" + std::string(section) + "]", eol});
    after = lines.empty() ? npos : lines.size() - 1;
  }
  added.push_back({std::string(key) + "=" + std::string(value), eol});
  // The line the new ones follow gets an end first, else 'a=1' with no end and an added 'b=2'
  // would run together as 'a=1b=2'.
  if (after != npos && (lines[after].end.empty() || lines[after].end == "\r")) lines[after].end = eol;
  lines.insert(after == npos ? lines.begin() : lines.begin() + static_cast<std::ptrdiff_t>(after) + 1,
               added.begin(), added.end());
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  return WriteStrings({{section, key, value}});
}

bool IniFile::WriteStrings(const std::vector<IniEntry>& entries) {
  // Every entry is checked before any is applied, so one bad entry leaves both file and memory
  // unchanged.
  for (const IniEntry& e : entries)
    if (!CanKeep(Trim(e.section), Trim(e.key), Trim(e.value))) return false;
  // A file that exists but could not be read is not overwritten, which would lose what it holds.
  if (unreadable_) {
    error_ = "Can't write the settings file " + path_ + " - it could not be read";
    return false;
  }
  const std::string eol = LineEnd();
  std::vector<Line> lines = lines_;
  for (const IniEntry& e : entries) Put(lines, Trim(e.section), Trim(e.key), Trim(e.value), eol);
  if (!Save(lines)) return false;
  lines_ = std::move(lines);
  error_.clear();
  return true;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::Save(const std::vector<Line>& lines) {
  std::string bytes;
  for (const Line& l : lines) bytes += l.text + l.end;
  if (ReplaceFileContents(path_, bytes)) return true;
  error_ = "Can't write the settings file " + path_;
  return false;
}

}  // namespace kemvot

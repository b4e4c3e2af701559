#pragma once
// A settings file of [sections] and key=value lines, looked up the way Windows
// programs do: names match without regard to case, keys are taken exactly as
// written between the blanks. A write changes one line and keeps every other
// byte of the file, so hand-made comments and foreign sections survive.

#include <string>
#include <string_view>
#include <vector>

namespace kemvot {

// One key to write; the texts are looked at only during the write.
struct IniEntry {
  std::string_view section, key, value;
};

class IniFile {
 public:
  // Reads the file now; a missing file reads as an empty one.
  explicit IniFile(std::string path);

  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // A value that is not a whole number in the range of int reads as `fallback`.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

  // Each write replaces the whole file at once (a temporary file renamed over
  // it); false when it could not, the file then being as it was (see Error()).
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, int value);
  // Several keys in one replacement of the file: all of them or, when one
  // can't be kept, none.
  bool WriteStrings(const std::vector<IniEntry>& entries);

  const std::string& Path() const { return path_; }
  // Why the file could not be read or the last write failed; empty when all went well.
  const std::string& Error() const { return error_; }

 private:
  struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n"; for a last line "\r" or "" when it has none
  };
  struct Found {
    std::size_t header = npos;  // the section's header line
    std::size_t last = npos;    // its last key line, or the header
    std::size_t key = npos;     // the key's line
  };
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  void Load();
  static Found Find(const std::vector<Line>& lines, std::string_view section, std::string_view key);
  bool CanKeep(std::string_view section, std::string_view key, std::string_view value);
  static void Put(std::vector<Line>& lines, std::string_view section, std::string_view key,
                  std::string_view value, const std::string& eol);
  bool Save(const std::vector<Line>& lines);
  std::string LineEnd() const;

  std::string path_;
  std::vector<Line> lines_;
  bool unreadable_ = false;  // never overwrite a file that could not be read
  std::string error_;
};

}  // namespace kemvot

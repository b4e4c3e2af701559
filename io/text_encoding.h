#pragma once
// Text from files made on any machine, taken as UTF-8.

#include <string>
#include <string_view>

namespace kemvot {

// The text of a file as UTF-8: a leading byte-order mark is dropped, and
// bytes that are not UTF-8 are taken as Windows-1252, the usual encoding of
// text files written on Windows, so accented notes keep their letters.
std::string TextAsUtf8(std::string_view bytes);
// The same without a copy when the bytes are UTF-8 already: the view points
// into `bytes`, or into `converted` when they had to be converted.
std::string_view TextAsUtf8(std::string_view bytes, std::string& converted);

bool IsValidUtf8(std::string_view text);

// The text itself when it is valid UTF-8; otherwise each byte that does not
// start a valid sequence becomes U+FFFD, so a text cut inside a character
// still makes valid output.
std::string ValidUtf8(std::string_view text);

}  // namespace kemvot

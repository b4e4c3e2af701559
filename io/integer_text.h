#pragma once
// Whole numbers typed or stored as text.

#include <string>
#include <string_view>

namespace kemvot {

// Optional blanks and sign around decimal digits, within the range of int.
bool TryIntegerOf(std::string_view text, int& out);
// The message a text that is not a whole number is refused with.
std::string NotAnIntegerMessage(std::string_view text);

}  // namespace kemvot

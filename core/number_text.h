#pragma once
// Numbers as the field book shows them: every value lives as text, so reading
// a text and writing a number must be exact to the digits shown.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kemvot {

// A text that should have been a number; what() is the message shown to the user.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text);
};

// The number a person typed: optional sign, digits with at most one ".", an
// optional exponent, blanks around it, within single precision's range.
// Anything else throws ConversionError.
long double ValueOf(std::string_view text);
bool TryValueOf(std::string_view text, long double& out);

// "####0.0" .. "####0.00000" for 1..5 decimals; "####0.000" for any other count.
std::string NumberFormatFor(int decimals);
// Decimals a "####0.000"-style pattern writes.
int DecimalsOf(std::string_view format);

// v written with a "####0.000"-style pattern, rounded half away from zero on
// the decimal value (binary noise below 15 significant digits is ignored).
std::string FormatValue(long double v, std::string_view format);
std::string FormatFixed(long double v, int decimals);
// The same, with the number ValueOf reads back from the text when it is
// known without reading it.
std::string FormatFixed(long double v, int decimals, std::optional<long double>& shown);
// The same through a full decimal expansion; FormatFixed must agree with it.
std::string FormatFixedReference(long double v, int decimals);

// The decimal number a float was typed as (0.007f is 0.007, not 0.00699999...).
long double DecimalOf(float f);

// quantity > limit on the decimal values: quantity is first rounded to
// `decimals` places so that arithmetic noise cannot push a value sitting
// exactly on a tolerance over it.
bool Exceeds(long double quantity, long double limit, int decimals);
// The same through the text FormatFixed writes; Exceeds must agree with it.
bool ExceedsReference(long double quantity, long double limit, int decimals);

// True when `text` is already what FormatFixed writes for its number with
// `decimals` places (1..5), so that formatting it again changes nothing.
bool IsFormattedText(std::string_view text, int decimals);

}  // namespace kemvot

#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kemvot {

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid floating point value") {}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar and returns the number part without blanks or a '+'.
bool NumberBody(std::string_view text, std::string& body) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  std::string_view s = text.substr(b, e - b);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) {
    ++i;
    ++digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  std::string_view unsignedPart = s.substr((s[0] == '+' || s[0] == '-') ? 1 : 0);
  body.assign(negative ? "-" : "");
  body.append(unsignedPart);
  return true;
}

}  // namespace

bool TryValueOf(std::string_view text, long double& out) {
  std::string body;
  if (!NumberBody(text, body)) return false;
  long double v = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

long double ValueOf(std::string_view text) {
  long double v = 0;
  if (!TryValueOf(text, v)) throw ConversionError(text);
  return v;
}

std::string NumberFormatFor(int decimals) {
  if (decimals < 1 || decimals > 5) decimals = 3;
  return "####0." + std::string(static_cast<std::size_t>(decimals), '0');
}

int DecimalsOf(std::string_view format) {
  auto dot = format.find('.');
  if (dot == std::string_view::npos) return 0;
  int n = 0;
  for (std::size_t i = dot + 1; i < format.size() && format[i] == '0'; ++i) ++n;
  return n;
}

std::string FormatFixed(long double v, int decimals) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  constexpr int kSignificant = 15;
  // Fifteen significant digits first: that is what the value "prints as",
  // and it drops the binary noise that would otherwise decide a tie.
  char buf[64];
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, kSignificant - 1);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  std::string digits;
  std::size_t epos = sci.find('e');
  for (std::size_t i = 0; i < epos; ++i)
    if (IsDigit(sci[i])) digits.push_back(sci[i]);
  int exponent = std::atoi(std::string(sci.substr(epos + 1)).c_str());
  // digits d1 d2 ... stand for 0.d1d2... * 10^(exponent + 1).
  int intDigits = exponent + 1;
  int keep = intDigits + decimals;
  if (keep < 0) {
    digits.clear();
    intDigits = 0;
  } else if (keep < static_cast<int>(digits.size())) {
    bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    for (int i = keep - 1; up && i >= 0; --i) {
      char& d = digits[static_cast<std::size_t>(i)];
      if (d == '9') {
        d = '0';
      } else {
        ++d;
        up = false;
      }
    }
    if (up) {
      digits.insert(digits.begin(), '1');
      ++intDigits;
    }
  }
  // Lay the digits out as an integer part and `decimals` places.
  std::string intPart, fracPart;
  for (int i = 0; i < intDigits; ++i) {
    intPart.push_back(i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0');
  }
  for (int i = 0; i < decimals; ++i) {
    int idx = intDigits + i;
    fracPart.push_back(
        idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(idx)] : '0');
  }
  std::size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
  bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
  std::string out = (v < 0 && !zero) ? "-" : "";
  out += intPart;
  if (decimals > 0) out += "." + fracPart;
  return out;
}

std::string FormatValue(long double v, std::string_view format) { return FormatFixed(v, DecimalsOf(format)); }

long double DecimalOf(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  long double v = 0;
  std::from_chars(buf, res.ptr, v);
  return v;
}

bool Exceeds(long double quantity, long double limit, int decimals) {
  long double snapped = 0;
  if (!TryValueOf(FormatFixed(quantity, decimals), snapped)) snapped = quantity;
  return snapped > limit;
}

}  // namespace kemvot

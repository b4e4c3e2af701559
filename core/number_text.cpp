#include "core/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

namespace kemvot {

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid floating point value") {}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr int kExactPowers = 28;  // 10^0 .. 10^27 are exact in a long double
struct Powers {
  long double p[kExactPowers];
  constexpr Powers() : p{} {
    long double v = 1;
    for (int i = 0; i < kExactPowers; ++i, v *= 10) p[i] = v;
  }
};
constexpr Powers kPow10;

// One pass over the text: checks the grammar, and gathers the digits while
// they fit in 64 bits so that the common reading needs one exact division.
struct Scanned {
  bool ok = false;
  bool negative = false;
  std::uint64_t mantissa = 0;
  int mantissaDigits = 0;  // significant digits gathered
  bool exact = true;       // false: too many digits or a large exponent
  int scale = 0;           // value = mantissa * 10^-scale
  std::string_view body;   // the number without blanks
};

Scanned Scan(std::string_view text) {
  Scanned r;
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const std::string_view s = text.substr(b, e - b);
  r.body = s;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) r.negative = s[i++] == '-';
  int digits = 0;
  auto take = [&r](char c, bool fraction) {
    if (r.mantissaDigits == 0 && c == '0') {
      if (fraction) ++r.scale;
      return;
    }
    if (r.mantissaDigits < 19) {
      r.mantissa = r.mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      ++r.mantissaDigits;
      if (fraction) ++r.scale;
    } else {
      r.exact = false;
    }
  };
  while (i < s.size() && IsDigit(s[i])) take(s[i++], false), ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) take(s[i++], true), ++digits;
  }
  if (digits == 0) return r;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExp = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExp = s[i++] == '-';
    int expDigits = 0;
    long exponent = 0;
    while (i < s.size() && IsDigit(s[i])) {
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return r;
    long scale = r.scale + (negativeExp ? exponent : -exponent);
    if (scale < -(kExactPowers - 1) || scale > kExactPowers - 1) {
      r.exact = false;
    } else {
      r.scale = static_cast<int>(scale);
    }
  }
  if (i != s.size()) return r;
  if (r.scale > kExactPowers - 1) r.exact = false;
  r.ok = true;
  return r;
}

}  // namespace

namespace {
// The usual reading, a few digits with or without a point and no exponent,
// read in one tight pass: the same digits and scale Scan would gather.
// False when the text is anything else, for Scan to decide.
bool TryPlainDecimal(std::string_view text, long double& out) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && IsBlank(*p)) ++p;
  while (end > p && IsBlank(end[-1])) --end;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  std::uint64_t m = 0;
  int digits = 0, scale = 0;
  bool point = false;
  for (; p < end; ++p) {
    const char c = *p;
    if (IsDigit(c)) {
      m = m * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
      scale += point;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (digits == 0 || digits > 19) return false;
  // Both operands are exact, so the one rounding is the correct one; below
  // 10^19 the number is far inside single precision's range.
  long double v = static_cast<long double>(m);
  if (scale > 0) v /= kPow10.p[scale];
  out = negative ? -v : v;
  return true;
}
}  // namespace

bool TryValueOf(std::string_view text, long double& out) {
  if (TryPlainDecimal(text, out)) return true;
  const Scanned n = Scan(text);
  if (!n.ok) return false;
  long double v = 0;
  if (n.exact) {
    // Both operands are exact, so the one rounding is the correct one.
    const long double m = static_cast<long double>(n.mantissa);
    v = n.scale >= 0 ? m / kPow10.p[n.scale] : m * kPow10.p[-n.scale];
    if (n.negative) v = -v;
  } else {
    std::string body(n.body.substr(n.body[0] == '+' ? 1 : 0));
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    if (ec != std::errc() || end != body.data() + body.size()) return false;
  }
  // Readings and tolerances live in single precision: a number beyond it
  // would turn into an infinity somewhere down the line.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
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

namespace {
// The digits of an integer laid out with `decimals` places.
std::string WithDecimals(std::uint64_t q, int decimals, bool negative) {
  char digits[24];
  const int n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, q).ptr - digits);
  const int intDigits = n > decimals ? n - decimals : 1;
  char out[48];
  char* o = out;
  if (negative && q != 0) *o++ = '-';
  for (int i = n - decimals - intDigits; i < n; ++i) {
    if (i == n - decimals) *o++ = '.';
    *o++ = i < 0 ? '0' : digits[i];
  }
  return std::string(out, o);
}

// |v| in units of the last of `decimals` places, rounded the way FormatFixed
// rounds; false where that needs the full decimal expansion.
bool RoundedUnits(long double v, int decimals, std::uint64_t& q) {
  const long double a = std::fabs(v);
  // Below 10^-6 even its fifteen digits leave nothing at five places.
  if ((a == 0 && decimals >= 0) || (decimals >= 0 && decimals <= 5 && a < 1e-6L)) {
    q = 0;
    return true;
  }
  if (!(decimals >= 0 && decimals <= 5 && a >= 1e-5L && a < 1e12L)) return false;
  // The value scaled to its fifteen significant digits, then rounded half
  // away from zero at `decimals`.
  // The nearest long doubles to 10^-4 .. 10^11 (so a typed 0.001 is its own decade).
  static constexpr long double kDecades[] = {1e-4L, 1e-3L, 1e-2L, 1e-1L, 1e0L, 1e1L, 1e2L,  1e3L,
                                             1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L, 1e10L, 1e11L};
  // 10^e <= a < 10^(e+1)
  const int e =
      static_cast<int>(std::upper_bound(std::begin(kDecades), std::end(kDecades), a) - kDecades) - 5;
  const int places = 14 - e;
  const long double scaled = a * kPow10.p[places];
  // Nearest integer, ties to even, without the library call: below 10^15 the
  // fraction left by truncation is exact.
  auto y = static_cast<std::uint64_t>(scaled);
  const long double fraction = scaled - static_cast<long double>(y);
  if (fraction > 0.5L || (fraction == 0.5L && (y & 1) != 0)) ++y;
  if (places >= decimals) {
    const auto unit = static_cast<std::uint64_t>(kPow10.p[places - decimals]);
    q = y / unit;
    if (places > decimals && y % unit >= unit / 2) ++q;
  } else {
    q = y * static_cast<std::uint64_t>(kPow10.p[decimals - places]);
  }
  return true;
}
}  // namespace

std::string FormatFixed(long double v, int decimals) {
  std::uint64_t q = 0;
  if (RoundedUnits(v, decimals, q)) return WithDecimals(q, decimals, v < 0);
  return FormatFixedReference(v, decimals);
}

std::string FormatFixed(long double v, int decimals, std::optional<long double>& shown) {
  std::uint64_t q = 0;
  if (!RoundedUnits(v, decimals, q)) {
    shown.reset();
    return FormatFixedReference(v, decimals);
  }
  // What reading the text gives: its digits over 10^decimals, as TryValueOf divides them.
  const long double units = static_cast<long double>(q) / kPow10.p[decimals];
  shown = v < 0 && q != 0 ? -units : units;
  return WithDecimals(q, decimals, v < 0);
}

std::string FormatFixedReference(long double v, int decimals) {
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
  // Tolerances are asked for on every sight, several in turn, and change rarely.
  struct Entry {
    std::uint32_t bits;
    long double decimal;
  };
  constexpr int kEntries = 8;
  thread_local Entry cache[kEntries] = {};
  thread_local int filled = 0, next = 0;
  const auto bits = std::bit_cast<std::uint32_t>(f);
  for (int i = 0; i < filled; ++i)
    if (cache[i].bits == bits) return cache[i].decimal;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  // The shortest digits are few, so TryValueOf reads them with one exact
  // division: the same correctly rounded number as the library's reading.
  long double v = 0;
  if (!TryValueOf(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), v))
    std::from_chars(buf, res.ptr, v);
  cache[next] = {bits, v};
  next = (next + 1) % kEntries;
  if (filled < kEntries) ++filled;
  return v;
}

bool Exceeds(long double quantity, long double limit, int decimals) {
  // Rounding moves a value by at most half a unit of its last place (and by
  // noise far below it), so a value well clear of the limit is decided as it stands.
  if (decimals >= 0 && decimals <= 5) {
    const long double margin = 1 / kPow10.p[decimals] + std::fabs(quantity) * 1e-13L;
    if (quantity + margin < limit) return false;
    if (quantity - margin > limit) return true;
  }
  // The value FormatFixed writes, read back: its units over 10^decimals, as
  // reading the text divides them.
  std::uint64_t q = 0;
  if (!RoundedUnits(quantity, decimals, q)) return ExceedsReference(quantity, limit, decimals);
  const long double units = static_cast<long double>(q) / kPow10.p[decimals];
  return (quantity < 0 && q != 0 ? -units : units) > limit;
}

bool ExceedsReference(long double quantity, long double limit, int decimals) {
  long double snapped = 0;
  if (!TryValueOf(FormatFixed(quantity, decimals), snapped)) snapped = quantity;
  return snapped > limit;
}

bool IsFormattedText(std::string_view text, int decimals) {
  if (decimals < 1 || decimals > 5) return false;
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() < sign + 2 + static_cast<std::size_t>(decimals)) return false;
  const std::size_t dot = text.size() - 1 - static_cast<std::size_t>(decimals);
  if (text[dot] != '.' || dot == sign) return false;
  if (dot - sign > 1 && text[sign] == '0') return false;  // a leading zero
  if (text.size() - sign - 1 > 15) return false;          // more digits than the formatting keeps
  bool nonZero = false;
  for (std::size_t k = sign; k < text.size(); ++k) {
    if (k == dot) continue;
    if (!IsDigit(text[k])) return false;
    nonZero = nonZero || text[k] != '0';
  }
  return nonZero || sign == 0;  // "-0.000" is written "0.000"
}

}  // namespace kemvot

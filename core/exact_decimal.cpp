/*
 * Holds a decimal exactly as an int64 count of units and a scale, the value being units divided by
 * ten to the scale, so 12.5 is 125 at scale 1. Of parses text, the operators and Abs build new
 * values, and Exceeds, SameValue and Text read them. An overflow or an unusable operand yields an
 * unusable value instead of throwing.
 */
#include "core/exact_decimal.h"

#include "core/number_text.h"

namespace kemvot {

namespace {
// At most 18 digits after the point, which an int64 of units can still hold.
constexpr int kMaxScale = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// On overflow it returns false with units part-scaled, and callers drop the value.
bool Scale10(std::int64_t& units, int times) {
  for (int i = 0; i < times; ++i)
    if (__builtin_mul_overflow(units, 10, &units)) return false;
  return true;
}
}  // namespace

ExactDecimal ExactDecimal::Unusable() {
  ExactDecimal d;
  d.usable_ = false;
  return d;
}

ExactDecimal ExactDecimal::Of(std::string_view text) {
  // The program's own reading of a number decides what is one; this only
  // keeps its digits.
  long double ignored = 0;
  if (!TryValueOf(text, ignored)) return Unusable();
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  std::int64_t units = 0;
  int scale = 0;
  bool fraction = false;
  // Digits on both sides of the point go into units, and those after it into scale: "12.50"
  // becomes 1250 at scale 2.
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      fraction = true;
    } else if (IsDigit(c)) {
      if (!Scale10(units, 1) || __builtin_add_overflow(units, c - '0', &units)) return Unusable();
      if (fraction) ++scale;
    } else {
      break;
    }
  }
  // The exponent moves the point: "2.5e-3" is 25 at scale 4, and "1.5e2" reaches scale -1 and
  // becomes 150 at scale 0 below.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExp = false;
    if (text[i] == '+' || text[i] == '-') negativeExp = text[i++] == '-';
    int exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      exponent = exponent * 10 + (text[i] - '0');
      // Exponents beyond 36 give an unusable value before the int can overflow.
      if (exponent > 2 * kMaxScale) return Unusable();
    }
    scale += negativeExp ? exponent : -exponent;
  }
  if (scale < 0) {
    if (!Scale10(units, -scale)) return Unusable();
    scale = 0;
  }
  // Trailing zeros say nothing of the value; dropping them keeps products small.
  while (scale > 0 && units % 10 == 0) units /= 10, --scale;
  if (scale > kMaxScale) return Unusable();
  return {negative ? -units : units, scale};
}

// Raises the smaller scale to the larger: 0.5 and 0.25 become 50 and 25 at scale 2.
bool ExactDecimal::Align(ExactDecimal& a, ExactDecimal& b) {
  if (a.scale_ < b.scale_) {
    if (!Scale10(a.units_, b.scale_ - a.scale_)) return false;
    a.scale_ = b.scale_;
  } else if (b.scale_ < a.scale_) {
    if (!Scale10(b.units_, a.scale_ - b.scale_)) return false;
    b.scale_ = a.scale_;
  }
  return true;
}

ExactDecimal operator+(ExactDecimal a, ExactDecimal b) {
  if (!a.usable_ || !b.usable_ || !ExactDecimal::Align(a, b)) return ExactDecimal::Unusable();
  std::int64_t sum;
  if (__builtin_add_overflow(a.units_, b.units_, &sum)) return ExactDecimal::Unusable();
  return {sum, a.scale_};
}

ExactDecimal operator-(ExactDecimal a, ExactDecimal b) {
  if (!a.usable_ || !b.usable_ || !ExactDecimal::Align(a, b)) return ExactDecimal::Unusable();
  std::int64_t difference;
  if (__builtin_sub_overflow(a.units_, b.units_, &difference)) return ExactDecimal::Unusable();
  return {difference, a.scale_};
}

// Scales add without trimming: 1.5 * 0.2 is 30 at scale 2, that is 0.30.
ExactDecimal operator*(ExactDecimal a, ExactDecimal b) {
  if (!a.usable_ || !b.usable_ || a.scale_ + b.scale_ > kMaxScale) return ExactDecimal::Unusable();
  std::int64_t product;
  if (__builtin_mul_overflow(a.units_, b.units_, &product)) return ExactDecimal::Unusable();
  return {product, a.scale_ + b.scale_};
}

ExactDecimal ExactDecimal::Abs() const {
  if (!usable_ || units_ >= 0) return *this;
  if (units_ == INT64_MIN) return Unusable();
  return {-units_, scale_};
}

bool ExactDecimal::SameValue(ExactDecimal b) const {
  ExactDecimal a = *this;
  return a.usable_ && b.usable_ && Align(a, b) && a.units_ == b.units_;
}

bool ExactDecimal::Exceeds(ExactDecimal b) const {
  ExactDecimal a = *this;
  return a.usable_ && b.usable_ && Align(a, b) && a.units_ > b.units_;
}

// Pads to at least `decimals` places and never rounds extra places off: 125 at scale 1 with 3
// decimals gives "12.500".
std::string ExactDecimal::Text(int decimals) const {
  if (!usable_) return "";
  ExactDecimal d = *this;
  if (d.scale_ < decimals && !Scale10(d.units_, decimals - d.scale_)) return "";
  if (d.scale_ < decimals) d.scale_ = decimals;
  const bool negative = d.units_ < 0;
  std::string digits = std::to_string(d.units_);
  if (negative) digits.erase(0, 1);
  const auto places = static_cast<std::size_t>(d.scale_);
  // Leading zeros leave one digit before the point, and with the sign already removed they go
  // after it: -5 at scale 2 gives "-0.05".
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string out = negative ? "-" : "";
  out.append(digits, 0, digits.size() - places);
  if (places > 0) out.append(".").append(digits, digits.size() - places);
  return out;
}

}  // namespace kemvot

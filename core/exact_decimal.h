#pragma once
// Numbers added exactly as the book shows them: whole units of the last
// decimal, so a sum of cells never picks up binary noise and a check that
// fails points at a cell, not at the arithmetic.

#include <cstdint>
#include <string>
#include <string_view>

namespace kemvot {

class ExactDecimal {
 public:
  ExactDecimal() = default;  // zero
  // The text of a cell read digit for digit; not usable when it is no number
  // or has more digits than fit.
  static ExactDecimal Of(std::string_view text);
  static ExactDecimal Unusable();

  bool Usable() const { return usable_; }
  std::int64_t Units() const { return units_; }
  int Scale() const { return scale_; }  // value = Units() · 10^-Scale()

  // An unusable operand, or a result too large to hold, gives an unusable result.
  friend ExactDecimal operator+(ExactDecimal a, ExactDecimal b);
  friend ExactDecimal operator-(ExactDecimal a, ExactDecimal b);
  friend ExactDecimal operator*(ExactDecimal a, ExactDecimal b);
  ExactDecimal& operator+=(ExactDecimal b) { return *this = *this + b; }
  ExactDecimal Abs() const;
  // Equal values, whatever their decimals (1.50 equals 1.5); never for an unusable one.
  bool SameValue(ExactDecimal b) const;
  // Greater in value; never for an unusable one.
  bool Exceeds(ExactDecimal b) const;
  // Written with at least `decimals` places, more when the value has them;
  // the empty text when unusable.
  std::string Text(int decimals) const;

 private:
  ExactDecimal(std::int64_t units, int scale) : units_(units), scale_(scale) {}
  // Both at the larger scale; false when that does not fit.
  static bool Align(ExactDecimal& a, ExactDecimal& b);

  std::int64_t units_ = 0;
  int scale_ = 0;
  bool usable_ = true;
};

}  // namespace kemvot

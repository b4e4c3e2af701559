/*
 * Checks the decimal text layer. ValueOf turns typed text into a long double or throws
 * ConversionError. FormatValue and FormatFixed round the decimal value half away from zero.
 * Exceeds decides a tolerance at a given count of decimals, and DecimalOf recovers the decimal a
 * float was typed as. Parameterized tables pin single cases, while seeded random loops compare the
 * quick paths with FormatFixedReference, ExceedsReference and the library's from_chars and
 * to_chars.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kemvot {
namespace {

struct ParseCase {
  const char* text;
  bool ok;
  long double value;
};

class ValueOfTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ValueOfTest, AcceptsWhatAPersonTypesAsANumber) {
  const ParseCase& c = GetParam();
  // Accepted text must equal the compiler's own long double literal exactly; rejected text must
  // throw with a message that quotes it.
  if (c.ok) {
    EXPECT_EQ(ValueOf(c.text), c.value) << c.text;
  } else {
    try {
      ValueOf(c.text);
      FAIL() << "accepted '" << c.text << "'";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(c.text) + "' is not a valid floating point value");
    }
  }
}

// Leading and trailing spaces or tabs are allowed; inner spaces, commas, hex, inf, nan, a lone
// sign or point, a doubled sign and an exponent too large to hold are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueOfTest,
    ::testing::Values(ParseCase{"4.870", true, 4.870L}, ParseCase{"  -2.5 ", true, -2.5L},
                      ParseCase{"+7", true, 7.0L}, ParseCase{".5", true, 0.5L}, ParseCase{"5.", true, 5.0L},
                      ParseCase{"1.5e2", true, 150.0L}, ParseCase{"2E-3", true, 0.002L},
                      ParseCase{"", false, 0}, ParseCase{"   ", false, 0}, ParseCase{"abc", false, 0},
                      ParseCase{"1,5", false, 0}, ParseCase{"1.2.3", false, 0}, ParseCase{"1e", false, 0},
                      ParseCase{".", false, 0}, ParseCase{"-", false, 0}, ParseCase{"5 0", false, 0},
                      ParseCase{"inf", false, 0}, ParseCase{"nan", false, 0}, ParseCase{"0x10", false, 0},
                      ParseCase{"1e99999", false, 0}, ParseCase{"12a", false, 0}, ParseCase{"--1", false, 0},
                      ParseCase{"000.0050", true, 0.005L}, ParseCase{"\t3.25\t", true, 3.25L},
                      ParseCase{"-0.000", true, -0.0L},
                      ParseCase{"9999999999999999999", true, 9999999999999999999.0L},
                      ParseCase{"99999999999999999999.5", true, 99999999999999999999.5L},
                      ParseCase{"0.1234567890123456789012", true, 0.1234567890123456789012L},
                      ParseCase{"1.-5", false, 0}, ParseCase{"+-1", false, 0}, ParseCase{"1 .5", false, 0}));

struct FormatCase {
  long double value;
  int decimals;
  const char* text;
};

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueTest, RoundsTheDecimalValueHalfAwayFromZero) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatValue(c.value, NumberFormatFor(c.decimals)), c.text) << static_cast<double>(c.value);
}

// Edges: -0.0004 shows as 0.000 with no sign, 9.9995 carries to 10.000, 0.25 at one place goes up
// to 0.3, and (1/3)·15 lands on 5.000.
INSTANTIATE_TEST_SUITE_P(Values, FormatValueTest,
                         ::testing::Values(FormatCase{2.0005L, 3, "2.001"}, FormatCase{-2.0005L, 3, "-2.001"},
                                           // 2.0005 as a double is 2.000499999999999989...: still a tie.
                                           FormatCase{static_cast<long double>(2.0005), 3, "2.001"},
                                           FormatCase{static_cast<long double>(-2.0005), 3, "-2.001"},
                                           FormatCase{static_cast<long double>(1.0049999999), 2, "1.00"},
                                           FormatCase{-0.0001L, 3, "0.000"}, FormatCase{-0.0004L, 3, "0.000"},
                                           FormatCase{0.0L, 3, "0.000"}, FormatCase{0.0005L, 3, "0.001"},
                                           FormatCase{0.00049L, 3, "0.000"}, FormatCase{9.9995L, 3, "10.000"},
                                           FormatCase{-999.95L, 1, "-1000.0"},
                                           FormatCase{1234567.891L, 3, "1234567.891"},
                                           FormatCase{5.0L, 1, "5.0"}, FormatCase{5.123456L, 5, "5.12346"},
                                           FormatCase{100.0L, 4, "100.0000"}, FormatCase{0.25L, 1, "0.3"},
                                           FormatCase{(1.0L / 3.0L) * 15.0L, 3, "5.000"}));

TEST(NumberFormat, DecimalsOneToFiveElseThree) {
  // The zeros after the point give the decimals, from 1 to 5; any other count gets three, and
  // DecimalsOf reads the count back.
  EXPECT_EQ(NumberFormatFor(1), "####0.0");
  EXPECT_EQ(NumberFormatFor(5), "####0.00000");
  EXPECT_EQ(NumberFormatFor(0), "####0.000");
  EXPECT_EQ(NumberFormatFor(6), "####0.000");
  EXPECT_EQ(DecimalsOf("####0.0000"), 4);
}

TEST(NumberFormat, AValueWrittenAndReadBackIsTheRoundedValue) {
  // 4.87049 is written as 4.870 at three places, so reading the text back gives 4.870, not the
  // typed value.
  long double typed = 4.87049L;
  long double back = ValueOf(FormatValue(typed, NumberFormatFor(3)));
  EXPECT_EQ(back, ValueOf("4.870"));
  EXPECT_NE(back, typed);
}

TEST(Exceeds, ALimitIsComparedAsTheDecimalItWasTypedAs) {
  // 0.007f lies below 0.007 and 300 hides no noise: neither may be crossed
  // by a quantity that is exactly the limit after arithmetic.
  long double diff = ValueOf("1.234") - ValueOf("1.227");
  EXPECT_FALSE(Exceeds(diff, DecimalOf(0.007f), 3));
  EXPECT_TRUE(Exceeds(ValueOf("1.235") - ValueOf("1.227"), DecimalOf(0.007f), 3));
  long double distance = (ValueOf("4.123") - ValueOf("1.123")) * 100.0f;
  EXPECT_FALSE(Exceeds(distance, DecimalOf(300.0f), 3));
  EXPECT_TRUE(Exceeds((ValueOf("4.124") - ValueOf("1.123")) * 100.0f, DecimalOf(300.0f), 3));
}

}  // namespace
}  // namespace kemvot

namespace kemvot {
namespace {

// The quick paths must give what the full decimal expansion and the
// library's own conversion give.
TEST(NumberText, QuickPathsAgreeWithTheFullConversions) {
  std::uint64_t seed = 12345;
  // A fixed-seed 64-bit linear congruential step, shifted down to its top 53 bits, makes every run
  // of the test draw the same inputs.
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed >> 11;
  };
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(next() % 6);
    const std::uint64_t units = next() % 100000000000ULL;
    const int scale = static_cast<int>(next() % 9);
    std::string text = std::to_string(units);
    if (scale > 0) {
      // Pads with zeros so the point has a digit before it: units 5 at scale 3 becomes 0005, then
      // 0.005.
      if (text.size() <= static_cast<std::size_t>(scale)) text.insert(0, scale + 1 - text.size(), '0');
      text.insert(text.size() - scale, ".");
    }
    if (next() % 2) text.insert(0, "-");
    long double parsed = ValueOf(text);
    long double reference = 0;
    // from_chars into long double is the library parse to match.
    std::from_chars(text.data(), text.data() + text.size(), reference);
    ASSERT_EQ(parsed, reference) << text;
    // Values as computed: a sum or a difference of readings, or a mean.
    for (long double v :
         {parsed, parsed + ValueOf("0.0005"), parsed / 3, parsed * 0.3048006f, parsed * 1e-13L}) {
      ASSERT_EQ(FormatFixed(v, decimals), FormatFixedReference(v, decimals))
          << static_cast<double>(v) << " with " << decimals;
    }
  }
}

long double Pow10(std::uint64_t n) {
  long double p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Tolerance tests round in integer units of the last decimal; they must
// decide as reading back the text FormatFixed writes would.
TEST(NumberText, ExceedsAgreesWithTheTextItWouldWrite) {
  std::uint64_t seed = 777;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed >> 11;
  };
  const float tolerances[] = {0.007f, 0.02f, 300.0f, 0.1f, 200.0f, 0.0125f, 5.0f, 1e-5f, 0.3f, 75.5f};
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(next() % 7);
    const long double a = static_cast<long double>(next() % 400000) / 1000;
    const long double b = static_cast<long double>(next() % 400000) / 1000;
    // Differences and stadia distances of readings, and values sitting on a limit.
    const long double quantity = next() % 2 ? (a - b) * 100.0f : std::fabs(a - b);
    long double limit = DecimalOf(tolerances[next() % std::size(tolerances)]);
    // About a third of the time the limit is the quantity's own written text, which puts it
    // exactly on the boundary; about a fifth of the time it is a whole number below 1000.
    if (next() % 3 == 0) limit = ValueOf(FormatFixed(quantity, decimals));
    if (next() % 5 == 0) limit = static_cast<long double>(next() % 1000);
    ASSERT_EQ(Exceeds(quantity, limit, decimals), ExceedsReference(quantity, limit, decimals))
        << static_cast<double>(quantity) << " against " << static_cast<double>(limit) << " with " << decimals;
  }
  // Zero, negative zero, values below the last place and values of 12 to 14 digits, checked
  // against a zero limit and one just below zero.
  for (long double q : {0.0L, -0.0L, 1e-7L, -3e-6L, 5e11L, 2e12L, -7e13L}) {
    for (int d = 0; d <= 6; ++d) {
      EXPECT_EQ(Exceeds(q, 0, d), ExceedsReference(q, 0, d)) << static_cast<double>(q);
      EXPECT_EQ(Exceeds(q, -1e-9L, d), ExceedsReference(q, -1e-9L, d)) << static_cast<double>(q);
    }
  }
}

// A text taken as already formatted is left as it stands; it must be the
// text formatting its number would write.
TEST(NumberText, AFormattedTextIsWhatFormattingWrites) {
  std::uint64_t seed = 4242;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return seed >> 11;
  };
  // Non-canonical spellings: a sign on zero, padding zeros, a plus, the wrong count of places, an
  // exponent, spaces, overlong integers and broken forms. Any that IsFormattedText accepts must be
  // exactly what FormatFixed writes back.
  const char* const odd[] = {"0.000",
                             "-0.000",
                             "-0.001",
                             "00.100",
                             "+1.100",
                             "1.10",
                             "1.1000",
                             ".100",
                             "1.",
                             "1e0",
                             " 1.100",
                             "1.100 ",
                             "123456789012.123",
                             "1234567890123.123",
                             "-",
                             "",
                             "1..00",
                             "9.99999",
                             "0.00001"};
  for (int d = 1; d <= 5; ++d) {
    for (const char* text : odd) {
      if (IsFormattedText(text, d)) {
        EXPECT_EQ(FormatFixed(ValueOf(text), d), text) << text;
      }
    }
  }
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(next() % 5) + 1;
    // Values up to 5e9 of either sign, divided by 10 to a power from 0 to 8.
    const long double v = (static_cast<long double>(next() % 10000000000ULL) - 5e9L) / Pow10(next() % 9);
    std::optional<long double> shown;
    // When FormatFixed reports the value it showed, that value must be the value of its text, and
    // the text must match the plain overload.
    const std::string text = FormatFixed(v, decimals, shown);
    ASSERT_EQ(text, FormatFixed(v, decimals));
    if (shown) {
      ASSERT_EQ(*shown, ValueOf(text)) << text;
    }
    const auto digits = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Texts of more than 15 digits may be refused; any other must be recognised at its own
    // decimals.
    ASSERT_TRUE(IsFormattedText(text, decimals) || digits > 15) << text;
    // The same digits with more or fewer places are not.
    ASSERT_FALSE(IsFormattedText(text, decimals == 5 ? 1 : decimals + 1)) << text;
    if (IsFormattedText(text, decimals)) {
      ASSERT_EQ(FormatFixed(ValueOf(text), decimals), text);
    }
  }
}

// Tolerances asked for in turn, more of them than are kept at once.
TEST(NumberText, DecimalOfAnswersEveryToleranceInTurn) {
  const char* const typed[] = {"0.007", "300", "0.02", "200", "0.1", "0.3", "75.5", "0.0125", "5", "1e-05"};
  // Each tolerance must come back as its typed decimal in every one of the three rounds.
  for (int round = 0; round < 3; ++round)
    for (const char* t : typed) EXPECT_EQ(DecimalOf(std::stof(t)), ValueOf(t)) << t;
}

// Any float, from the smallest to the largest and past them: the decimal it
// was typed as is the library's reading of its shortest digits.
TEST(NumberText, DecimalOfReadsTheShortestDigitsOfEveryFloat) {
  std::uint64_t seed = 99;
  auto next = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 32 bits are bit-cast below into floats, so any bit pattern can turn up, including
    // subnormals, infinities and NaNs; NaNs are skipped because they have no digits.
    return static_cast<std::uint32_t>(seed >> 32);
  };
  std::vector<float> floats = {0.0f,
                               -0.0f,
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::infinity(),
                               1e-30f,
                               1e30f,
                               123456789.0f};
  for (int i = 0; i < 100000; ++i) floats.push_back(std::bit_cast<float>(next()));
  for (float f : floats) {
    if (std::isnan(f)) continue;
    char buf[32];
    // to_chars with no precision writes the shortest digits that read back as the same float;
    // from_chars turns them into the long double DecimalOf must return.
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    long double expected = 0;
    std::from_chars(buf, end, expected);
    ASSERT_EQ(DecimalOf(f), expected) << std::string(buf, end);
  }
}

}  // namespace
}  // namespace kemvot

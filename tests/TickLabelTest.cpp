// Tick label texts. Every expected text below was worked out by hand from the
// label rules (notation chosen by log10|x| against the precision, 18
// significant digits, a half rounded upward in magnitude), never by running
// the formatter.

#include "TickLabel.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct TLabelCase {
  int Precision;
  long double Value;
  const char* Label;
};

std::ostream& operator<<(std::ostream& Out, const TLabelCase& C) {
  return Out << "P=" << C.Precision << " x=" << static_cast<double>(C.Value) << " -> \"" << C.Label << '"';
}

class TickLabelTable : public ::testing::TestWithParam<TLabelCase> {};

TEST_P(TickLabelTable, GivesTheLabel) {
  const TLabelCase& c = GetParam();
  EXPECT_EQ(FormatTickLabel(c.Precision, c.Value), c.Label);
}

// The worked labels at the default precision 3 and the listed edge cases.
INSTANTIATE_TEST_SUITE_P(WorkedLabels, TickLabelTable, ::testing::Values(
  TLabelCase{3, 0.0L, "0"},
  TLabelCase{3, -0.0L, "0"},
  TLabelCase{3, 200.0L, "200"},           // general 3
  TLabelCase{3, -2.5L, "-2.5"},
  TLabelCase{3, 1000.0L, "1000"},         // m - P = 0: general 5, zero-padded
  TLabelCase{3, 12345.6L, "12346"},       // general 5, rounded
  TLabelCase{3, 999.99L, "999.99"},       // within the tolerance below 10^3
  TLabelCase{3, 999.7L, "1E3"},           // outside it: general 3 rounds to 1000
  TLabelCase{3, 123456.0L, "1.23E5"},     // m - P >= 2
  TLabelCase{3, 0.5L, "0.500"},           // fixed: 2 digits, 3 decimals
  TLabelCase{3, 0.125L, "0.130"},         // half up to 2 digits, then padded
  TLabelCase{3, 0.02L, "0.020"},
  TLabelCase{3, 0.0005L, "5.00E-4"},      // P + d = 0: scientific
  TLabelCase{3, 0.9999L, "1"},            // above -0.0001: general 3
  TLabelCase{3, 0.0000001L, "1E-7"},      // m <= -6: general
  TLabelCase{1, 12345.6L, "1.2E4"},       // precision 1 still writes two digits
  TLabelCase{1, 0.02L, "2.0E-2"},
  TLabelCase{3, -0.5L, "-0.500"}));

// The edges of each notation and of the rounding.
INSTANTIATE_TEST_SUITE_P(Boundaries, TickLabelTable, ::testing::Values(
  TLabelCase{3, 999.77L, "999.77"},       // log10 = 3 - 0.0000999: general 5
  TLabelCase{3, 999.76L, "1E3"},          // log10 = 3 - 0.000104: general 3
  TLabelCase{3, 99999.0L, "99999"},       // just below m - P = 2
  TLabelCase{3, 99999.5L, "1E5"},         // general 5 carries to 100000, E = 6 > 5
  TLabelCase{3, 100000.0L, "1E5"},        // m - P = 2 is already outside
  TLabelCase{3, 0.0625L, "0.063"},        // a decimal half rounds up (printf: 0.062)
  TLabelCase{2, 12.5L, "13"},             // likewise in general notation
  TLabelCase{3, 0.09996L, "0.100"},       // fixed rounding carries into the next decade
  TLabelCase{3, 0.9997L, "1.000"},        // log10 = -0.00013: fixed, carries to 1
  TLabelCase{3, 0.99977L, "1"},           // log10 = -0.0000999: general 3
  TLabelCase{3, 0.002L, "0.002"},         // d = -2: one digit up to the 3rd decimal
  TLabelCase{3, 0.0025L, "0.003"},
  TLabelCase{3, 0.00149L, "0.001"},
  TLabelCase{3, 0.001L, "1.00E-3"},       // m = -3 exactly: P + d = 0
  TLabelCase{3, 0.0000015L, "1.50E-6"},   // scientific down to just above 10^-6
  TLabelCase{3, 0.000001L, "1E-6"},       // m = -6 is general again
  TLabelCase{5, 0.99991L, "0.99991"},     // general, E = 0: plain "0." notation
  TLabelCase{-4, 0.0005L, "0.0005"},      // general with E = -3 is still plain
  TLabelCase{-5, 0.00005L, "5E-5"}));     // and E = -4 is not

// Labels that the program's axes actually produce.
INSTANTIATE_TEST_SUITE_P(AxisLabels, TickLabelTable, ::testing::Values(
  TLabelCase{3, 0.25L, "0.250"},
  TLabelCase{3, 0.75L, "0.750"},
  TLabelCase{3, 1.0L, "1"},
  TLabelCase{3, 360.0L, "360"},
  TLabelCase{3, -180.0L, "-180"},
  TLabelCase{3, 1024.0L, "1024"},         // m - P = 0.01: general 5
  TLabelCase{3, -160.0L, "-160"},
  TLabelCase{3, -120.0L, "-120"},
  TLabelCase{3, 3.16227766016837933L, "3.16"},
  TLabelCase{3, 31.6227766016837933L, "31.6"},
  TLabelCase{3, 1.5e300L, "1.5E300"},
  TLabelCase{3, -1.5e300L, "-1.5E300"},
  TLabelCase{3, 2.5e-300L, "2.5E-300"}));

// Precision beyond 18 digits, and precisions no setter lets through, which
// must still not overflow the precision arithmetic.
INSTANTIATE_TEST_SUITE_P(ExtremePrecision, TickLabelTable, ::testing::Values(
  TLabelCase{20, 1234.5L, "1234.5"},
  TLabelCase{20, 0.5L, "0.50000000000000000000"},          // 20 decimals
  TLabelCase{20, 1.0L / 3.0L, "0.33333333333333333300"},   // 18 digits, padded
  TLabelCase{17, 123456789012345678.0L, "123456789012345678"},
  TLabelCase{18, 1234567890123456789.0L, "1.23456789012345679E18"},
  TLabelCase{30, 0.5L, "0.500000000000000000000000000000"},  // 30 decimals, the most
  TLabelCase{31, 0.5L, "0.500000000000000000000000000000"},
  TLabelCase{1000000, 0.5L, "0.500000000000000000000000000000"},
  TLabelCase{100000000, 1.0L / 3.0L, "0.333333333333333333000000000000"},
  TLabelCase{INT_MAX, 0.25L, "0.250000000000000000000000000000"},
  TLabelCase{INT_MAX, 200.0L, "200"},
  TLabelCase{INT_MIN, 200.0L, "2E2"},
  TLabelCase{INT_MIN, 0.5L, "5.0E-1"}));

// The chart computes linear tick values as (max - min) / n * i + min on
// 64-bit ends in extended precision; the labels must not show that noise.
TEST(TickLabel, LinearAxisTicks) {
  struct TAxis {
    double Min, Max;
    int Ticks;
    const char* Labels[6];
  };
  const TAxis axes[] = {
    {0.0, 512.0, 5, {"0", "102", "205", "307", "410", "512"}},
    {0.0, 1.0, 4, {"0", "0.250", "0.500", "0.750", "1"}},
    {-1.1, 1.1, 4, {"-1.1", "-0.550", "0", "0.550", "1.1"}},
    {-10.0, 10.0, 5, {"-10", "-6", "-2", "2", "6", "10"}},
  };
  for (const TAxis& axis : axes) {
    for (int i = 0; i <= axis.Ticks; ++i) {
      const long double v = (static_cast<long double>(axis.Max) - axis.Min) / axis.Ticks * i + axis.Min;
      EXPECT_EQ(FormatTickLabel(3, v), axis.Labels[i]) << axis.Min << ".." << axis.Max << " tick " << i;
    }
  }
}

// Logarithmic ticks are 10^(log10(max / min) / n * i) * min. The 64-bit 0.001
// lies 2e-17 above 10^-3 (log10 = -3 + 9e-18), so unlike 0.001L it is fixed.
TEST(TickLabel, LogarithmicAxisTicks) {
  struct TAxis {
    double Min, Max;
    int Ticks;
    const char* Labels[5];
  };
  const TAxis axes[] = {
    {1.0, 100.0, 4, {"1", "3.16", "10", "31.6", "100"}},
    {1.0, 1000.0, 3, {"1", "10", "100", "1000"}},
    {0.001, 1.0, 3, {"0.001", "0.010", "0.100", "1"}},
  };
  for (const TAxis& axis : axes) {
    for (int i = 0; i <= axis.Ticks; ++i) {
      const long double ratio = static_cast<long double>(axis.Max) / axis.Min;
      const long double v = std::pow(10.0L, std::log10(ratio) / axis.Ticks * i) * axis.Min;
      EXPECT_EQ(FormatTickLabel(3, v), axis.Labels[i]) << axis.Min << ".." << axis.Max << " tick " << i;
    }
  }
}

// The separator is the locale's, possibly more than one byte, and appears in
// every notation; zero and whole numbers carry none.
TEST(TickLabel, UsesTheGivenSeparator) {
  const TLabelCase cases[] = {
    {3, -2.5L, "-2,5"},
    {3, 999.99L, "999,99"},
    {3, 0.125L, "0,130"},
    {3, 0.0005L, "5,00E-4"},
    {3, 123456.0L, "1,23E5"},
    {3, 1000.0L, "1000"},
    {3, 0.0L, "0"},
  };
  for (const TLabelCase& c : cases) EXPECT_EQ(FormatTickLabel(c.Precision, c.Value, ","), c.Label) << c;
  EXPECT_EQ(FormatTickLabel(3, 0.5L, "\xd9\xab"), "0\xd9\xab" "500");  // U+066B, Arabic
  EXPECT_EQ(FormatTickLabel(3, 1.5e300L, "\xd9\xab"), "1\xd9\xab" "5E300");
}

// Outside the contract, but never garbage or a crash.
TEST(TickLabel, NonFiniteValues) {
  EXPECT_EQ(FormatTickLabel(3, std::numeric_limits<long double>::infinity()), "INF");
  EXPECT_EQ(FormatTickLabel(3, -std::numeric_limits<long double>::infinity()), "-INF");
  EXPECT_EQ(FormatTickLabel(3, std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

}  // namespace

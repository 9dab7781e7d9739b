// Round steps of zoomed axes and their label texts. Expected steps are the
// smallest of 1, 2 and 5 times a power of ten that divides the span into at
// most Ticks + 1 parts, worked out by hand.

#include "RoundTicks.h"

#include <gtest/gtest.h>

namespace {
struct TStepCase {
  long double Span;
  int Ticks;
  int Mantissa;
  int Exponent;
};

class RoundStep : public ::testing::TestWithParam<TStepCase> {};

TEST_P(RoundStep, IsTheSmallestRoundStepThatFits) {
  const TStepCase& C = GetParam();
  const TRoundStep Step = RoundTickStep(C.Span, C.Ticks);
  EXPECT_EQ(Step.Mantissa, C.Mantissa);
  EXPECT_EQ(Step.Exponent, C.Exponent);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundStep, ::testing::Values(
  TStepCase{5, 4, 1, 0},      // exactly five parts of 1
  TStepCase{5.01L, 4, 2, 0},
  TStepCase{10, 4, 2, 0},
  TStepCase{10.5L, 4, 5, 0},
  TStepCase{20, 4, 5, 0},
  TStepCase{25.1L, 4, 1, 1},
  TStepCase{-20, 4, 5, 0},    // a descending range
  TStepCase{0.8L, 4, 2, -1},
  TStepCase{3, 5, 5, -1},
  TStepCase{100, 1, 5, 1},
  TStepCase{409.6L, 4, 1, 2},
  TStepCase{1e-6L, 4, 2, -7},
  TStepCase{1e-3L, 4, 2, -4},
  TStepCase{1e6L, 4, 2, 5},
  TStepCase{1e6L, 10, 1, 5},
  TStepCase{0.5L, 4, 1, -1}));

struct TLabelCase {
  long double K;
  TRoundStep Step;
  const char* Separator;
  const char* Label;
};

class RoundLabel : public ::testing::TestWithParam<TLabelCase> {};

TEST_P(RoundLabel, IsFixedWithTheStepsDecimals) {
  const TLabelCase& C = GetParam();
  EXPECT_EQ(RoundTickLabel(RoundTickValue(C.K, C.Step), C.Step, C.Separator), C.Label);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundLabel, ::testing::Values(
  TLabelCase{501, {2, -1}, ".", "100.2"},  // three significant digits would give "100"
  TLabelCase{502, {2, -1}, ".", "100.4"},
  TLabelCase{501, {2, -1}, ",", "100,2"},
  TLabelCase{3, {1, -1}, ".", "0.3"},       // not 0.30000000000000004
  TLabelCase{-3, {1, -1}, ".", "-0.3"},
  TLabelCase{0, {5, -1}, ".", "0.0"},
  TLabelCase{-0.0L, {5, -2}, ".", "0.00"},  // never "-0.00"
  TLabelCase{-2, {2, -7}, ".", "-0.0000004"},
  TLabelCase{5, {2, 5}, ".", "1000000"},
  TLabelCase{-7, {1, 0}, ".", "-7"},
  TLabelCase{1, {1, -40}, ".", "0.000000000000000000000000000000"}));  // decimals stay bounded

TEST(RoundTicks, RunTakesTheMultiplesWithinTheRange) {
  const TRoundTickRun Around = RoundTickRun(-0.25L, 0.25L, {1, -1});
  EXPECT_EQ(Around.First, -2);
  EXPECT_EQ(Around.Last, 2);
  // Ends that are multiples to rounding belong to the run.
  const TRoundTickRun Ends = RoundTickRun(0, 1, {2, -1});
  EXPECT_EQ(Ends.First, 0);
  EXPECT_EQ(Ends.Last, 5);
  EXPECT_EQ(Ends.Count(), 6);
  EXPECT_EQ(RoundTickRun(0.01L, 0.02L, {5, -2}).Count(), 0);
}
}  // namespace

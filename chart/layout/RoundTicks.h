#pragma once
// Ticks of a zoomed axis at round steps: the smallest 1, 2 or 5 times a
// power of ten that divides the visible span into at most Ticks + 1
// intervals, with ticks at the whole multiples of the step inside the span
// and labels in fixed notation with as many decimals as the step needs.
// Plain C++.

#include <cstdint>
#include <string>
#include <string_view>

struct TRoundStep {
  int Mantissa = 1;  // 1, 2 or 5
  int Exponent = 0;  // the power of ten

  long double Value() const;
  // Decimals of the labels: max(0, -Exponent), within the bound of ChartLimits.h.
  int Decimals() const;
};

// The step for a visible span (either sign, finite and non-zero) and an
// axis of Ticks intervals (at least 1).
TRoundStep RoundTickStep(long double Span, std::int32_t Ticks);

// The multiples First..Last of Step that lie within Lo..Hi (Lo below Hi),
// ends included to rounding; Last < First when there are none.
struct TRoundTickRun {
  long double First = 0;
  long double Last = -1;
  std::int64_t Count() const { return Last < First ? 0 : static_cast<std::int64_t>(Last - First) + 1; }
};
TRoundTickRun RoundTickRun(long double Lo, long double Hi, const TRoundStep& Step);

// The value of multiple K of Step, worked out so that it comes out exact
// wherever it can be written with the step's decimals.
long double RoundTickValue(long double K, const TRoundStep& Step);

// The label of Value on an axis of step Step: fixed notation with
// Step.Decimals() decimals and DecimalSeparator; zero is never "-0".
std::string RoundTickLabel(long double Value, const TRoundStep& Step, std::string_view DecimalSeparator);

#include "RoundTicks.h"

#include "ChartLimits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {
// A step may be that much short of the span's share and still count:
// 5 over 4 + 1 intervals is a step of 1, whatever the rounding of 5 / 5.
constexpr long double StepTolerance = 1e-9L;
// Ticks on an end of the span to rounding are inside it.
constexpr long double EndTolerance = 1e-9L;
constexpr int Mantissas[] = {1, 2, 5};
// The longest fixed text: a sign, 4933 integer digits of the largest long
// double, the separator and the bounded decimals.
constexpr std::size_t LabelCapacity = 4960;

// Powers of ten up to 10^27 are exact in a long double; a table spares the
// pow call on every tick of every repaint.
constexpr int ExactPowers = 28;
struct TPowers {
  long double Of[ExactPowers];
  TPowers() {
    Of[0] = 1;
    for (int E = 1; E < ExactPowers; ++E) Of[E] = Of[E - 1] * 10;
  }
};

long double PowerOfTen(int Exponent) {
  static const TPowers Powers;
  if (Exponent >= 0 && Exponent < ExactPowers) return Powers.Of[Exponent];
  return std::pow(10.0L, static_cast<long double>(Exponent));
}
}  // namespace

long double TRoundStep::Value() const { return RoundTickValue(1, *this); }

int TRoundStep::Decimals() const { return static_cast<int>(std::min<std::int64_t>(std::max(0, -Exponent), MaxFixedDecimals)); }

TRoundStep RoundTickStep(long double Span, std::int32_t Ticks) {
  const long double Share = std::fabs(Span) / (static_cast<long double>(std::max<std::int32_t>(Ticks, 1)) + 1);
  // The decimal logarithm may land a power too high at an exact power of ten.
  const int Exponent = static_cast<int>(std::floor(std::log10(Share))) - 1;
  for (int E = Exponent; E <= Exponent + 1; ++E)
    for (int M : Mantissas)
      if (RoundTickValue(1, {M, E}) >= Share * (1 - StepTolerance)) return {M, E};
  return {1, Exponent + 2};
}

long double RoundTickValue(long double K, const TRoundStep& Step) {
  const long double Multiple = K * Step.Mantissa;
  if (Step.Exponent >= 0) return Multiple * PowerOfTen(Step.Exponent);
  return Multiple / PowerOfTen(-Step.Exponent);
}

TRoundTickRun RoundTickRun(long double Lo, long double Hi, const TRoundStep& Step) {
  const long double Size = Step.Value();
  return {std::ceil(Lo / Size - EndTolerance), std::floor(Hi / Size + EndTolerance)};
}

std::string RoundTickLabel(long double Value, const TRoundStep& Step, std::string_view DecimalSeparator) {
  if (Value == 0) Value = 0;  // no "-0"
  std::array<char, LabelCapacity> Text;
  const int Decimals = Step.Decimals();
  const auto Result = std::to_chars(Text.data(), Text.data() + Text.size(), Value, std::chars_format::fixed, Decimals);
  if (Result.ec != std::errc()) return {};
  std::string Label(Text.data(), Result.ptr);
  // A value that rounds to zero at these decimals has no sign either.
  if (Label.front() == '-' && Label.find_first_not_of("-0.") == std::string::npos) Label.erase(0, 1);
  const std::size_t Point = Label.find('.');
  if (Point != std::string::npos) Label.replace(Point, 1, DecimalSeparator);
  return Label;
}

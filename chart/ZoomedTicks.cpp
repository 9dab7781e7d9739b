#include "ZoomedTicks.h"

#include "ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int MinorParts = 10;  // a major interval holds nine minor ticks

// The multiples of Step within Visible, lowest value first.
template <typename TEach>
void ForEachMultiple(const TValueRange& Visible, const TRoundStep& Step, TEach Each) {
  const long double Lo = std::min(Visible.Min, Visible.Max), Hi = std::max(Visible.Min, Visible.Max);
  const TRoundTickRun Run = RoundTickRun(Lo, Hi, Step);
  for (long double K = Run.First; K <= Run.Last; ++K) Each(K, RoundTickValue(K, Step));
}

// Every tenth multiple of the minor step is a major tick.
bool OnMajorTick(long double K) {
  constexpr long double Whole64 = 4e18L;  // well within 64 bits
  if (std::fabs(K) < Whole64) return static_cast<std::int64_t>(K) % MinorParts == 0;
  return std::fmod(K, static_cast<long double>(MinorParts)) == 0;
}

// Minor ticks on a major tick's pixel or on one another's add nothing.
void RemoveCovered(std::vector<std::int32_t>& Minor, const std::vector<TZoomedTick>& Major) {
  std::sort(Minor.begin(), Minor.end());
  Minor.erase(std::unique(Minor.begin(), Minor.end()), Minor.end());
  const auto OnMajor = [&Major](std::int32_t At) {
    return std::any_of(Major.begin(), Major.end(), [At](const TZoomedTick& Tick) { return Tick.Offset == At; });
  };
  Minor.erase(std::remove_if(Minor.begin(), Minor.end(), OnMajor), Minor.end());
}

bool ByOffset(const TZoomedTick& A, const TZoomedTick& B) { return A.Offset < B.Offset; }

// Centred on its tick and moved back within the axis where it would pass an end.
TLabelExtent CentredLabel(std::int32_t Offset, std::int32_t Width, std::int32_t Span) {
  const auto Centred = static_cast<std::int64_t>(std::trunc(Offset - Width * 0.5L));
  return {std::max<std::int64_t>(0, std::min<std::int64_t>(Centred, std::int64_t{Span} - Width)), Width};
}

void ThinLabels(std::vector<TZoomedTick>& Major) {
  TLabelThinning Thinning;
  for (std::size_t I = 0; I < Major.size(); ++I) {
    if (I == 0) {
      Thinning.KeepMinimum(Major[I].Label);
      Major[I].Kept = true;
    } else {
      Major[I].Kept = Thinning.Keep(Major[I].Label);
    }
  }
}
}  // namespace

std::vector<std::int32_t> TZoomedTicks::Grid() const {
  std::vector<std::int32_t> Lines;
  for (const TZoomedTick& Tick : Major)
    if (Tick.Offset != 0 && (Lines.empty() || Lines.back() != Tick.Offset)) Lines.push_back(Tick.Offset);
  return Lines;
}

TZoomedTicks LayOutZoomedTicks(const TValueRange& Visible, std::int32_t Span, std::int32_t Ticks,
                               std::string_view DecimalSeparator, const TTextWidth& TextWidth) {
  TZoomedTicks Result;
  if (Span <= 0) return Result;  // a plot without room shows no ticks
  const TAxisMap Map(Visible.Min, Visible.Max, false, 0, Span, 1);
  Result.Step = RoundTickStep(static_cast<long double>(Visible.Max) - Visible.Min, Ticks);
  ForEachMultiple(Visible, Result.Step, [&](long double, long double Value) {
    TZoomedTick Tick;
    Tick.Value = Value;
    Tick.Offset = std::clamp(Map.Pixel(static_cast<double>(Value)), 0, Span);
    if (TextWidth) {
      Tick.Text = RoundTickLabel(Value, Result.Step, DecimalSeparator);
      Tick.Label = CentredLabel(Tick.Offset, TextWidth(Tick.Text), Span);
    }
    Result.Major.push_back(std::move(Tick));
  });
  std::stable_sort(Result.Major.begin(), Result.Major.end(), ByOffset);
  ThinLabels(Result.Major);
  if (!TextWidth) return Result;
  const TRoundStep MinorStep{Result.Step.Mantissa, Result.Step.Exponent - 1};
  ForEachMultiple(Visible, MinorStep, [&](long double K, long double Value) {
    if (!OnMajorTick(K)) Result.Minor.push_back(std::clamp(Map.Pixel(static_cast<double>(Value)), 0, Span));
  });
  RemoveCovered(Result.Minor, Result.Major);
  return Result;
}

#include "RoundTickSource.h"

#include "ChartGeometry.h"
#include "ChartLimits.h"
#include "LabelThinning.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int MinorParts = 10;  // a step holds nine minor marks

constexpr std::size_t ThreeLabels = 3;
// Up to a tenth of the step first chosen (5, 2, 1, 0.5 of it).
constexpr int FinerStepsTried = 4;

// The next finer 1-2-5 step: 5 to 2, 2 to 1, 1 to 0.5.
TRoundStep FinerRoundStep(const TRoundStep& Step) {
  if (Step.Mantissa == 5) return {2, Step.Exponent};
  if (Step.Mantissa == 2) return {1, Step.Exponent};
  return {5, Step.Exponent - 1};
}

// Every tenth multiple of the minor step is a major tick.
bool OnMajorTick(long double K) {
  constexpr long double Whole64 = 4e18L;  // well within 64 bits
  if (std::fabs(K) < Whole64) return static_cast<std::int64_t>(K) % MinorParts == 0;
  return std::fmod(K, static_cast<long double>(MinorParts)) == 0;
}

// The multiples of Step within Min..Max (either order), lowest value first.
template <typename TEach>
void ForEachMultiple(double Min, double Max, const TRoundStep& Step, TEach Each) {
  const TRoundTickRun Run = RoundTickRun(std::min(Min, Max), std::max(Min, Max), Step);
  for (long double K = Run.First; K <= Run.Last; ++K) Each(K, RoundTickValue(K, Step));
}
}  // namespace

TRoundTicks::TRoundTicks(const TAxisDescription& Axis, std::int32_t Span, std::string_view Separator,
                         const TLabelWidth& Width)
    : FSpan(Span), FMin(Axis.Min), FMax(Axis.Max), FSeparator(Separator) {
  try {
    Build(Axis, Width);
  } catch (const EChartFault&) {
    FFault = true;
    FMajor.clear();
    FMinor.clear();
  }
}

// The major ticks of Step in offset order.
std::vector<TRoundTicks::TTick> TRoundTicks::MajorsOf(const TAxisDescription& Axis, const TRoundStep& Step) const {
  const TAxisMap Map(Axis.Min, Axis.Max, false, 0, FSpan, 1);
  std::vector<TTick> Majors;
  ForEachMultiple(Axis.Min, Axis.Max, Step, [&](long double, long double Value) {
    Majors.push_back({Value, std::clamp(Map.Pixel(static_cast<double>(Value)), 0, FSpan)});
  });
  std::stable_sort(Majors.begin(), Majors.end(), [](const TTick& A, const TTick& B) { return A.Offset < B.Offset; });
  return Majors;
}

// The labels the layout's thinning keeps, counted up to three: the first
// and the last as they stand, the others while they keep their distance.
bool TRoundTicks::KeepsThreeLabels(const std::vector<TTick>& Majors, const TRoundStep& Step,
                                   const TLabelWidth& Width) const {
  if (Majors.size() < ThreeLabels) return false;
  if (!Width) return true;
  const auto Extent = [&](const TTick& Tick) {
    const std::int32_t W = Width(RoundTickLabel(Tick.Value, Step, FSeparator));
    const long double Centred = std::trunc(Tick.Offset - W * 0.5L);
    const long double Start = std::max<long double>(0, std::min<long double>(Centred, static_cast<long double>(FSpan) - W));
    return TLabelExtent{static_cast<std::int64_t>(Start), W};
  };
  TLabelThinning Thinning;
  Thinning.SetMaximum(Extent(Majors.back()));
  Thinning.KeepMinimum(Extent(Majors.front()));
  if (!Thinning.KeepsMaximum()) return false;
  for (std::size_t I = 1; I + 1 < Majors.size(); ++I)
    if (Thinning.MayKeep(Majors[I].Offset) && Thinning.Keep(Extent(Majors[I]))) return true;
  return false;
}

void TRoundTicks::Build(const TAxisDescription& Axis, const TLabelWidth& Width) {
  const long double Shown = static_cast<long double>(Axis.Max) - Axis.Min;
  if (FSpan <= 0 || !std::isfinite(Shown) || Shown == 0) throw EChartFault();
  const TAxisMap Map(Axis.Min, Axis.Max, false, 0, FSpan, 1);
  const auto OffsetOf = [&](long double Value) { return std::clamp(Map.Pixel(static_cast<double>(Value)), 0, FSpan); };
  FStep = RoundTickStep(Shown, DrawnIntervals(Axis.Ticks, FSpan));
  FMajor = MajorsOf(Axis, FStep);
  // A finer step where a long axis would keep fewer than three labels;
  // where none does within a few steps, the step stays.
  if (FSpan >= ThreeLabelsSpan && !KeepsThreeLabels(FMajor, FStep, Width)) {
    TRoundStep Finer = FStep;
    for (int Tried = 0; Tried < FinerStepsTried; ++Tried) {
      Finer = FinerRoundStep(Finer);
      if (Finer.Decimals() < -Finer.Exponent) break;  // finer than the labels' decimals can write
      std::vector<TTick> Majors = MajorsOf(Axis, Finer);
      if (KeepsThreeLabels(Majors, Finer, Width)) {
        FStep = Finer;
        FMajor = std::move(Majors);
        break;
      }
    }
  }
  if (FMajor.empty()) return;
  FMinor.assign(std::max<std::size_t>(FMajor.size() - 1, 1), {});
  const TRoundStep MinorStep{FStep.Mantissa, FStep.Exponent - 1};
  ForEachMultiple(Axis.Min, Axis.Max, MinorStep, [&](long double K, long double Value) {
    if (OnMajorTick(K)) return;
    const std::int32_t At = OffsetOf(Value);
    // The interval whose start is the last major tick at or before At.
    const auto Next = std::upper_bound(FMajor.begin(), FMajor.end(), At,
                                       [](std::int32_t Offset, const TTick& Tick) { return Offset < Tick.Offset; });
    const std::size_t Interval = std::min<std::size_t>(Next == FMajor.begin() ? 0 : Next - FMajor.begin() - 1, FMinor.size() - 1);
    FMinor[Interval].push_back(At);
  });
  for (std::vector<std::int32_t>& Marks : FMinor) {
    std::sort(Marks.begin(), Marks.end());
    FMinorCount = std::max(FMinorCount, static_cast<std::int32_t>(Marks.size()));
  }
  // A single major tick has no interval of its own: its minor marks go nowhere.
  if (FMajor.size() == 1) FMinorCount = 0;
}

const TRoundTicks::TTick& TRoundTicks::MajorTick(std::int32_t I) const {
  if (FFault || I < 0 || static_cast<std::size_t>(I) >= FMajor.size()) throw EChartFault();
  return FMajor[static_cast<std::size_t>(I)];
}

long double TRoundTicks::Major(std::int32_t I) const { return MajorTick(I).Offset; }

long double TRoundTicks::Value(std::int32_t I) const { return MajorTick(I).Value; }

// Slots an interval does not fill repeat its major tick, which the layout
// passes over.
long double TRoundTicks::Minor(std::int32_t I, std::int32_t K) const {
  const TTick& Start = MajorTick(I);
  const std::vector<std::int32_t>& Marks = FMinor.at(static_cast<std::size_t>(I));
  return K < static_cast<std::int32_t>(Marks.size()) ? Marks[static_cast<std::size_t>(K)] : Start.Offset;
}

std::string TRoundTicks::LabelText(std::int32_t I) const {
  return RoundTickLabel(MajorTick(I).Value, FStep, FSeparator);
}

std::string TRoundTicks::EndText(bool High) const {
  if (FFault) throw EChartFault();
  return RoundTickLabel(High ? FMax : FMin, FStep, FSeparator);
}

// Centred on the tick, moved back within the axis where it would pass an end.
long double TRoundTicks::LabelStart(std::int32_t I, std::int32_t Width) const {
  const long double Centred = std::trunc(MajorTick(I).Offset - Width * 0.5L);
  return std::max<long double>(0, std::min<long double>(Centred, static_cast<long double>(FSpan) - Width));
}

// The axis line stands on offset 0.
std::int64_t TRoundTicks::GridLines() const {
  if (FFault) throw EChartFault();
  if (FMajor.empty()) return 0;
  return static_cast<std::int64_t>(FMajor.size()) - (FMajor.front().Offset == 0 ? 1 : 0);
}

long double TRoundTicks::GridLine(std::int64_t K) const {
  const std::int64_t Skip = FMajor.empty() || FMajor.front().Offset != 0 ? 0 : 1;
  return Major(static_cast<std::int32_t>(K + Skip));
}

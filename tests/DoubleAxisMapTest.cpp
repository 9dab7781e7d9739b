// The double-precision mapping against the chart's extended one: wherever
// it answers, it gives the very same pixel, on X and on Y, linear and
// logarithmic. Checked over every point of the views' own curves, over
// random ranges and values, and over the values beside every pixel
// boundary, where the two precisions truncate apart and the double mapping
// must hand the point over.

#include "ChartGeometry.h"
#include "DoubleAxisMap.h"
#include "LinearPointMap.h"
#include "PaneSize.h"

#include "Analysis.h"
#include "Generator.h"
#include "Graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TAxis {
  double Min, Max;
  bool Log;
  std::int32_t Origin;
  std::int64_t Span;
  int Direction;
};

std::string Describe(const TAxis& A, double Value) {
  char Text[200];
  std::snprintf(Text, sizeof Text, "value %.17g on %.17g..%.17g%s, origin %d, span %lld, direction %d", Value, A.Min,
                A.Max, A.Log ? " (log)" : "", A.Origin, static_cast<long long>(A.Span), A.Direction);
  return Text;
}

// How many values the double mapping answered, of how many.
struct TTally {
  long Answered = 0;
  long Values = 0;
};

// The pixel of the extended path alone, or INT64_MAX where it fails.
std::int64_t ExtendedResult(const TAxisMap& Map, double Value) {
  try {
    return Map.ExtendedPixel(Value);
  } catch (const EChartFault&) {
    return INT64_MAX;
  }
}

std::int64_t ChartResult(const TAxisMap& Map, double Value) {
  try {
    return Map.Pixel(Value);
  } catch (const EChartFault&) {
    return INT64_MAX;
  }
}

// Every way of the point batch this machine can take.
std::vector<TLinearPointMap::TLanes> MachineLanes() {
  using TLanes = TLinearPointMap::TLanes;
  std::vector<TLanes> Lanes;
  for (const TLanes L : {TLanes::One, TLanes::Two, TLanes::Four})
    if (L <= TLinearPointMap::WidestLanes()) Lanes.push_back(L);
  return Lanes;
}

// The point batch of a linear axis, each way, answers for the points where
// TryPixel answers both values (X runs through the values forwards on the
// axis, Y backwards on its mirror image), with the same pixels clamped,
// whatever the run's length (tails of 1 to 3 beyond the lanes and runs past
// a word of bits included) and where in it the point sits; where it
// declines, every way leaves the pixel one at a time does. Clamped into the
// axis's own span, and into none, so that no pixel hides behind a clamp.
void CompareBatches(const TDoubleAxisMap& Double, const TAxis& A, const std::vector<double>& Values) {
  using TLanes = TLinearPointMap::TLanes;
  if (!Double.LinearUsable()) return;
  const std::vector<double> Backwards(Values.rbegin(), Values.rend());
  const auto Size = static_cast<std::int32_t>(Values.size());
  const auto Far = static_cast<std::int32_t>(A.Origin + A.Direction * A.Span);
  const TDoubleAxisMap Mirror(A.Min, A.Max, A.Log, Far, A.Span, -A.Direction);
  const std::int32_t Low = std::min(A.Origin, Far), High = std::max(A.Origin, Far);
  for (const TPlotRect& Plot : {TPlotRect{Low, Low, High, High}, TPlotRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}}) {
    const TLinearPointMap Map(Double, Mirror, Plot);
    for (const TLanes Lanes : MachineLanes()) {
      const char* Name = Lanes == TLanes::One ? "1 lane" : Lanes == TLanes::Two ? "2 lanes" : "4 lanes";
      std::int32_t Count = 0;
      for (std::int32_t First = 0, Run = 1; First < Size; First += Count, Run = Run % 150 + 7) {
        Count = std::min(Run, Size - First);
        std::vector<TPixel> Points(static_cast<std::size_t>(Count)), Single(Points.size());
        std::vector<std::uint64_t> Declined(static_cast<std::size_t>(TLinearPointMap::DeclinedWords(Count)));
        std::vector<std::uint64_t> Unused(Declined.size());
        Map.MapIn(Lanes, Values.data() + First, Backwards.data() + First, Count, Points.data(), Declined.data());
        Map.MapIn(TLanes::One, Values.data() + First, Backwards.data() + First, Count, Single.data(), Unused.data());
        if (Count % 64 != 0 && Declined.back() >> Count % 64 != 0)
          ADD_FAILURE() << Name << ": bits beyond a run of " << Count;
        for (std::int32_t K = 0; K < Count; ++K) {
          const double XValue = Values[static_cast<std::size_t>(First + K)];
          const double YValue = Backwards[static_cast<std::size_t>(First + K)];
          std::int32_t x = 0, y = 0;
          const bool XAnswers = Double.TryPixel(XValue, x);
          const bool Answers = Mirror.TryPixel(YValue, y) && XAnswers;
          const TPixel Expected = Answers ? TPixel{ClampX(x, Plot), ClampY(y, Plot)} : Single[K];
          const TPixel Got = Points[static_cast<std::size_t>(K)];
          if (Answers != !(Declined[K / 64] >> K % 64 & 1))
            ADD_FAILURE() << Describe(A, XValue) << " and " << YValue << ", " << Name << ": the batch answers otherwise";
          else if (Got.X != Expected.X || Got.Y != Expected.Y)
            ADD_FAILURE() << Describe(A, XValue) << " and " << YValue << ", " << Name << ": batch point " << Got.X << ", "
                          << Got.Y << " instead of " << Expected.X << ", " << Expected.Y;
        }
      }
    }
  }
}

// Each value the double mapping answers must have that pixel on the
// extended path, which must not fail for it; and the chart's mapping, which
// takes one path or the other, must give the extended result for all.
TTally Compare(const TAxis& A, const std::vector<double>& Values) {
  const TAxisMap Chart(A.Min, A.Max, A.Log, A.Origin, A.Span, A.Direction);
  const TDoubleAxisMap Double(A.Min, A.Max, A.Log, A.Origin, A.Span, A.Direction);
  TTally Tally;
  for (const double Value : Values) {
    ++Tally.Values;
    const std::int64_t Expected = ExtendedResult(Chart, Value);
    if (ChartResult(Chart, Value) != Expected) ADD_FAILURE() << Describe(A, Value) << ": the chart's mapping differs";
    std::int32_t Pixel = 0;
    if (!Double.TryPixel(Value, Pixel)) continue;
    ++Tally.Answered;
    if (Pixel != Expected) ADD_FAILURE() << Describe(A, Value) << ": " << Pixel << " instead of " << Expected;
  }
  CompareBatches(Double, A, Values);
  return Tally;
}

// Both directions of one range on a plot rectangle: X from L, Y from B.
TTally CompareBothWays(double Min, double Max, bool Log, const TPlotRect& Plot, const std::vector<double>& Values) {
  const TTally X = Compare({Min, Max, Log, Plot.Left, std::int64_t{Plot.Right} - Plot.Left, +1}, Values);
  const TTally Y = Compare({Min, Max, Log, Plot.Bottom, std::int64_t{Plot.Bottom} - Plot.Top, -1}, Values);
  return {X.Answered + Y.Answered, X.Values + Y.Values};
}

// The values whose extended offset lies next to each whole pixel of the
// range, a few units of the last place to either side, and the halves.
std::vector<double> BoundaryValues(double Min, double Max, bool Log, std::int64_t Span) {
  std::vector<double> Values;
  const long double Low = Log ? std::log10(static_cast<long double>(Min)) : Min;
  const long double High = Log ? std::log10(static_cast<long double>(Max)) : Max;
  for (std::int64_t K = -2; K <= Span + 2; ++K) {
    for (const long double Step : {0.0L, 0.5L}) {
      const long double Position = Low + (High - Low) * (static_cast<long double>(K) + Step) / static_cast<long double>(Span);
      double Value = static_cast<double>(Log ? std::pow(10.0L, Position) : Position);
      for (int Ulp = 0; Ulp < 4; ++Ulp) Value = std::nextafter(Value, -Inf);
      for (int Ulp = 0; Ulp <= 8; ++Ulp, Value = std::nextafter(Value, Inf)) Values.push_back(Value);
    }
  }
  return Values;
}

const TPlotRect PaintPlot = PaintPlotRect(TPaneSize::Width, TPaneSize::Height, -13);
const TPlotRect ReplotPlot = ReplotPlotRect(488, 329, -13);

TEST(DoubleAxisMap, BesidePixelBoundariesAnswersOnlyWhereItIsSure) {
  struct TRange {
    double Min, Max;
    bool Log;
  };
  const TRange Ranges[] = {
      {0, 1000, false},      {-10, 10, false},      {0, 1024, false},    {0, 512, false},
      {-1.2, 1.2, false},    {0, 360, false},       {-160, 0, false},    {1000, 0, false},
      {0, 421, false},       {-0.5, 0.5, false},    {0, 1e-300, false},  {-1e300, 1e300, false},
      {1e15, 1e15 + 421, false}, {-3.0e-5, 7.25e-4, false},
      {1, 1000, true},       {0.001, 1000, true},   {1e-300, 1e300, true}, {1000, 1, true},
      {1, 1.0000001, true},  {3.7, 512, true},
  };
  long Answered = 0, Values = 0;
  for (const TRange& R : Ranges) {
    for (const TPlotRect& Plot : {PaintPlot, ReplotPlot}) {
      for (const std::int64_t Span : {std::int64_t{Plot.Right} - Plot.Left, std::int64_t{Plot.Bottom} - Plot.Top}) {
        const TTally T = CompareBothWays(R.Min, R.Max, R.Log, Plot, BoundaryValues(R.Min, R.Max, R.Log, Span));
        Answered += T.Answered;
        Values += T.Values;
      }
    }
  }
  // The values right on a boundary go the extended way; most beside them do not.
  EXPECT_LT(Answered, Values);
  EXPECT_GT(Answered, Values / 2);
}

TEST(DoubleAxisMap, RandomRangesAndValues) {
  std::mt19937_64 Random(19);
  std::uniform_real_distribution<double> Unit(0, 1);
  std::uniform_int_distribution<int> Exponent(-320, 307);
  const auto AnyMagnitude = [&] { return std::ldexp(Unit(Random) + 0.5, static_cast<int>(Exponent(Random) * 3.3)); };
  long Answered = 0, Values = 0;
  for (int Case = 0; Case < 400; ++Case) {
    const bool Log = Case % 3 == 0;
    double Min, Max;
    if (Case % 4 == 1) {  // a modest range, as the views set
      Min = (Unit(Random) - 0.5) * 2000;
      Max = Min + (Unit(Random) + 1e-3) * 3000;
    } else {              // any size at all
      Min = AnyMagnitude() * (Log || Unit(Random) < 0.5 ? 1 : -1);
      Max = AnyMagnitude() * (Log || Unit(Random) < 0.5 ? 1 : -1);
    }
    if (Case % 5 == 0) std::swap(Min, Max);
    const std::int32_t Left = static_cast<std::int32_t>(Unit(Random) * 100);
    const std::int32_t Top = static_cast<std::int32_t>(Unit(Random) * 100);
    const TPlotRect Plot{Left, Top, Left + 1 + static_cast<std::int32_t>(Unit(Random) * 8000),
                         Top + 1 + static_cast<std::int32_t>(Unit(Random) * 8000)};
    std::vector<double> Points;
    for (int K = 0; K < 2000; ++K) {
      const double Where = (Unit(Random) - 0.25) * 1.5;  // within and beyond the range
      Points.push_back(Log ? std::pow(10.0, std::log10(Min) + (std::log10(Max) - std::log10(Min)) * Where)
                           : Min + (Max - Min) * Where);
      if (K % 50 == 0) Points.push_back(AnyMagnitude() * (Unit(Random) < 0.5 ? 1 : -1));
    }
    for (const double Special : {0.0, -0.0, Inf, -Inf, std::nan(""), DBL_MAX, -DBL_MAX, DBL_MIN, 4.9e-324, Min, Max})
      Points.push_back(Special);
    const TTally T = CompareBothWays(Min, Max, Log, Plot, Points);
    Answered += T.Answered;
    Values += T.Values;
  }
  EXPECT_GT(Answered, Values / 2);
}

// A range the double arithmetic cannot carry leaves every value to the
// extended mapping, which still draws it; only a log axis places values of
// 0 and below itself.
TEST(DoubleAxisMap, HandsOverRangesBeyondDouble) {
  const std::vector<double> Values{-DBL_MAX, -1, 0, 0.5, 1, 1e300, DBL_MAX};
  const double Ranges[][2] = {{-DBL_MAX, DBL_MAX}, {-1e308, 1e308}, {0, 1e-320}, {5, 5}, {0, Inf}, {std::nan(""), 1}};
  for (const auto& R : Ranges) EXPECT_EQ(CompareBothWays(R[0], R[1], false, PaintPlot, Values).Answered, 0) << R[0] << ".." << R[1];
  const double LogRanges[][2] = {{7, 7}, {1e300, std::nextafter(1e300, Inf)}, {1, Inf}};
  for (const auto& R : LogRanges) EXPECT_EQ(CompareBothWays(R[0], R[1], true, PaintPlot, Values).Answered, 6) << R[0] << ".." << R[1];
}

// Every point of every view's curve, at the panes' sizes, in both redraws.
TEST(DoubleAxisMap, EveryPointOfTheViewsCurves) {
  SampleRate = 1024;
  SignalSeconds = 1;
  auto Signal = std::make_unique<TTImeSignal>();
  auto Spectrum = std::make_unique<TSpectrum>();
  TTechGraph Chart;
  Chart.SetWarningHandler([](const QString&) {});
  TTimeGraph Time;
  TAmpltGraph Amplitude;
  TPhaseGraph Phase;
  Time.Signal = Signal.get();
  Amplitude.Spectrum = Spectrum.get();
  Phase.Spectrum = Spectrum.get();
  TSignalSettings Readme;  // 50 Hz and 120 Hz
  Readme.Signal1Frequency = "50";
  Readme.Signal2Frequency = "120";
  Readme.Signal2Amplitude = "1";
  TSignalSettings Square = Readme;
  Square.SignalType = stSquare;
  TSignalSettings Impulse;
  Impulse.SignalType = stImpuls;
  Impulse.Signal1Frequency = "8";
  Impulse.Signal1DC = "3";
  long Answered = 0, Values = 0;
  for (const TSignalSettings& Settings : {TSignalSettings{}, Readme, Square, Impulse}) {
    for (const int Window : {0, 1, 4}) {
      SampleOffset = 0;
      GenerateSignal(Settings, *Signal);
      AnalyzeTimeSignal(*Signal, *Spectrum, Window);
      for (TGraph* View : {static_cast<TGraph*>(&Time), static_cast<TGraph*>(&Amplitude), static_cast<TGraph*>(&Phase)})
        View->TechGraph = &Chart;
      const auto Check = [&](TGraph& View) {
        for (const int Height : {270, 329}) {
          Chart.resize(488, Height);
          View.Draw();
          const std::vector<double> X(Chart.XValues().begin(), Chart.XValues().end());
          const std::vector<double> Y(Chart.YValues().begin(), Chart.YValues().end());
          for (const TPlotRect& Plot : {PaintPlotRect(488, Height, -13), ReplotPlotRect(488, Height, -13)}) {
            for (const TTally T : {CompareBothWays(Chart.XMin(), Chart.XMax(), Chart.XLog(), Plot, X),
                                   CompareBothWays(Chart.YMin(), Chart.YMax(), Chart.YLog(), Plot, Y)}) {
              Answered += T.Answered;
              Values += T.Values;
            }
          }
        }
      };
      Check(Time);
      Check(Phase);
      for (const char* Kind : {"Amplitude", "Rms", "Power"}) {
        for (const bool Decibel : {false, true}) {
          Amplitude.Kind = Kind;
          Amplitude.LogScale = Decibel;
          Check(Amplitude);
        }
      }
    }
  }
  // Nearly all of them: only a value within a few units of a boundary goes
  // the extended way.
  EXPECT_GT(Answered, Values - Values / 1000);
}
}  // namespace

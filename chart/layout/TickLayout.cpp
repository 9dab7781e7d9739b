#include "TickLayout.h"

#include "ChartGeometry.h"
#include "ChartLimits.h"
#include "Readout.h"
#include "RoundTickSource.h"
#include "TimeLabel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {
constexpr std::int32_t LogGridLines[] = {2, 4, 6, 8, 10};

// A point on the axis, Offset from its origin.
std::int32_t AlongAxis(std::int32_t Origin, bool Vertical, long double Offset) {
  return Vertical ? CheckedOffset(Origin, -Offset) : CheckedOffset(Origin, Offset);
}

TPlacedLabel MakeLabel(const TTickSource& Source, TDrawSurface& Surface, std::int32_t I) {
  TPlacedLabel Label{Source.LabelText(I), {0, 0}};
  const std::int32_t w = Surface.TextWidth(Label.Text);
  Label.Extent = {CheckedTrunc(Source.LabelStart(I, w)), w};
  return Label;
}

// Where ticks crowd (more than one a pixel), a minor mark on the pixel of
// the mark before it adds nothing: that pixel is drawn once, at the longest
// length it gets.
struct TMarkTrack {
  std::int32_t Major = INT32_MIN;
  std::int32_t Minor = INT32_MIN;
};

// The offsets along the axis that the surface shows, lowest first.
struct TShownOffsets {
  long double Low;
  long double High;
};
TShownOffsets ShownOffsets(const TDrawSurface& Surface, std::int32_t Origin, bool Vertical) {
  const TPixelBounds Shown = Surface.Extent();
  if (Vertical) return {static_cast<long double>(Origin) - Shown.Bottom, static_cast<long double>(Origin) - Shown.Top};
  return {static_cast<long double>(Shown.Left) - Origin, static_cast<long double>(Shown.Right) - Origin};
}

struct TLayoutPass {
  const TTickSource& Source;
  std::int32_t Origin;
  bool Vertical;
  TDrawSurface& Surface;
  TAxisTicks& Ticks;

  void Marks(std::int32_t I, TMarkTrack& Track) {
    Track.Major = AlongAxis(Origin, Vertical, Source.Major(I));
    Ticks.Steps.push_back({TTickStep::MajorMark, Track.Major});
    if (I >= Source.Intervals()) return;
    for (std::int32_t K = 0; K < Source.MinorCount(); ++K) {
      const std::int32_t At = AlongAxis(Origin, Vertical, Source.Minor(I, K));
      if (At == Track.Minor || At == Track.Major) continue;
      Track.Minor = At;
      Ticks.Steps.push_back({TTickStep::MinorMark, At});
    }
  }

  void Keep(TPlacedLabel Label) {
    Ticks.Labels.push_back(std::move(Label));
    Ticks.Steps.push_back({TTickStep::Label, 0});
  }

  // Tick by tick: marks, then the label unless it would come too close to
  // another. The maximum label is worked out first, to keep others off it;
  // where that faults, the pass faults at the same tick as the drawing
  // always did.
  void Run() {
    const std::int32_t N = Source.Intervals();
    TLabelThinning Thinning;
    std::optional<TPlacedLabel> Maximum;
    try {
      Maximum = MakeLabel(Source, Surface, N);
      Thinning.SetMaximum(Maximum->Extent);
    } catch (const EChartFault&) {
    }
    TMarkTrack Track;
    const TShownOffsets Shown = ShownOffsets(Surface, Origin, Vertical);
    const TIndexRange Walk = Source.MajorsNear(Shown.Low, Shown.High);
    for (auto I = static_cast<std::int32_t>(Walk.First); I <= Walk.Last; ++I) {
      Marks(I, Track);
      if (I == 0) {
        TPlacedLabel Minimum = MakeLabel(Source, Surface, I);
        Thinning.KeepMinimum(Minimum.Extent);
        Keep(std::move(Minimum));
      } else if (I == N) {
        if (!Maximum) Maximum = MakeLabel(Source, Surface, I);
        if (Thinning.KeepsMaximum()) Keep(std::move(*Maximum));
      } else if (Thinning.MayKeep(CheckedTrunc(Source.Major(I)))) {
        TPlacedLabel Label = MakeLabel(Source, Surface, I);
        if (Thinning.Keep(Label.Extent)) Keep(std::move(Label));
      }
    }
  }
};
}  // namespace

TIndexRange TTickSource::MajorsNear(long double, long double) const { return {0, Intervals()}; }
TIndexRange TTickSource::GridLinesNear(long double, long double) const { return {0, GridLines() - 1}; }

TEqualTicks::TEqualTicks(const TAxisDescription& Axis, std::int32_t Span, bool Vertical,
                         const TTickLabelText* LabelText, const TChartLocale* Locale)
    : FAxis(Axis), FSpan(Span), FIntervals(DrawnIntervals(Axis.Ticks, Span)), FDates(Axis.Dates && !Vertical),
      FLabelText(LabelText), FLocale(Locale) {}

long double TEqualTicks::Major(std::int32_t I) const { return MajorOffset(FSpan, FIntervals, I); }

// Minor J (1..9 linear, 2..10 logarithmic) of interval I.
long double TEqualTicks::Minor(std::int32_t I, std::int32_t K) const {
  return MinorOffset(FSpan, FIntervals, I, K + (FAxis.Log ? 2 : 1), FAxis.Log);
}

std::string TEqualTicks::LabelText(std::int32_t I) const {
  const long double Min = FAxis.Min, Max = FAxis.Max;
  if (FAxis.Log) {
    if (!(Min > 0 && Max > 0)) return "0";
    return (*FLabelText)(FAxis.Precision, LogTickValue(Min, Max, FIntervals, I));
  }
  const long double Value = LinearTickValue(Min, Max, FIntervals, I);
  if (FDates) return TimeOfDayLabel(Value, FLocale ? *FLocale : DefaultChartLocale());
  return (*FLabelText)(FAxis.Precision, Value);
}

long double TEqualTicks::LabelStart(std::int32_t I, std::int32_t Width) const {
  return LabelOffset(FSpan, FIntervals, I, Width, FAxis.Log);
}

// A tick count below 1 draws no grid.
std::int64_t TEqualTicks::GridLines() const {
  if (FAxis.Ticks < 1) return 0;
  return FAxis.Log ? std::int64_t{FIntervals} * static_cast<std::int64_t>(std::size(LogGridLines)) : FIntervals;
}

// Linear: at major ticks 1..Intervals; logarithmic: at 2, 4, 6, 8, 10 of
// each interval's decade division, the minor marks there.
long double TEqualTicks::GridLine(std::int64_t K) const {
  if (!FAxis.Log) return MajorOffset(FSpan, FIntervals, static_cast<std::int32_t>(K + 1));
  constexpr auto PerInterval = static_cast<std::int64_t>(std::size(LogGridLines));
  return MinorOffset(FSpan, FIntervals, static_cast<std::int32_t>(K / PerInterval), LogGridLines[K % PerInterval], true);
}

// Only the ticks near what the surface shows: a plot rectangle far larger
// than the image costs what lands near it (ChartLimits.h).
TIndexRange TEqualTicks::MajorsNear(long double Low, long double High) const {
  return WalkedIndices(FSpan, FIntervals, Low, High);
}

TIndexRange TEqualTicks::GridLinesNear(long double Low, long double High) const {
  const TIndexRange Majors = MajorsNear(Low, High);
  if (!FAxis.Log) return {std::max<std::int64_t>(Majors.First - 1, 0), std::min(Majors.Last, GridLines()) - 1};
  constexpr auto PerInterval = static_cast<std::int64_t>(std::size(LogGridLines));
  return {Majors.First * PerInterval, std::min((Majors.Last + 1) * PerInterval, GridLines()) - 1};
}

void LayOutMarksAndLabels(const TTickSource& Source, std::int32_t Origin, bool Vertical, TDrawSurface& Surface,
                          TAxisTicks& Ticks) {
  Ticks.Steps.clear();
  Ticks.Labels.clear();
  Ticks.Complete = true;
  try {
    TLayoutPass{Source, Origin, Vertical, Surface, Ticks}.Run();
  } catch (const EChartFault&) {
    Ticks.Complete = false;
  }
}

// A line on the same pixel as the one before it (five per interval of a
// logarithmic axis, an interval a pixel wide) would only draw the same dots
// again, so it is left out.
namespace {
void LayOutGridLines(const TTickSource& Source, std::int32_t Origin, bool Vertical, const TDrawSurface* Surface,
                     TAxisTicks& Ticks) {
  Ticks.Grid.clear();
  Ticks.GridComplete = true;
  try {
    bool First = true;
    std::int32_t Last = 0;
    TIndexRange Walk{0, Source.GridLines() - 1};
    if (Surface) {
      const TShownOffsets Shown = ShownOffsets(*Surface, Origin, Vertical);
      Walk = Source.GridLinesNear(Shown.Low, Shown.High);
    }
    for (std::int64_t K = Walk.First; K <= Walk.Last; ++K) {
      const long double Offset = Source.GridLine(K);
      const std::int32_t Pixel = CheckedTrunc(Offset);
      if (!First && Pixel == Last) continue;
      First = false;
      Last = Pixel;
      Ticks.Grid.push_back(AlongAxis(Origin, Vertical, Offset));
    }
  } catch (const EChartFault&) {
    Ticks.GridComplete = false;
  }
}
}  // namespace

void LayOutGrid(const TTickSource& Source, std::int32_t Origin, bool Vertical, TAxisTicks& Ticks) {
  LayOutGridLines(Source, Origin, Vertical, nullptr, Ticks);
}

void LayOutGrid(const TTickSource& Source, std::int32_t Origin, bool Vertical, const TDrawSurface& Surface,
                TAxisTicks& Ticks) {
  LayOutGridLines(Source, Origin, Vertical, &Surface, Ticks);
}

namespace {
// Each axis's tick source: the chart's own equal intervals over the plot
// rectangle (bounded), or round steps on a zoomed axis.
struct TChartTickSources {
  // Round steps measure their labels on Surface, where there is one.
  TChartTickSources(const TChartDescription& Chart, const TTickLabelText* LabelText, TDrawSurface* Surface)
      : Plot(BoundedPlotRect(Chart.Plot)),
        // The bounds keep both spans within 32 bits.
        XSpan(static_cast<std::int32_t>(std::int64_t{Plot.Right} - Plot.Left)),
        YSpan(static_cast<std::int32_t>(std::int64_t{Plot.Bottom} - Plot.Top)),
        EqualX(Chart.X, XSpan, false, LabelText, &LocaleOf(Chart)),
        EqualY(Chart.Y, YSpan, true, LabelText, &LocaleOf(Chart)) {
    const std::string& Separator = LocaleOf(Chart).DecimalSeparator;
    TLabelWidth Width;
    if (Surface) Width = [Surface](const std::string& Text) { return Surface->TextWidth(Text); };
    if (Chart.X.Zoomed) RoundX.emplace(Chart.X, XSpan, Separator, Width);
    if (Chart.Y.Zoomed) RoundY.emplace(Chart.Y, YSpan, Separator, Width);
  }
  const TTickSource& X() const { return RoundX ? static_cast<const TTickSource&>(*RoundX) : EqualX; }
  const TTickSource& Y() const { return RoundY ? static_cast<const TTickSource&>(*RoundY) : EqualY; }

  TPlotRect Plot;
  std::int32_t XSpan, YSpan;
  TEqualTicks EqualX, EqualY;
  std::optional<TRoundTicks> RoundX, RoundY;
};

std::optional<TAxisEndTexts> EndTextsOf(const TTickSource& Source, bool Zoomed) {
  try {
    return TAxisEndTexts{Source.EndText(false), Source.EndText(true), Zoomed};
  } catch (const EChartFault&) {
    return std::nullopt;
  }
}

std::string FallbackEndText(const TAxisDescription& Axis, double Value, const TTickLabelText& LabelText) {
  if (std::isfinite(Value)) return LabelText(Axis.Precision, Value);
  return FormatReadoutValue(Value, ".");
}

// Round steps that fault (no sound mapping) fall back to the axis's own labels.
TAxisEndTexts AxisEndTexts(const std::optional<TRoundTicks>& Round, const TEqualTicks& Equal,
                           const TAxisDescription& Axis, const TTickLabelText& LabelText) {
  std::optional<TAxisEndTexts> Ends;
  if (Round) Ends = EndTextsOf(*Round, true);
  if (!Ends) Ends = EndTextsOf(Equal, false);
  if (!Ends) Ends = TAxisEndTexts{FallbackEndText(Axis, Axis.Min, LabelText), FallbackEndText(Axis, Axis.Max, LabelText)};
  return *Ends;
}
}  // namespace

std::string TTickSource::EndText(bool High) const { return LabelText(High ? Intervals() : 0); }

void LayOutChartTicks(const TChartDescription& Chart, TDrawSurface& Surface, const TTickLabelText* LabelText,
                      TChartTicks& Ticks) {
  const TChartTickSources Sources(Chart, LabelText, &Surface);
  const TPlotRect& Plot = Sources.Plot;
  if (LabelText) {
    LayOutMarksAndLabels(Sources.X(), Plot.Left, false, Surface, Ticks.X);
    LayOutMarksAndLabels(Sources.Y(), Plot.Bottom, true, Surface, Ticks.Y);
  }
  LayOutGrid(Sources.X(), Plot.Left, false, Surface, Ticks.X);
  LayOutGrid(Sources.Y(), Plot.Bottom, true, Surface, Ticks.Y);
}

TChartEndTexts ChartEndTexts(const TChartDescription& Chart, const TTickLabelText& LabelText) {
  const TChartTickSources Sources(Chart, &LabelText, nullptr);
  return {AxisEndTexts(Sources.RoundX, Sources.EqualX, Chart.X, LabelText),
          AxisEndTexts(Sources.RoundY, Sources.EqualY, Chart.Y, LabelText)};
}

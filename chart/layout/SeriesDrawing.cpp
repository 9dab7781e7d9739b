#include "SeriesDrawing.h"

#include "ChartGeometry.h"
#include "LinearPointMap.h"
#include "WindowClip.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <optional>

namespace {
// Walks the X and Y lists together; at the end of the shorter one it keeps
// returning the last pair.
struct TPairCursor {
  const double* X;
  const double* Y;
  std::size_t Count;  // pairs: the shorter list's length, at least 1
  std::size_t At = 0;
  bool AtLastPair() const { return At + 1 >= Count; }
  void Take(double& XValue, double& YValue) {
    XValue = X[At];
    YValue = Y[At];
    if (!AtLastPair()) ++At;
  }
};

// Both axes' mappings of one pass over the plot rectangle.
struct TPlotMap {
  TPlotRect Plot;
  TAxisMap X;
  TAxisMap Y;
  explicit TPlotMap(const TChartDescription& G)
      : Plot(BoundedPlotRect(G.Plot)),
        X(G.X.Min, G.X.Max, G.X.Log, Plot.Left, static_cast<std::int64_t>(Plot.Right) - Plot.Left, +1),
        Y(G.Y.Min, G.Y.Max, G.Y.Log, Plot.Bottom, static_cast<std::int64_t>(Plot.Bottom) - Plot.Top, -1) {}

  // Most points take the double path of both mappings, inline; the rest
  // go the whole way, out of line.
  TPixel Point(double XValue, double YValue) const {
    std::int32_t x, y;
    if (X.TryDoublePixel(XValue, x) && Y.TryDoublePixel(YValue, y)) return {ClampX(x, Plot), ClampY(y, Plot)};
    return CheckedPoint(XValue, YValue);
  }

  // Both axes linear and carried by double arithmetic: a series' values
  // are mapped a run at a time (MapRun).
  bool MapsRuns() const { return X.Double().LinearUsable() && Y.Double().LinearUsable(); }

  // Point of each of Count pairs (at most MaxSeriesPoints) into Out: the
  // double path several points at once, then the whole way for the few
  // where it declined.
  void MapRun(const double* XValues, const double* YValues, std::int32_t Count, TPixel* Out) const {
    std::uint64_t Declined[TLinearPointMap::DeclinedWords(MaxSeriesPoints)];
    TLinearPointMap(X.Double(), Y.Double(), Plot).Map(XValues, YValues, Count, Out, Declined);
    for (std::int32_t W = 0; W < TLinearPointMap::DeclinedWords(Count); ++W)
      for (std::uint64_t Bits = Declined[W]; Bits != 0; Bits &= Bits - 1) {
        const std::int32_t K = W * 64 + __builtin_ctzll(Bits);
        Out[K] = CheckedPoint(XValues[K], YValues[K]);
      }
  }

  // A coordinate without a sound pixel takes the plot's left edge (x) or its
  // bottom edge (y), so a range of zero span, as an all-zero signal gives,
  // shows a flat line along the X axis instead of nothing.
  [[gnu::noinline]] TPixel CheckedPoint(double XValue, double YValue) const {
    TPixel Result{Plot.Left + 1, Plot.Bottom};
    try {
      Result.X = ClampX(X.Pixel(XValue), Plot);
    } catch (const EChartFault&) {
    }
    try {
      Result.Y = ClampY(Y.Pixel(YValue), Plot);
    } catch (const EChartFault&) {
    }
    return Result;
  }
};

// The series' pairs while both lists go on, the first MaxSeriesPoints of
// them mapped; at the end of the shorter list the last pair stands for the
// rest of the count, as far as the cap. The work is bounded by the lists'
// length and the cap, whatever the count.
// On a zoomed X axis the line is cut to the visible range first (Clip).
std::int32_t CollectPoints(const TPlotMap& Map, const TSeriesInfo& Info, TPairCursor& Pairs, TPixel* Buffer,
                           std::optional<TWindowClip> Clip) {
  std::int32_t n = 0;
  const auto Put = [&](double X, double Y) {
    if (n < MaxSeriesPoints) Buffer[n++] = Map.Point(X, Y);
  };
  const auto Feed = [&](double X, double Y) {
    if (Clip) Clip->Add(X, Y, Put);
    else Put(X, Y);
  };
  std::int64_t Left = Info.PointCount;
  double X = 0;
  double Y = 0;
  if (!Clip && Map.MapsRuns()) {  // the pairs before the last at once, as the loop below takes them
    const std::int64_t Run = std::min<std::int64_t>(Left, static_cast<std::int64_t>(Pairs.Count - 1 - Pairs.At));
    n = static_cast<std::int32_t>(std::min<std::int64_t>(Run, MaxSeriesPoints));
    Map.MapRun(Pairs.X + Pairs.At, Pairs.Y + Pairs.At, n, Buffer);
    Pairs.At += static_cast<std::size_t>(Run);
    Left -= Run;
  }
  for (; Left > 0 && !Pairs.AtLastPair(); --Left) {
    Pairs.Take(X, Y);
    Feed(X, Y);
  }
  if (Left <= 0 || n >= MaxSeriesPoints) return n;
  Pairs.Take(X, Y);
  const std::int64_t Copies = std::min<std::int64_t>(Left, MaxSeriesPoints - n);
  if (Clip) {
    for (std::int64_t K = 0; K < Copies; ++K) Feed(X, Y);
    return n;
  }
  const TPixel Last = Map.Point(X, Y);
  for (std::int64_t K = 0; K < Copies; ++K) Buffer[n++] = Last;
  return n;
}

std::optional<TWindowClip> ClipOf(const TAxisDescription& X) {
  if (!X.Zoomed) return std::nullopt;
  return TWindowClip(std::min(X.Min, X.Max), std::max(X.Min, X.Max));
}

// The area between the curve and the plot's bottom edge, without outline.
void DrawFill(TDrawSurface& Surface, const TSeriesInfo& Info, const TPlotRect& Plot, TPixel* Buffer, std::int32_t n) {
  Surface.SetBrushColor(Info.FillColor);
  Surface.SetBrushStyle(Info.FillStyle);
  if (Info.FillStyle == bsClear || n < 1) return;
  Buffer[n] = {Buffer[n - 1].X, Plot.Bottom};
  Buffer[n + 1] = {Buffer[0].X, Plot.Bottom};
  Surface.SetPenWidth(0);
  Surface.SetPenStyle(psClear);
  Surface.SetPenColor(Info.FillColor);
  Surface.Polygon(Buffer, n + 2);
  Surface.SetBrushStyle(bsClear);
}

void DrawLine(TDrawSurface& Surface, const TSeriesInfo& Info, const TPixel* Buffer, std::int32_t n) {
  Surface.SetPenColor(Info.LineColor);
  Surface.SetPenStyle(Info.LineStyle);
  Surface.SetPenWidth(SeriesLineWidth(Info.LineWidth));
  Surface.SetPenMode(Info.LineMode);
  if (n > 0) Surface.Polyline(Buffer, n);
}

// Stems stand on the X axis, each up to its point. In copy mode with a
// solid pen the stems of one pixel column share their bottom and lie inside
// the tallest, so only that one is drawn: many more lines than the plot is
// wide then cost no more than one stem a column.
bool KeepsTallestStems(const TSeriesInfo& Info) { return Info.LineStyle == psSolid && Info.LineMode == pmCopy; }

// Each run of points in one column becomes its highest point, in place.
std::int32_t TallestInColumns(TPixel* Buffer, std::int32_t n) {
  std::int32_t Out = 0;
  for (std::int32_t I = 0; I < n; ++I) {
    if (Out > 0 && Buffer[Out - 1].X == Buffer[I].X) Buffer[Out - 1].Y = std::min(Buffer[Out - 1].Y, Buffer[I].Y);
    else Buffer[Out++] = Buffer[I];
  }
  return Out;
}

void DrawStems(TDrawSurface& Surface, const TSeriesInfo& Info, const TPlotRect& Plot, TPixel* Buffer, std::int32_t n) {
  Surface.SetPenColor(Info.LineColor);
  Surface.SetPenStyle(Info.LineStyle);
  Surface.SetPenWidth(SeriesLineWidth(Info.LineWidth));
  Surface.SetPenMode(Info.LineMode);
  if (KeepsTallestStems(Info)) n = TallestInColumns(Buffer, n);
  Surface.Stems(Buffer, n, Plot.Bottom);
}
}  // namespace

namespace {
bool AnyBehind(const TChartDescription& Chart) {
  if (!Chart.SeriesBehind) return false;
  for (std::int32_t S = 0; S < Chart.SeriesCount; ++S)
    if (Chart.SeriesBehind[S]) return true;
  return false;
}

// Passes over a series' pairs as CollectPoints would, mapping none.
void SkipPoints(const TSeriesInfo& Info, TPairCursor& Pairs) {
  if (Pairs.AtLastPair()) return;
  const std::size_t Last = Pairs.Count - 1;
  const std::size_t Ahead = static_cast<std::size_t>(Info.PointCount);
  Pairs.At = Ahead < Last - Pairs.At ? Pairs.At + Ahead : Last;
}

// A series drawn behind is often far denser than the plot is wide. Within
// one pixel column its path covers the rows from its lowest to its highest
// point, so the points that enter and leave the column and those two draw
// the same pixels: a solid, thin line in copy mode without fill, where no
// dash, width or mix could tell the difference.
// Where the surface joins segments as Qt's stroker does (ratio 1), every
// point changes how its neighbours join, so there the series is drawn whole.
bool ReducesColumns(const TSeriesInfo& Info) {
  return Info.LineStyle == psSolid && SeriesLineWidth(Info.LineWidth) <= 1 && Info.LineMode == pmCopy &&
         Info.FillStyle == bsClear;
}

// The line's two ends are drawn by other rules than its inner points, so
// the columns that hold them keep all their points.
std::int32_t ReduceColumns(TPixel* Buffer, std::int32_t n) {
  std::int32_t Out = 0;
  for (std::int32_t I = 0; I < n;) {
    std::int32_t End = I + 1, Low = I, High = I;
    for (; End < n && Buffer[End].X == Buffer[I].X; ++End) {
      if (Buffer[End].Y < Buffer[Low].Y) Low = End;
      if (Buffer[End].Y > Buffer[High].Y) High = End;
    }
    if (I == 0 || End == n) {
      for (std::int32_t K = I; K < End; ++K) Buffer[Out++] = Buffer[K];
      I = End;
      continue;
    }
    // The nearer extreme first: the path covers the same rows either way,
    // over fewer pixels twice.
    if (std::abs(Buffer[I].Y - Buffer[High].Y) < std::abs(Buffer[I].Y - Buffer[Low].Y)) std::swap(Low, High);
    // It enters at its first point and leaves at its last, as before.
    std::int32_t Kept[4] = {I};
    std::int32_t Count = 1;
    for (const std::int32_t K : {Low, High})
      if (K != I && K != End - 1 && (Count == 1 || Kept[Count - 1] != K)) Kept[Count++] = K;
    if (End - 1 != I) Kept[Count++] = End - 1;
    TPixel Points[4];
    for (std::int32_t J = 0; J < Count; ++J) Points[J] = Buffer[Kept[J]];
    for (std::int32_t J = 0; J < Count; ++J) Buffer[Out++] = Points[J];
    I = End;
  }
  return Out;
}

// One pass over the series in list order, drawing those of the layer asked
// for (behind or in front) and passing over the others' points.
void DrawLayer(TDrawSurface& Surface, const TChartDescription& Chart, const TPlotMap& Map, TPixel* Buffer,
               int Layer) {
  TPairCursor Pairs{Chart.XValues, Chart.YValues, std::min(Chart.XCount, Chart.YCount)};
  for (std::int32_t S = 0; S < Chart.SeriesCount; ++S) {
    const TSeriesInfo& Info = Chart.Series[S];
    const int Own = Chart.SeriesBehind && Chart.SeriesBehind[S] ? 1 : 0;
    if (Layer >= 0 && Own != Layer) {
      SkipPoints(Info, Pairs);
      continue;
    }
    std::int32_t n = 0;
    if (!Pairs.AtLastPair()) n = CollectPoints(Map, Info, Pairs, Buffer, ClipOf(Chart.X));
    if (Chart.SeriesStems && Chart.SeriesStems[S]) {
      DrawStems(Surface, Info, Map.Plot, Buffer, n);
      continue;
    }
    if (Own && ReducesColumns(Info) && !Surface.JoinsEveryPoint()) n = ReduceColumns(Buffer, n);
    DrawFill(Surface, Info, Map.Plot, Buffer, n);
    DrawLine(Surface, Info, Buffer, n);
  }
}
}  // namespace

// Series behind the others first, then the rest; with none behind, one
// pass in list order.
bool DrawSeriesOn(TDrawSurface& Surface, const TChartDescription& Chart, TPixel* Buffer) {
  if (Chart.XCount == 0 || Chart.YCount == 0) return true;
  try {
    const TPlotMap Map(Chart);
    if (!AnyBehind(Chart)) {
      DrawLayer(Surface, Chart, Map, Buffer, -1);
      return true;
    }
    DrawLayer(Surface, Chart, Map, Buffer, 1);
    DrawLayer(Surface, Chart, Map, Buffer, 0);
  } catch (const EChartFault&) {
    return false;
  }
  return true;
}

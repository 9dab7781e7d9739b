// The series part of a pane's redraw on its own, without Qt's painter:
// mapping the values of the two window panes' curves (1,024 and 512 points
// of the two-tone signal) to pixels, and walking those pixels into a bitmap
// the cache holds, at ratio 1 and 2. FloorBench measures the whole frame;
// this shows which of the two steps a change of the series code moved.

#include "DeviceMap.h"
#include "DirectStroke.h"
#include "SeriesDrawing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {
constexpr int PaneWidth = 488;
constexpr int ChartFontHeight = -13;
constexpr double Range = 1.2;

struct TPaneCurve {
  int Height;
  int Points;
};
constexpr TPaneCurve Panes[] = {{270, 1024}, {329, 512}};

// A surface that keeps the polyline the series hands it and draws nothing.
class TKeptLine final : public TDrawSurface {
public:
  std::vector<TPixel> Line;
  void SetPenColor(TColor) override {}
  void SetPenStyle(std::uint8_t) override {}
  void SetPenWidth(std::int32_t) override {}
  void SetPenMode(std::uint8_t) override {}
  void SetBrushColor(TColor) override {}
  void SetBrushStyle(std::uint8_t) override {}
  void SetFont(const QString&, std::int32_t, bool, bool) override {}
  void SetFontColor(TColor) override {}
  QString FontFace() const override { return {}; }
  std::int32_t FontHeight() const override { return ChartFontHeight; }
  bool FontBold() const override { return false; }
  bool FontItalic() const override { return false; }
  void SetFontRotated(bool) override {}
  void Polygon(const TPixel*, std::int32_t) override {}
  void Polyline(const TPixel* Points, std::int32_t Count) override { Line.assign(Points, Points + Count); }
  void TextOut(std::int32_t, std::int32_t, const QString&) override {}
  std::int32_t TextWidth(const QString&) override { return 0; }
  void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
};

// One pane's chart description over its values, as the window's time pane.
struct TPaneSeries {
  std::vector<double> X, Y;
  TSeriesInfo Info{};
  TChartDescription Chart;
  explicit TPaneSeries(const TPaneCurve& Pane) {
    constexpr double Pi = 3.14159265358979323846;
    for (int K = 0; K < Pane.Points; ++K) {
      X.push_back(K);
      Y.push_back(0.7 * std::sin(2 * Pi * 50 * K / 1024.0) + 0.3 * std::sin(2 * Pi * 120 * K / 1024.0));
    }
    Info = {Pane.Points, clYellow, psSolid, 1, pmCopy, clBlack, bsClear};
    Chart.Plot = PaintPlotRect(PaneWidth, Pane.Height, ChartFontHeight);
    Chart.X.Min = 0;
    Chart.X.Max = Pane.Points;
    Chart.Y.Min = -Range;
    Chart.Y.Max = Range;
    Chart.XValues = X.data();
    Chart.XCount = X.size();
    Chart.YValues = Y.data();
    Chart.YCount = Y.size();
    Chart.Series = &Info;
    Chart.SeriesCount = 1;
  }
};

void BM_MapSeries(benchmark::State& State) {
  std::vector<TPaneSeries> Series(std::begin(Panes), std::end(Panes));
  std::vector<TPixel> Buffer(MaxSeriesPoints + 2);
  TKeptLine Surface;
  Surface.Line.reserve(MaxSeriesPoints);
  for (auto _ : State)
    for (const TPaneSeries& Pane : Series) {
      DrawSeriesOn(Surface, Pane.Chart, Buffer.data());
      benchmark::DoNotOptimize(Surface.Line.data());
    }
}

// The stroke's time is its walk plus its row stores, which barely overlap:
// the Walk variant strokes into a target with no pixels, so every segment
// is walked and joined but nothing is stored.
void StrokeSeries(benchmark::State& State, bool Store) {
  const int Ratio = static_cast<int>(State.range(0));
  struct TPaneStroke {
    std::vector<TPixel> Line;
    std::vector<std::uint32_t> Bits;
    TPixelTarget Target;
  };
  std::vector<TPaneStroke> Strokes;
  for (const TPaneCurve& Pane : Panes) {
    TKeptLine Surface;
    std::vector<TPixel> Buffer(MaxSeriesPoints + 2);
    DrawSeriesOn(Surface, TPaneSeries(Pane).Chart, Buffer.data());
    const int Width = PaneWidth * Ratio, Height = Pane.Height * Ratio;
    Strokes.push_back({Surface.Line, std::vector<std::uint32_t>(static_cast<std::size_t>(Width) * Height), {}});
    Strokes.back().Target = {Strokes.back().Bits.data(), Width, Store ? Width : 0, Store ? Height : 0, 0xffffff00u};
  }
  const TDeviceMap Map(Ratio, 0, 0);
  for (auto _ : State)
    for (const TPaneStroke& Stroke : Strokes) {
      StrokeDirect(Stroke.Target, Map, Stroke.Line.data(), static_cast<std::int32_t>(Stroke.Line.size()), false);
      benchmark::ClobberMemory();
    }
}

void BM_StrokeSeries(benchmark::State& State) { StrokeSeries(State, true); }
void BM_WalkSeries(benchmark::State& State) { StrokeSeries(State, false); }
}  // namespace

BENCHMARK(BM_MapSeries)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeSeries)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkSeries)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

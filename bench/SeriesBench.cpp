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
#include <iterator>
#include <memory>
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
  void SetFont(std::string_view, std::int32_t, bool, bool) override {}
  void SetFontColor(TColor) override {}
  std::string FontFace() const override { return {}; }
  std::int32_t FontHeight() const override { return ChartFontHeight; }
  bool FontBold() const override { return false; }
  bool FontItalic() const override { return false; }
  void SetFontRotated(bool) override {}
  void Polygon(const TPixel*, std::int32_t) override {}
  void Polyline(const TPixel* Points, std::int32_t Count) override { Line.assign(Points, Points + Count); }
  void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
  std::int32_t TextWidth(std::string_view) override { return 0; }
  void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
};

// A running window's curve moves on from frame to frame. The same curve
// every time would let the branch predictor learn the whole walk, which
// it cannot on the screen: the frames below cycle through this many
// windows of the signal, StepPerFrame samples apart, as FloorBench's do.
constexpr int Frames = 64;
constexpr int StepPerFrame = 7;

// One pane's chart description over its values, as the window's time pane,
// Offset samples into the two-tone signal.
struct TPaneSeries {
  std::vector<double> X, Y;
  TSeriesInfo Info{};
  TChartDescription Chart;
  TPaneSeries(const TPaneCurve& Pane, int Offset) {
    constexpr double Pi = 3.14159265358979323846;
    for (int K = 0; K < Pane.Points; ++K) {
      const int At = K + Offset;
      X.push_back(K);
      Y.push_back(0.7 * std::sin(2 * Pi * 50 * At / 1024.0) + 0.3 * std::sin(2 * Pi * 120 * At / 1024.0));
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
  std::vector<std::unique_ptr<TPaneSeries>> Series;  // frame by frame, both panes
  for (int Frame = 0; Frame < Frames; ++Frame)
    for (const TPaneCurve& Pane : Panes) Series.push_back(std::make_unique<TPaneSeries>(Pane, Frame * StepPerFrame));
  std::vector<TPixel> Buffer(MaxSeriesPoints + 2);
  TKeptLine Surface;
  Surface.Line.reserve(MaxSeriesPoints);
  std::size_t Next = 0;
  for (auto _ : State)
    for (std::size_t Pane = 0; Pane < std::size(Panes); ++Pane, Next = (Next + 1) % Series.size()) {
      DrawSeriesOn(Surface, Series[Next]->Chart, Buffer.data());
      benchmark::DoNotOptimize(Surface.Line.data());
    }
}

// The stroke's time is its walk plus its row stores, which barely overlap:
// the Walk variant strokes into a target with no pixels, so every segment
// is walked and joined but nothing is stored.
void StrokeSeries(benchmark::State& State, bool Store) {
  const int Ratio = static_cast<int>(State.range(0));
  std::vector<std::vector<std::uint32_t>> Bits;  // a bitmap a pane
  std::vector<TPixelTarget> Targets;
  for (const TPaneCurve& Pane : Panes) {
    const int Width = PaneWidth * Ratio, Height = Pane.Height * Ratio;
    Bits.emplace_back(static_cast<std::size_t>(Width) * Height);
    Targets.push_back({Bits.back().data(), Width, Store ? Width : 0, Store ? Height : 0, 0xffffff00u});
  }
  std::vector<std::vector<TPixel>> Lines;  // frame by frame, both panes
  std::vector<TPixel> Buffer(MaxSeriesPoints + 2);
  for (int Frame = 0; Frame < Frames; ++Frame)
    for (const TPaneCurve& Pane : Panes) {
      TKeptLine Surface;
      DrawSeriesOn(Surface, TPaneSeries(Pane, Frame * StepPerFrame).Chart, Buffer.data());
      Lines.push_back(Surface.Line);
    }
  const TDeviceMap Map(Ratio, 0, 0);
  std::size_t Next = 0;
  for (auto _ : State)
    for (std::size_t Pane = 0; Pane < Targets.size(); ++Pane, Next = (Next + 1) % Lines.size()) {
      const std::vector<TPixel>& Line = Lines[Next];
      StrokeDirect(Targets[Pane], Map, Line.data(), static_cast<std::int32_t>(Line.size()), false);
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

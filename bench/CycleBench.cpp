// One full cycle at the start settings: generation, analysis and both panes
// drawn into their bitmaps at their design sizes; and the same cycle as the
// animation runs it in the shown window, from the tick to both panes on
// screen, at several window sizes on the screens of ratio 1 and 2. Beside
// it, what filling and copying the two panes' bitmaps alone costs there.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "Analysis.h"
#include "BenchWindow.h"
#include "DeviceMap.h"
#include "Generator.h"
#include "Graphs.h"
#include "TechGraph.h"
#include "Test.h"
#include "ChartPane.h"
#include "ImpairmentsDialog.h"
#include "SignalTools.h"

namespace {

constexpr int ChartWidth = 488;
constexpr int UpperChartHeight = 270;
constexpr int LowerChartHeight = 329;
constexpr int Repetitions = 9;

std::unique_ptr<TTechGraph> MakeChart(int Height) {
  auto Chart = std::make_unique<TTechGraph>();
  Chart->resize(ChartWidth, Height);
  Chart->SetColor(clBlack);
  Chart->SetChartFont("Arial", -13);
  Chart->SetColorAxis(clLime);
  return Chart;
}

void BM_FullCycleAtStart(benchmark::State& State) {
  auto Signal = std::make_unique<TTImeSignal>();
  auto Spectrum = std::make_unique<TSpectrum>();
  SampleRate = 1024;
  SignalSeconds = 1;
  SampleOffset = 0;
  const TSignalSettings Settings;  // the start texts
  auto Upper = MakeChart(UpperChartHeight);
  auto Lower = MakeChart(LowerChartHeight);
  TAmpltGraph Amplitude;
  Amplitude.TechGraph = Upper.get();
  Amplitude.Spectrum = Spectrum.get();
  Amplitude.Kind = "Amplitude";
  TTimeGraph Time;
  Time.TechGraph = Lower.get();
  Time.Signal = Signal.get();
  for (auto _ : State) {
    GenerateSignal(Settings, *Signal);
    AnalyzeTimeSignal(*Signal, *Spectrum, 0);
    Amplitude.Draw();
    Time.Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullCycleAtStart)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// Arguments: window width and height in logical pixels, screen ratio.
void ShowSizedAndPlaced(benchmark::State& State, QWidget& Window) {
  ShowOnScreen(State, Window, static_cast<double>(State.range(2)), static_cast<int>(State.range(0)),
               static_cast<int>(State.range(1)));
}

// The window shown offscreen with "Run" down: one tick's cycle, then both
// charts painted onto the window's surface at once.
void BM_TimerCycleInTheWindow(benchmark::State& State) {
  TTestForm Form;
  ShowSizedAndPlaced(State, Form);
  MeasureTimerTicks(State, Form);
  State.counters["chart px"] = static_cast<double>(Form.TechGraph1->ScreenImage().sizeInBytes() +
                                                   Form.TechGraph2->ScreenImage().sizeInBytes()) / 4;
}

// The same tick with every impairment on, a 50 Hz tone under Hanning, both
// panes on the amplitude spectrum averaging 64 analyses, and the
// Measurements dialog open.
void BM_TimerCycleWithEverything(benchmark::State& State) {
  TTestForm Form;
  ShowSizedAndPlaced(State, Form);
  Form.Signal1Frequency->setText("50");
  Form.WindowBox->setCurrentIndex(1);
  Form.WindowBoxChange();
  TImpairments All;
  All.NoiseSigma = 0.001;
  All.QuantiserBits = 12;
  All.ClipLevel = 0.9;
  All.A2 = 6e-5;
  All.A3 = -0.001;
  TSignalTools& Tools = *Form.AddedControls().Tools;
  Tools.SetImpairments(All);
  Tools.OpenMeasurements();
  Form.SBampltGraph2->click();
  for (int Pane : {0, 1}) Form.Pane(Pane).SetAverageDepth(64);
  Form.FullCycle();
  MeasureTimerTicks(State, Form);
}

// A pane that only fills its device bitmap and copies it to the screen, as
// a chart does before and after drawing anything. Opaque, as the chart is:
// otherwise each repaint also repaints the chart beneath it.
class TBitmapPane : public QWidget {
public:
  explicit TBitmapPane(QWidget* Owner) : QWidget(Owner) { setAttribute(Qt::WA_OpaquePaintEvent); }
  void Fill() {
    const double Ratio = devicePixelRatioF();
    const QSize Device(static_cast<int>(DeviceEdge(width(), Ratio)), static_cast<int>(DeviceEdge(height(), Ratio)));
    if (FBitmap.size() != Device) FBitmap = QImage(Device, QImage::Format_RGB32);
    FBitmap.setDevicePixelRatio(1);
    FBitmap.fill(Qt::black);
    FBitmap.setDevicePixelRatio(Ratio);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter Painter(this);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.drawImage(QPoint(0, 0), FBitmap);
  }

private:
  QImage FBitmap;
};

// The same window, with two plain panes laid over the charts.
void BM_FillAndCopyBitmapsAlone(benchmark::State& State) {
  TTestForm Form;
  ShowSizedAndPlaced(State, Form);
  TBitmapPane Upper(Form.TechGraph1->parentWidget()), Lower(Form.TechGraph2->parentWidget());
  Upper.setGeometry(Form.TechGraph1->geometry());
  Lower.setGeometry(Form.TechGraph2->geometry());
  Upper.show();
  Lower.show();
  QApplication::processEvents();
  for (auto _ : State) {
    Upper.Fill();
    Lower.Fill();
    Upper.repaint();
    Lower.repaint();
  }
}

void WindowSizes(benchmark::internal::Benchmark* B) {
  B->ArgNames({"w", "h", "ratio"});
  for (const int Ratio : {1, 2})
    for (const auto& Size : {std::pair{801, 629}, {1920, 1080}, {3840, 2160}}) B->Args({Size.first, Size.second, Ratio});
  // Ratio 1 at twice the logical sizes: the same device pixels as ratio 2.
  for (const auto& Size : {std::pair{1602, 1258}, {7680, 4320}}) B->Args({Size.first, Size.second, 1});
  B->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_TimerCycleInTheWindow)->Apply(WindowSizes);
BENCHMARK(BM_FillAndCopyBitmapsAlone)->Apply(WindowSizes);
BENCHMARK(BM_TimerCycleWithEverything)->Apply(WindowSizes);

}  // namespace

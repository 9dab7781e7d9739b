// The readout of each pane kind: a generated signal, analysed and drawn by
// the real views into a 488 x 270 chart, read at a mouse position. The
// texts are the numbers a user checks against the theory: a 50 Hz sine of
// amplitude 1 reads 1 in the amplitude spectrum, 1/sqrt 2 in RMS, 1 in
// power; the Hanning side line reads -6.021 dB; the time signal reads its
// formula.

#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"
#include "Graphs.h"
#include "PaneSize.h"
#include "ReadoutOverlay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {
const std::string Minus = "\xE2\x88\x92";

// kTime and kPhase each have a view class of their own in Draw; the other three share TAmpltGraph
// and differ only in its Kind text.
enum TKind { kTime, kAmplitude, kRms, kPower, kPhase };

// EachViewNamesWhatItShows reuses the two texts: XLine holds the expected view name, and YLine is
// "db" where decibels are expected.
struct TCase {
  TKind Kind;
  bool Log;
  bool Peak;
  int Window;
  const char* Frequency;
  const char* PhaseShift;
  // Counted from the chart's left edge, so it includes the 39 pixels before the Y axis.
  double MouseX;  // plot pixels
  std::string XLine;
  std::string YLine;
};

// Line k of 512 over 0..512 Hz sits at offset k * 421 / 512 from the Y
// axis at x = 39; sample i of 1024 at i * 421 / 1024.
constexpr double LineX(int Line) { return 39 + Line * 421.0 / 512; }
// Samples lie only about 0.41 pixels apart, so the fraction must be kept to pick one: sample 128
// is at 39 + 52.625 = 91.625, and rounding to 92 would land nearer sample 129.
constexpr double SampleX(int Sample) { return 39 + Sample * 421.0 / 1024; }

class TViewReadout : public ::testing::Test {
protected:
  void SetUp() override {
    SampleRate = 1024;
    SignalSeconds = 1;
    Chart = std::make_unique<TTechGraph>();
    Chart->resize(TPaneSize::Width, TPaneSize::Height);
    Chart->SetWarningHandler([](const QString&) {});
    Chart->SetChartFont(QStringLiteral("Arial"), -13);
  }

  TReadout Read(const TCase& C) {
    TSignalSettings Settings;
    Settings.Signal1Frequency = C.Frequency;
    Settings.Signal1PhaseShift = C.PhaseShift;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failure the case still runs on.
    EXPECT_TRUE(GenerateSignal(Settings, Signal).Ok);
    AnalyzeTimeSignal(Signal, Spectrum, C.Window);
    // Two Draws, so that peak scale has a range to keep.
    for (int Pass = 0; Pass < 2; ++Pass) Draw(C);
    // Points is a named local because the readout input refers to points by pointer; they must
    // live until ReadoutAt returns.
    std::vector<TDataPoint> Points;
    CollectChartPoints(Chart->Model(), Points);
    return ReadoutAt(ChartReadoutInput(Chart->Model(), Points, Chart->PlotRect(), false), C.MouseX, 120);
  }

  // Each call builds a new view object, so whatever range peak scale keeps between the two passes
  // cannot be held in the view instance.
  void Draw(const TCase& C) {
    if (C.Kind == kTime) {
      TTimeGraph View;
      View.TechGraph = Chart.get();
      View.Signal = &Signal;
      View.LogScale = C.Log;
      View.PeakScale = C.Peak;
      View.Draw();
    } else if (C.Kind == kPhase) {
      TPhaseGraph View;
      View.TechGraph = Chart.get();
      View.Spectrum = &Spectrum;
      View.LogScale = C.Log;
      View.Draw();
    } else {
      auto View = std::make_unique<TAmpltGraph>();
      View->TechGraph = Chart.get();
      View->Spectrum = &Spectrum;
      View->LogScale = C.Log;
      View->PeakScale = C.Peak;
      View->Kind = C.Kind == kAmplitude ? "Amplitude" : C.Kind == kRms ? "Rms" : "Power";
      View->Draw();
    }
  }

  // New for each test, but shared by all cases within one, so a case draws over what the previous
  // case left in the chart.
  std::unique_ptr<TTechGraph> Chart;
  TTImeSignal Signal;
  TSpectrum Spectrum;
};

// The Hanning side line has half the amplitude: 20 log10(0.5) = -6.02 dB, and for power 10
// log10(0.25) gives the same. The time sample 128 is sin(2 pi 128 / 1024) = 0.7071. Mouse position
// 460 maps to 1024, one past the end, so the last sample, 1023, is the nearest.
TEST_F(TViewReadout, EachPaneKindReadsItsValueAndUnit) {
  const std::string Squared = " mm\xC2\xB2/s\xC2\xB2";
  const TCase Cases[] = {
      {kAmplitude, false, false, wtRectangular, "50", "0", LineX(50), "50 Hz", "1.000 mm/s"},
      {kAmplitude, false, true, wtRectangular, "50", "0", LineX(50), "50 Hz", "1.000 mm/s"},
      {kAmplitude, false, false, wtHanning, "50", "0", LineX(49), "49 Hz", "0.5000 mm/s"},
      {kRms, false, false, wtRectangular, "50", "0", LineX(50), "50 Hz", "0.7071 mm/s"},
      {kRms, false, true, wtRectangular, "50", "0", LineX(50), "50 Hz", "0.7071 mm/s"},
      {kPower, false, false, wtRectangular, "50", "0", LineX(50), "50 Hz", "1.000" + Squared},
      {kAmplitude, true, false, wtRectangular, "50", "0", LineX(50), "50 Hz", "0.00 dB"},
      {kAmplitude, true, false, wtHanning, "50", "0", LineX(49), "49 Hz", Minus + "6.02 dB"},
      {kAmplitude, true, true, wtHanning, "50", "0", LineX(51), "51 Hz", Minus + "6.02 dB"},
      {kRms, true, false, wtHanning, "50", "0", LineX(49), "49 Hz", Minus + "6.02 dB"},
      {kPower, true, false, wtHanning, "50", "0", LineX(49), "49 Hz", Minus + "6.02 dB"},
      {kAmplitude, true, false, wtRectangular, "50", "0", LineX(100), "100 Hz", Minus + "160.00 dB"},  // floor
      {kPhase, false, false, wtRectangular, "50", "0", LineX(50), "50 Hz", "90.00\xC2\xB0"},
      {kPhase, true, false, wtRectangular, "50", "0", LineX(50), "50 Hz", "90.00\xC2\xB0"},
      {kTime, false, false, wtRectangular, "1", "0", SampleX(128), "sample 128", "0.7071 mm/s"},
      {kTime, true, true, wtRectangular, "1", "0", SampleX(128), "sample 128", "0.7071 mm/s"},
      {kTime, false, false, wtRectangular, "1", "0", 39, "sample 0", "0.000 mm/s"},
      {kTime, false, false, wtRectangular, "1", "0", 460, "sample 1023", Minus + "0.006136 mm/s"},
  };
  for (const TCase& C : Cases) {
    const TReadout R = Read(C);
    // A readout that is not shown ends the whole test here, so later cases do not run.
    ASSERT_TRUE(R.Shown) << C.XLine;
    EXPECT_EQ(R.XLine, C.XLine) << C.Kind << " log " << C.Log << " peak " << C.Peak;
    EXPECT_EQ(R.YLine, C.YLine) << C.Kind << " " << C.XLine << " log " << C.Log << " peak " << C.Peak;
  }
}

TEST_F(TViewReadout, EachViewNamesWhatItShows) {
  const TCase Cases[] = {
      {kTime, true, false, 0, "50", "0", 0, "time", ""},
      {kAmplitude, false, false, 0, "50", "0", 0, "amplitude", ""},
      {kAmplitude, true, false, 0, "50", "0", 0, "amplitude", "db"},
      {kRms, true, false, 0, "50", "0", 0, "rms", "db"},
      {kPower, false, false, 0, "50", "0", 0, "power", ""},
      {kPhase, true, false, 0, "50", "0", 0, "phase", ""},
  };
  for (const TCase& C : Cases) {
    // Called only for its drawing. Mouse position 0 lies left of the Y axis, so the returned
    // readout is of no use and is dropped.
    Read(C);
    EXPECT_EQ(Chart->ReadoutDescription().View, C.XLine);
    // The time and phase cases set Log and still expect no decibels: only the amplitude, RMS and
    // power views change unit with it.
    EXPECT_EQ(Chart->ReadoutDescription().Decibel, C.YLine == "db") << C.XLine;
  }
}
}  // namespace

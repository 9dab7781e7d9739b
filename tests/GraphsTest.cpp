// The graph views against the chart they fill: which settings a Draw writes,
// how many repaints it causes, what it stores in the record, and the points
// it plots. Points are checked by picture: a second chart of the same size
// and settings is filled by the test with points from formulas written out
// here, and both screen images must be identical. Each such check also makes
// sure that a plausible wrong set of points gives a different picture, so a
// picture too coarse to tell them apart fails instead of passing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ChartTestApp.h"
#include "Graphs.h"

// Readable texts in failure messages.
void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace {

// The views' pictures are checked on a pane larger than the window's, so
// that neighbouring points fall on different pixels.
constexpr int ChartWidth = 780;
constexpr int ChartHeight = 420;

// One chart pane with the main window's design values (TPaneChart), its
// recorded warnings and counters of full repaints and plot-area redraws.
struct TPane {
  TPaneChart Base;
  TTechGraph& Chart = *Base.Graph;
  const QStringList& Warnings = Base.Warnings;
  int Paints = 0;
  int Replots = 0;

  TPane() {
    Chart.resize(ChartWidth, ChartHeight);
    QObject::connect(&Chart, &TTechGraph::Painted, [this] { ++Paints; });
    QObject::connect(&Chart, &TTechGraph::Replotted, [this] { ++Replots; });
    ResetCounts();
  }
  void ResetCounts() { Paints = Replots = 0; }
};

using TPoints = std::vector<double>;

// The picture of a chart with Model's settings and exactly the given points
// in the views' one yellow series.
QImage ReferencePicture(const TTechGraph& Model, const TPoints& X, const TPoints& Y) {
  TPane Reference;
  TTechGraph& Chart = Reference.Chart;
  Chart.ClearXY();
  Chart.ClearSeries();
  Chart.AddSeries(static_cast<int>(X.size()), clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  Chart.BeginUpdate();
  Chart.SetTitle(Model.Title());
  Chart.SetXMin(Model.XMin());
  Chart.SetXMax(Model.XMax());
  Chart.SetXName(Model.XName());
  Chart.SetYMin(Model.YMin());
  Chart.SetYMax(Model.YMax());
  Chart.SetYName(Model.YName());
  for (size_t i = 0; i < X.size(); ++i) {
    Chart.AddX(X[i]);
    Chart.AddY(Y[i]);
  }
  Chart.EndUpdate();
  return Chart.ScreenImage().copy();
}

bool HasYellow(const QImage& Picture) {
  for (int y = 0; y < Picture.height(); ++y)
    for (int x = 0; x < Picture.width(); ++x)
      if (Picture.pixel(x, y) == qRgb(255, 255, 0)) return true;
  return false;
}

// Pixels in which two pictures of one size differ.
int DifferentPixels(const QImage& A, const QImage& B) {
  int Count = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) Count += A.pixel(x, y) != B.pixel(x, y);
  return Count;
}

// The chart shows exactly the expected points, and not the wrong ones.
void ExpectPoints(const TTechGraph& Chart, const TPoints& X, const TPoints& Y, const TPoints& WrongX,
                  const TPoints& WrongY) {
  const QImage Shown = Chart.ScreenImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_TRUE(HasYellow(Shown)) << "no curve on the screen image";
  const QImage Expected = ReferencePicture(Chart, X, Y).convertToFormat(QImage::Format_RGB32);
  const QImage Wrong = ReferencePicture(Chart, WrongX, WrongY).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Shown.size(), Expected.size());
  EXPECT_EQ(DifferentPixels(Shown, Expected), 0) << "the plotted points differ from the expected ones";
  EXPECT_GT(DifferentPixels(Shown, Wrong), 0) << "the picture cannot tell the expected points from wrong ones";
}

TPoints Indices(int Count, double Step = 1) {
  TPoints X(Count);
  for (int i = 0; i < Count; ++i) X[i] = i * Step;
  return X;
}

// ---- records ----

std::unique_ptr<TTImeSignal> MakeSignal(int Count = 1024, int Rate = 1024, double Duration = 1) {
  auto Signal = std::make_unique<TTImeSignal>();
  Signal->Count = Count;
  Signal->Rate = Rate;
  Signal->Duration = Duration;
  return Signal;
}

// A sine of 5 cycles and amplitude 0.5 with one sample at -Peak.
void FillSignal(TTImeSignal& Signal, float Peak) {
  for (int i = 0; i < Signal.Count; ++i)
    Signal.Samples[i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 5 * i / Signal.Count));
  Signal.Samples[100] = -Peak;
}

TPoints SamplesOf(const TTImeSignal& Signal) {
  return TPoints(Signal.Samples, Signal.Samples + Signal.Count);
}

constexpr int LargestLine = 64;
constexpr int HalfLine = 128;
constexpr int TinyLine = 200;
constexpr float TinyAmplitude = 2e-9f;  // 1e-9 of the largest: -180 dB, below the floor

std::unique_ptr<TSpectrum> MakeSpectrum(int Lines = 512, int TopFrequency = 512) {
  auto Spectrum = std::make_unique<TSpectrum>();
  Spectrum->Lines = Lines;
  Spectrum->TopFrequency = TopFrequency;
  return Spectrum;
}

// Lines of exactly 0 except the largest (Peak), one of half of it and a tiny
// one; phases 7 degrees apart.
void FillSpectrum(TSpectrum& Spectrum, float Peak) {
  for (int i = 0; i < Spectrum.Lines; ++i) {
    Spectrum.Magnitude[i] = 0;
    Spectrum.Phase[i] = static_cast<float>((7 * i) % 360);
  }
  Spectrum.Magnitude[LargestLine] = Peak;
  Spectrum.Magnitude[HalfLine] = Peak / 2;
  Spectrum.Magnitude[TinyLine] = TinyAmplitude;
}

struct TKindCase {
  std::string Kind;
  QString Title;
  QString LinearName;
  QString DecibelName;
  std::function<double(double)> Derive;  // the plotted linear value of an amplitude
  double DecibelFactor;                   // of the ratio to the largest plotted value
};

const std::vector<TKindCase>& KindCases() {
  static const std::vector<TKindCase> Cases = {
      {"Amplitude", "Frequency spectrum", "Amplitude in mm/s", "Amplitude [dB]",
       [](double a) { return a; }, 20},
      {"Rms", "RMS frequency spectrum", "Amplitude in mm/s Rms", "Rms [dB]",
       [](double a) { return a / std::sqrt(2.0); }, 20},
      {"Power", "Power frequency spectrum", "Power", "Power [dB]", [](double a) { return a * a; }, 10},
  };
  return Cases;
}

TPoints LinearValues(const TSpectrum& Spectrum, const TKindCase& Case) {
  TPoints Y(Spectrum.Lines);
  for (int i = 0; i < Spectrum.Lines; ++i)
    Y[i] = static_cast<float>(Case.Derive(Spectrum.Magnitude[i]));
  return Y;
}

// Ratio to the largest in decibels; an exact 0 at -140, the floor at -160.
TPoints DecibelValues(const TSpectrum& Spectrum, const TKindCase& Case, double Factor) {
  const TPoints Linear = LinearValues(Spectrum, Case);
  const double Largest = Linear[LargestLine];
  TPoints Y(Linear.size());
  for (size_t i = 0; i < Y.size(); ++i)
    Y[i] = Linear[i] == 0 ? -140 : std::max(-160.0, Factor * std::log10(Linear[i] / Largest));
  return Y;
}

void SetAmplitudeView(TAmpltGraph& View, TPane& Pane, TSpectrum& Spectrum, const std::string& Kind,
                      bool LogScale, bool PeakScale = false) {
  View.TechGraph = &Pane.Chart;
  View.Spectrum = &Spectrum;
  View.Kind = Kind;
  View.LogScale = LogScale;
  View.PeakScale = PeakScale;
}

// ---- time view ----

// A time view on its pane over a sine with one peak (FillSignal) of 1024
// samples at 1024 per second.
class TimeGraph : public ::testing::Test {
protected:
  void Show(float Peak, double Duration = 1) {
    Signal = MakeSignal(1024, 1024, Duration);
    FillSignal(*Signal, Peak);
    View.TechGraph = &Pane.Chart;
    View.Signal = Signal.get();
    View.Draw();
  }

  TPane Pane;
  std::unique_ptr<TTImeSignal> Signal;
  TTimeGraph View;
};

TEST_F(TimeGraph, FirstDrawSetsEverythingInOneBatchAndRepaintsOnce) {
  Show(4);

  EXPECT_EQ(Pane.Paints, 1);
  EXPECT_EQ(Pane.Replots, 0);
  EXPECT_TRUE(View.Changed);
  EXPECT_EQ(Pane.Chart.Title(), "Time signal");
  EXPECT_EQ(Pane.Chart.XName(), "Time in msec");
  EXPECT_EQ(Pane.Chart.YName(), "Amplitude in mm/s");
  EXPECT_EQ(Pane.Chart.XMin(), 0);
  EXPECT_EQ(Pane.Chart.XMax(), 1024);
  EXPECT_DOUBLE_EQ(Pane.Chart.YMax(), 1.1 * 4);
  EXPECT_DOUBLE_EQ(Pane.Chart.YMin(), -1.1 * 4);
  EXPECT_FALSE(Pane.Chart.YLog());
  EXPECT_EQ(Signal->MaxAbs, 4.0f);
  EXPECT_TRUE(Pane.Warnings.empty());
  // At the start settings X is the sample index.
  TPoints Shifted = SamplesOf(*Signal);
  Shifted[100] = 0;
  ExpectPoints(Pane.Chart, Indices(1024), SamplesOf(*Signal), Indices(1024), Shifted);
}

TEST_F(TimeGraph, SecondDrawOfTheSameSignalRewritesOnlyTheRange) {
  Show(4);
  // The axis group compares Title, XMin and XMax only: a changed X name
  // survives a Draw that finds those matching.
  Pane.Chart.SetXName(QStringLiteral("marker"));
  Pane.ResetCounts();
  View.Draw();

  EXPECT_EQ(Pane.Paints, 1);  // the range group is entered on every Draw with a non-zero top
  EXPECT_EQ(Pane.Replots, 0);
  EXPECT_EQ(Pane.Chart.XName(), "marker");
  EXPECT_DOUBLE_EQ(Pane.Chart.YMax(), 1.1 * 4);
  EXPECT_DOUBLE_EQ(Pane.Chart.YMin(), -1.1 * 4);

  Pane.Chart.SetTitle(QStringLiteral("other"));
  View.Draw();
  EXPECT_EQ(Pane.Chart.Title(), "Time signal");
  EXPECT_EQ(Pane.Chart.XName(), "Time in msec");
}

TEST_F(TimeGraph, TheLogButtonChangesNothing) {
  Show(4);
  const QImage Linear = Pane.Chart.ScreenImage().copy();
  View.LogScale = true;
  View.Draw();
  EXPECT_TRUE(Pane.Chart.ScreenImage() == Linear);
  EXPECT_EQ(Pane.Chart.YName(), "Amplitude in mm/s");
  EXPECT_FALSE(Pane.Chart.YLog());
}

TEST_F(TimeGraph, XIsTheSampleTimeOverTheSignalLength) {
  // Two seconds of 1024 samples at 1024 per second: X = i * 1024 / 2048.
  Show(1, 2);
  EXPECT_EQ(Pane.Chart.XMax(), 1024);
  ExpectPoints(Pane.Chart, Indices(1024, 0.5), SamplesOf(*Signal), Indices(1024), SamplesOf(*Signal));
}

// ---- peak scale, both views that use it ----

struct TPeakCase {
  const char* Name;
  float FirstPeak;
  float SecondPeak;
  bool PeakScale;
  double Top;  // expected top after the second Draw, in units of the peak
};

void PrintTo(const TPeakCase& Case, std::ostream* Out) { *Out << Case.Name; }

class PeakScale : public ::testing::TestWithParam<TPeakCase> {};

TEST_P(PeakScale, TheRangeOnlyWidensWithPeakScale) {
  const TPeakCase& Case = GetParam();
  TPane TimePane;
  TPane SpectrumPane;
  auto Signal = MakeSignal();
  auto Spectrum = MakeSpectrum();
  TTimeGraph Time;
  Time.TechGraph = &TimePane.Chart;
  Time.Signal = Signal.get();
  TAmpltGraph Amplitude;
  SetAmplitudeView(Amplitude, SpectrumPane, *Spectrum, "Amplitude", false);

  // S is pressed after a first picture of FirstPeak.
  for (float Peak : {Case.FirstPeak, Case.SecondPeak}) {
    FillSignal(*Signal, Peak);
    FillSpectrum(*Spectrum, Peak);
    Time.Draw();
    Amplitude.Draw();
    Time.PeakScale = Amplitude.PeakScale = Case.PeakScale;
  }
  EXPECT_DOUBLE_EQ(TimePane.Chart.YMax(), 1.1 * Case.Top);
  EXPECT_DOUBLE_EQ(TimePane.Chart.YMin(), -1.1 * Case.Top);
  EXPECT_DOUBLE_EQ(SpectrumPane.Chart.YMax(), 1.2 * Case.Top);
  EXPECT_EQ(SpectrumPane.Chart.YMin(), 0);
  EXPECT_EQ(Spectrum->Maximum, Case.SecondPeak);  // the record holds this Draw's extreme
}

INSTANTIATE_TEST_SUITE_P(Graphs, PeakScale,
                         ::testing::Values(TPeakCase{"FallWithout", 2, 1, false, 1},
                                           TPeakCase{"FallWith", 2, 1, true, 2},
                                           TPeakCase{"RiseWith", 1, 2, true, 2},
                                           TPeakCase{"RiseWithout", 1, 2, false, 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- all-zero data ----

struct TZeroCase {
  const char* Name;
  std::function<std::unique_ptr<TGraph>(TPane&, TTImeSignal&, TSpectrum&)> Make;
  double YMin, YMax;
  bool SecondDrawRepaints;  // the phase view marks every point as a change
};

void PrintTo(const TZeroCase& Case, std::ostream* Out) { *Out << Case.Name; }

class AllZero : public ::testing::TestWithParam<TZeroCase> {};

TEST_P(AllZero, SecondDrawOfNothingRedrawsOnlyThePlotAreaExceptPhase) {
  const TZeroCase& Case = GetParam();
  TPane Pane;
  auto Signal = MakeSignal();
  auto Spectrum = MakeSpectrum();
  std::unique_ptr<TGraph> View = Case.Make(Pane, *Signal, *Spectrum);
  View->Draw();
  EXPECT_EQ(Pane.Paints, 1);
  EXPECT_EQ(Pane.Chart.YMin(), Case.YMin);
  EXPECT_EQ(Pane.Chart.YMax(), Case.YMax);

  Pane.ResetCounts();
  View->Draw();
  EXPECT_EQ(View->Changed, Case.SecondDrawRepaints);
  EXPECT_EQ(Pane.Paints, Case.SecondDrawRepaints ? 1 : 0);
  EXPECT_EQ(Pane.Replots, Case.SecondDrawRepaints ? 0 : 1);
  EXPECT_TRUE(Pane.Warnings.empty()) << "an empty range is drawn without a warning";
}

std::unique_ptr<TGraph> ZeroTime(TPane& Pane, TTImeSignal& Signal, TSpectrum&) {
  auto View = std::make_unique<TTimeGraph>();
  View->TechGraph = &Pane.Chart;
  View->Signal = &Signal;
  return View;
}

std::unique_ptr<TGraph> ZeroKind(TPane& Pane, TSpectrum& Spectrum, const std::string& Kind, bool Log) {
  auto View = std::make_unique<TAmpltGraph>();
  SetAmplitudeView(*View, Pane, Spectrum, Kind, Log);
  return View;
}

std::unique_ptr<TGraph> ZeroPhase(TPane& Pane, TTImeSignal&, TSpectrum& Spectrum) {
  auto View = std::make_unique<TPhaseGraph>();
  View->TechGraph = &Pane.Chart;
  View->Spectrum = &Spectrum;
  return View;
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, AllZero,
    ::testing::Values(
        TZeroCase{"Time", ZeroTime, 0, 0, false},
        TZeroCase{"Amplitude",
                  [](TPane& P, TTImeSignal&, TSpectrum& S) { return ZeroKind(P, S, "Amplitude", false); },
                  0, 0, false},
        TZeroCase{"Power",
                  [](TPane& P, TTImeSignal&, TSpectrum& S) { return ZeroKind(P, S, "Power", false); }, 0,
                  0, false},
        TZeroCase{"RmsDecibel",  // the floor is written on every decibel Draw
                  [](TPane& P, TTImeSignal&, TSpectrum& S) { return ZeroKind(P, S, "Rms", true); },
                  -160, 0, true},
        TZeroCase{"Phase", ZeroPhase, 0, 360, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---- amplitude view, by kind ----

void PrintTo(const TKindCase& Case, std::ostream* Out) { *Out << Case.Kind; }

class Kinds : public ::testing::TestWithParam<TKindCase> {};

TEST_P(Kinds, LinearThenDecibelThenLinearAgain) {
  const TKindCase& Case = GetParam();
  TPane Pane;
  auto Spectrum = MakeSpectrum();
  FillSpectrum(*Spectrum, 2);
  TAmpltGraph View;
  const double Largest = static_cast<float>(Case.Derive(2));

  auto ExpectLinear = [&] {
    EXPECT_EQ(Pane.Chart.Title(), Case.Title);
    EXPECT_EQ(Pane.Chart.XName(), "Frequency in Hz");
    EXPECT_EQ(Pane.Chart.YName(), Case.LinearName);
    EXPECT_EQ(Pane.Chart.XMin(), 0);
    EXPECT_EQ(Pane.Chart.XMax(), 512);
    EXPECT_EQ(Pane.Chart.YMin(), 0);
    EXPECT_DOUBLE_EQ(Pane.Chart.YMax(), 1.2 * Largest);
    EXPECT_EQ(Spectrum->Maximum, static_cast<float>(Largest));
    EXPECT_EQ(Spectrum->Minimum, 0.0f);
    TPoints Unscaled(Spectrum->Magnitude, Spectrum->Magnitude + Spectrum->Lines);
    ExpectPoints(Pane.Chart, Indices(512), LinearValues(*Spectrum, Case), Indices(512),
                 Case.Kind == "Amplitude" ? DecibelValues(*Spectrum, Case, 20) : Unscaled);
  };

  SetAmplitudeView(View, Pane, *Spectrum, Case.Kind, false);
  View.Draw();
  EXPECT_EQ(Pane.Paints, 1);
  EXPECT_EQ(Pane.Replots, 0);
  ExpectLinear();

  // The same spectrum again: only the range group is entered (its top is not
  // 0), so a changed X name survives, and the chart repaints once.
  Pane.Chart.SetXName(QStringLiteral("marker"));
  Pane.ResetCounts();
  View.Draw();
  EXPECT_EQ(Pane.Paints, 1);
  EXPECT_EQ(Pane.Replots, 0);
  EXPECT_EQ(Pane.Chart.XName(), "marker");
  Pane.Chart.SetXName(QStringLiteral("Frequency in Hz"));

  SetAmplitudeView(View, Pane, *Spectrum, Case.Kind, true);
  Pane.ResetCounts();
  View.Draw();
  EXPECT_EQ(Pane.Paints, 1);
  EXPECT_EQ(Pane.Chart.Title(), Case.Title);
  EXPECT_EQ(Pane.Chart.YName(), Case.DecibelName);
  EXPECT_EQ(Pane.Chart.YMin(), -160);
  EXPECT_EQ(Pane.Chart.YMax(), 0);
  EXPECT_EQ(Spectrum->Maximum, 0.0f);
  EXPECT_EQ(Spectrum->Minimum, 0.0f);
  // Half the largest amplitude is -6.02 dB in every kind, exact zeros at
  // -140, the tiny line on the floor. Wrong: power converted with 20 log10.
  const TPoints Decibels = DecibelValues(*Spectrum, Case, Case.DecibelFactor);
  EXPECT_NEAR(Decibels[HalfLine], -6.0206, 1e-4);
  EXPECT_EQ(Decibels[TinyLine], -160);
  TPoints Wrong = Decibels;
  Wrong[HalfLine] = -12.04;
  ExpectPoints(Pane.Chart, Indices(512), Decibels, Indices(512), Wrong);

  // Back to Lin with the same kind: a linear picture never keeps the dB caption.
  SetAmplitudeView(View, Pane, *Spectrum, Case.Kind, false);
  View.Draw();
  ExpectLinear();
}

TEST_P(Kinds, XIsTheLineFrequency) {
  // 512 lines up to 1024 Hz: X = i * 1024 / 512.
  const TKindCase& Case = GetParam();
  TPane Pane;
  auto Spectrum = MakeSpectrum(512, 1024);
  FillSpectrum(*Spectrum, 2);
  TAmpltGraph View;
  SetAmplitudeView(View, Pane, *Spectrum, Case.Kind, false);
  View.Draw();
  EXPECT_EQ(Pane.Chart.XMax(), 1024);
  const TPoints Y = LinearValues(*Spectrum, Case);
  ExpectPoints(Pane.Chart, Indices(512, 2), Y, Indices(512), Y);
}

INSTANTIATE_TEST_SUITE_P(Graphs, Kinds, ::testing::ValuesIn(KindCases()),
                         [](const auto& Info) { return Info.param.Kind; });

TEST(AmpltGraph, PeakScaleKeepsTheLinearTopWhenSwitchingToDecibels) {
  TPane Pane;
  auto Spectrum = MakeSpectrum();
  FillSpectrum(*Spectrum, 2);
  TAmpltGraph View;
  SetAmplitudeView(View, Pane, *Spectrum, "Rms", false);
  View.Draw();
  const double LinearTop = Pane.Chart.YMax();
  EXPECT_DOUBLE_EQ(LinearTop, 1.2 * static_cast<float>(2 / std::sqrt(2.0)));

  SetAmplitudeView(View, Pane, *Spectrum, "Rms", true, true);
  View.Draw();
  EXPECT_EQ(Pane.Chart.YName(), "Rms [dB]");
  EXPECT_EQ(Pane.Chart.YMin(), -160);
  EXPECT_EQ(Pane.Chart.YMax(), LinearTop);  // above 1.2 x 0 dB, so it stays
}

TEST(AmpltGraph, BothPanesOnOneViewDoNotLeakTheDecibelScale) {
  TPane Upper;
  TPane Lower;
  auto Spectrum = MakeSpectrum();
  FillSpectrum(*Spectrum, 2);
  const TKindCase& Amplitude = KindCases()[0];
  TAmpltGraph View;  // one object for both panes, as in the window

  for (int Cycle = 0; Cycle < 2; ++Cycle) {
    SetAmplitudeView(View, Upper, *Spectrum, "Amplitude", true);
    View.Draw();
    SetAmplitudeView(View, Lower, *Spectrum, "Amplitude", false);
    View.Draw();

    EXPECT_EQ(Upper.Chart.YName(), "Amplitude [dB]");
    EXPECT_EQ(Upper.Chart.YMin(), -160);
    EXPECT_EQ(Upper.Chart.YMax(), 0);
    EXPECT_EQ(Lower.Chart.YName(), "Amplitude in mm/s");
    EXPECT_EQ(Lower.Chart.YMin(), 0);
    EXPECT_DOUBLE_EQ(Lower.Chart.YMax(), 1.2 * 2);
    EXPECT_EQ(Spectrum->Maximum, 2.0f);  // the lower pane's Draw came last
    ExpectPoints(Upper.Chart, Indices(512), DecibelValues(*Spectrum, Amplitude, 20), Indices(512),
                 LinearValues(*Spectrum, Amplitude));
    ExpectPoints(Lower.Chart, Indices(512), LinearValues(*Spectrum, Amplitude), Indices(512),
                 DecibelValues(*Spectrum, Amplitude, 20));
  }
}

// ---- phase view ----

TEST(PhaseGraph, SwitchFromAmplitudeSetsAllInOneBatchAndAlwaysRepaints) {
  TPane Pane;
  auto Spectrum = MakeSpectrum(512, 1024);
  FillSpectrum(*Spectrum, 2);
  TAmpltGraph Amplitude;
  SetAmplitudeView(Amplitude, Pane, *Spectrum, "Amplitude", true);
  Amplitude.Draw();

  TPhaseGraph View;
  View.TechGraph = &Pane.Chart;
  View.Spectrum = Spectrum.get();
  Pane.ResetCounts();
  View.Draw();
  EXPECT_EQ(Pane.Paints, 1);
  EXPECT_EQ(Pane.Replots, 0);
  EXPECT_EQ(Pane.Chart.Title(), "Phase spectrum");
  EXPECT_EQ(Pane.Chart.XName(), "Frequency in Hz");
  EXPECT_EQ(Pane.Chart.YName(), "Phase in degrees");
  EXPECT_EQ(Pane.Chart.XMin(), 0);
  EXPECT_EQ(Pane.Chart.XMax(), 1024);
  EXPECT_EQ(Pane.Chart.YMin(), 0);
  EXPECT_EQ(Pane.Chart.YMax(), 360);
  const TPoints Phases(Spectrum->Phase, Spectrum->Phase + 512);
  ExpectPoints(Pane.Chart, Indices(512, 2), Phases, Indices(512), Phases);

  // With as many lines as Hz the axis group matches on the next Draw and is
  // skipped, yet every Draw ends with a full repaint, and the scale flags
  // change nothing in the picture.
  Spectrum->TopFrequency = 512;
  View.Draw();
  const QImage Plain = Pane.Chart.ScreenImage().copy();
  View.LogScale = true;
  View.PeakScale = true;
  Pane.ResetCounts();
  View.Draw();
  EXPECT_TRUE(View.Changed);
  EXPECT_EQ(Pane.Paints, 1);
  EXPECT_EQ(Pane.Replots, 0);
  EXPECT_TRUE(Pane.Chart.ScreenImage() == Plain);
  Pane.Chart.SetXName(QStringLiteral("marker"));
  View.Draw();
  EXPECT_EQ(Pane.Chart.XName(), "marker");
}

// A magnitude whose square passes the float range shows at the top of the
// power display, linear and in decibels: no inf or NaN reaches the chart.
TEST(AmpltGraph, PowerOfAnExtremeMagnitudeStaysInTheFloatRange) {
  constexpr double Largest = std::numeric_limits<float>::max();
  auto Spectrum = MakeSpectrum();
  FillSpectrum(*Spectrum, 1e30f);  // squares of 1e60 and 2.5e59
  Spectrum->Magnitude[300] = 1e19f;  // square 1e38, still a float
  for (const bool LogScale : {false, true}) {
    TPane Pane;
    TAmpltGraph View;
    SetAmplitudeView(View, Pane, *Spectrum, "Power", LogScale);
    View.Draw();
    const TValueList& Y = Pane.Chart.YValues();
    ASSERT_EQ(Y.size(), 512u);
    for (double Value : Y) ASSERT_TRUE(std::isfinite(Value)) << Value;
    EXPECT_TRUE(std::isfinite(Pane.Chart.YMax()));
    EXPECT_TRUE(Pane.Warnings.empty());
    if (LogScale) {
      EXPECT_EQ(Y[LargestLine], 0);
      EXPECT_EQ(Y[HalfLine], 0);
      EXPECT_NEAR(Y[300], 10 * std::log10(1e38 / Largest), 1e-4);
      EXPECT_EQ(Pane.Chart.YMax(), 0);
    } else {
      EXPECT_EQ(Y[LargestLine], Largest);
      EXPECT_EQ(Y[HalfLine], Largest);
      EXPECT_NEAR(Y[300], 1e38, 1e32);
      EXPECT_DOUBLE_EQ(Spectrum->Maximum, Largest);
      EXPECT_DOUBLE_EQ(Pane.Chart.YMax(), 1.2 * Largest);
    }
  }
}

// ---- every linear view leaves a logarithmic Y axis linear ----

TEST(Graphs, EveryViewSwitchesALogarithmicYAxisBackToLinear) {
  auto Signal = MakeSignal();
  FillSignal(*Signal, 1);
  auto Spectrum = MakeSpectrum();
  FillSpectrum(*Spectrum, 2);
  TTimeGraph Time;
  Time.Signal = Signal.get();
  TAmpltGraph Linear;
  Linear.Spectrum = Spectrum.get();
  Linear.Kind = "Rms";
  TPhaseGraph Phase;
  Phase.Spectrum = Spectrum.get();

  for (TGraph* View : std::initializer_list<TGraph*>{&Time, &Linear, &Phase}) {
    TPane Pane;
    Pane.Chart.SetYLog(true);
    View->TechGraph = &Pane.Chart;
    View->Draw();
    EXPECT_FALSE(Pane.Chart.YLog());
    EXPECT_TRUE(View->Changed);
  }
}

}  // namespace

namespace {

// One kept spectrum of ones, as a pane's references hand it to the views.
class TOneKept : public TBackTraces {
public:
  explicit TOneKept(int Lines) : Magnitude(static_cast<std::size_t>(Lines), 1.0f) {}
  int BackSpectrumCount() const override { return 1; }
  TBackSpectrum BackSpectrum(int) const override {
    TBackSpectrum Back;
    Back.Magnitude = Magnitude.data();
    Back.Lines = static_cast<int>(Magnitude.size());
    Back.TopFrequency = Back.Lines;
    Back.Colour = 0xFFFFFF;
    return Back;
  }
  void AddTo(TTechGraph&, int) override {}
  std::vector<float> Magnitude;
};

// A live spectrum of zeros has no largest line to divide by: the kept one
// stands at its own 0 dB instead of at an infinite level, and the range
// stays -160 to 0 dB.
TEST(AmpltGraph, AKeptSpectrumOverALiveOneOfZerosStaysFinite) {
  TPane Pane;
  auto Spectrum = MakeSpectrum();
  TOneKept Kept(512);
  TAmpltGraph View;
  View.TechGraph = &Pane.Chart;
  View.Spectrum = Spectrum.get();
  View.Kind = "Amplitude";
  View.LogScale = true;
  View.BackTraces = &Kept;
  View.Draw();
  ASSERT_EQ(Pane.Chart.SeriesCount(), 2);
  const TValueList& Y = Pane.Chart.YValues();
  for (std::size_t i = 0; i < Y.size(); ++i) ASSERT_TRUE(std::isfinite(Y[i])) << i;
  EXPECT_EQ(Y[512 + 100], 0) << "the kept spectrum on its own largest line";
  EXPECT_EQ(Pane.Chart.YMax(), 0);
  EXPECT_EQ(Pane.Chart.YMin(), -160);
}

}  // namespace

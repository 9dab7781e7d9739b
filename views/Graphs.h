#pragma once
// The graph views: each turns one record into chart settings and data. A view
// holds references to the chart and the record it draws, never ownership;
// the caller sets them and the flags before every Draw.
//
// Every Draw clears the chart's lists, adds one yellow series, compares groups
// of chart settings with what it wants and rewrites only the groups that
// differ (inside one BeginUpdate bracket), adds the points and ends with
// EndUpdate when a setting was written, else with the cheaper Replot.

#include <string>

#include "Spectrum.h"
#include "TechGraph.h"
#include "TimeSignal.h"

// A kept spectrum that the spectrum views draw behind their own series,
// derived as their own lines: the same kind, scale and decibel reference.
struct TBackSpectrum {
  const float* Magnitude = nullptr;  // Lines values, the analysis' amplitudes
  const float* Phase = nullptr;      // Lines values in degrees; none: not in the phase view
  int Lines = 0;
  double TopFrequency = 0;
  TColor Colour = 0;
  const std::string* Legend = nullptr;  // the series' name
  // Its continuous spectrum, TAmpltGraph::ContinuousPoints magnitudes, or
  // none; drawn behind its lines in its colour. Serial tells one kept
  // spectrum from another, for the curve's derived values.
  const float* Continuous = nullptr;
  unsigned long long Serial = 0;
};

// Traces drawn behind a view's own series: the window's kept references.
class TBackTraces {
public:
  virtual ~TBackTraces() = default;
  // The kept spectra, oldest first; the time view shows none of them.
  virtual int BackSpectrumCount() const { return 0; }
  virtual TBackSpectrum BackSpectrum(int Index) const { (void)Index; return {}; }
  // Called by Draw last, before the repaint, with the number of kept
  // spectra it drew: names the view's own series and notes the title.
  virtual void AddTo(TTechGraph& Chart, int ShownSpectra) = 0;
};

// What the decibel display is relative to: the live trace's largest line,
// or 1 mm/s (1 (mm/s)^2 for power).
enum class TDecibelReference { LargestLine, OneMmPerSecond };

// The most kept spectra a view draws behind its own.
constexpr int MaxBackSpectra = 3;

class TGraph {
public:
  virtual ~TGraph() = default;
  // Fills TechGraph from the record and leaves the chart repainted.
  virtual void Draw() = 0;

  bool LogScale = false;            // decibel display (amplitude view only)
  bool PeakScale = false;           // the Y range only widens
  TTechGraph* TechGraph = nullptr;  // not owned
  bool Changed = false;             // this Draw changed a chart setting
  TBackTraces* BackTraces = nullptr;  // not owned; none: the view's own series alone
};

class TTimeGraph : public TGraph {
public:
  // Plots Samples[0..Count-1] over i * Rate / (Duration * Count) and stores
  // the largest |sample| in the record's MaxAbs.
  void Draw() override;
  TTImeSignal* Signal = nullptr;  // not owned; needs Count >= 1

private:
  void SetAxis();
  void SetRange(double Peak);
};

class TAmpltGraph : public TGraph {
public:
  // Plots the amplitude, RMS or power of each line, linear or in decibels,
  // and stores the extremes it derives in the record's Maximum and Minimum.
  void Draw() override;
  std::string Kind;               // "Amplitude", "Rms" or "Power"
  TSpectrum* Spectrum = nullptr;  // not owned; needs 1 <= Lines <= 10001
  // The continuous spectrum of the same samples, ContinuousPoints
  // magnitudes at 16 points per line scaled as the lines (not owned), or
  // none. Derived as the lines are, on their decibel reference, and drawn
  // behind them in a dim colour of its own; the range stays the lines'.
  const float* Continuous = nullptr;
  static constexpr int ContinuousPoints = 8193;
  static constexpr int ContinuousPerLine = 16;
  TDecibelReference DbReference = TDecibelReference::LargestLine;
  bool Stems = false;  // the lines as stems from the axis' bottom, not joined

  // The decibels' reference of the last Draw: the live trace's largest
  // derived line, or 1; and the Y axis' bottom it chose in decibels.
  float DecibelReferenceValue() const { return DecibelReference; }
  double DecibelBottom() const { return FDecibelTop + DecibelSpan; }
  static constexpr double DecibelSpan = -160;

private:
  void DeriveValues(int Count);
  void DeriveBackSpectra();
  void AddBackSpectra();
  double LargestShown() const;
  void SetNames();
  void SetFrequencyAxis();
  void SetRange();
  void SetLowerEnd(double Smallest);
  void SetDecibelFloor();
  void SetLinearAxis();
  void DeriveContinuous();
  void AddContinuous();

  float Values[10001] = {};       // the values being plotted
  float ContinuousValues[ContinuousPoints] = {};
  double ContinuousX[ContinuousPoints] = {};
  double ContinuousY[ContinuousPoints] = {};
  float DecibelReference = 0;     // what the decibels are relative to
  float FLargestLine = 0;         // the live trace's largest derived value, in the shown scale
  float FLargestContinuous = 0;
  double FDecibelTop = 0;         // the Y axis' top in decibels: 0 or a multiple of 20
  float BackValues[MaxBackSpectra][10001] = {};
  float FLargestBack[MaxBackSpectra] = {};
  int FBackCount = 0;
  float FBackReference = 1;  // what the kept spectra's decibels are relative to
  // The kept spectra's continuous curves as shown, each with what it was
  // derived from: a redraw of the same derives nothing anew.
  struct TBackCurve {
    float Values[ContinuousPoints] = {};
    unsigned long long Serial = 0;
    std::string Kind;
    bool LogScale = false;
    float Reference = 0;
    float Largest = 0;
    bool Valid = false;
    bool Shown = false;  // this Draw's spectrum in the slot has a curve
  } FBackCurves[MaxBackSpectra];
  void DeriveBackCurve(const TBackSpectrum& Back, TBackCurve& Curve);
  // What ContinuousValues were derived from.
  struct TDerivedFrom {
    float Source[ContinuousPoints] = {};
    std::string Kind;
    bool LogScale = false;
    float Reference = 0;
    float Largest = 0;
    bool Valid = false;
  } FDerived;
};

class TPhaseGraph : public TGraph {
public:
  // Plots the phase of each line in degrees on a fixed 0..360 range; it
  // always ends with a full repaint.
  void Draw() override;
  TSpectrum* Spectrum = nullptr;  // not owned; needs Lines >= 1

private:
  int AddBackPhases();
};

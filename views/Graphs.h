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

// Traces drawn behind a view's own series: the window's kept references.
class TBackTraces {
public:
  virtual ~TBackTraces() = default;
  // Called by Draw after the view's own series and points, before the
  // repaint: appends further series with their points, drawn behind.
  virtual void AddTo(TTechGraph& Chart) = 0;
};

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

private:
  void DeriveValues(int Count);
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
  float DecibelReference = 0;     // the largest line, before the decibels
  // What ContinuousValues were derived from.
  struct TDerivedFrom {
    float Source[ContinuousPoints] = {};
    std::string Kind;
    bool LogScale = false;
    float Reference = 0;
    bool Valid = false;
  } FDerived;
};

class TPhaseGraph : public TGraph {
public:
  // Plots the phase of each line in degrees on a fixed 0..360 range; it
  // always ends with a full repaint.
  void Draw() override;
  TSpectrum* Spectrum = nullptr;  // not owned; needs Lines >= 1
};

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

class TGraph {
public:
  virtual ~TGraph() = default;
  // Fills TechGraph from the record and leaves the chart repainted.
  virtual void Draw() = 0;

  bool LogScale = false;            // decibel display (amplitude view only)
  bool PeakScale = false;           // the Y range only widens
  TTechGraph* TechGraph = nullptr;  // not owned
  bool Changed = false;             // this Draw changed a chart setting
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

private:
  void DeriveValues(int Count);
  void SetNames();
  void SetFrequencyAxis();
  void SetRange();
  void SetLowerEnd(double Smallest);
  void SetDecibelFloor();
  void SetLinearAxis();

  float Values[10001] = {};       // the values being plotted
};

class TPhaseGraph : public TGraph {
public:
  // Plots the phase of each line in degrees on a fixed 0..360 range; it
  // always ends with a full repaint.
  void Draw() override;
  TSpectrum* Spectrum = nullptr;  // not owned; needs Lines >= 1
};

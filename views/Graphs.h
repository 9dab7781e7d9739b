#pragma once
// The graph views: each turns one record into chart settings and data. A view
// holds references to the chart and the record it draws, never ownership;
// the caller sets them and the flags before every Draw.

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
  void Draw() override;
  TTImeSignal* Signal = nullptr;  // not owned; needs Count >= 1
};

class TAmpltGraph : public TGraph {
public:
  void Draw() override;
  std::string Kind;               // "Amplitude", "Rms" or "Power"
  TSpectrum* Spectrum = nullptr;  // not owned; needs Lines >= 1

private:
  float Values[10001] = {};       // the values being plotted
};

class TPhaseGraph : public TGraph {
public:
  void Draw() override;
  TSpectrum* Spectrum = nullptr;  // not owned; needs Lines >= 1
};

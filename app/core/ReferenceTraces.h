#pragma once
// The reference traces of one chart pane: spectra the user kept to compare
// with what the pane shows now, each with its legend text and one of three
// colours. A reference holds the line magnitudes and phases it was made
// from, so the pane draws it in whatever view and scale it shows. Nothing
// is kept beyond the store's life. Plain C++.

#include <cstddef>
#include <string>
#include <vector>

#include "Generator.h"

struct TReferenceTrace {
  std::string Legend;  // "Hanning, 50.5 Hz"
  int Colour = 0;      // 0..2, which of the three reference colours
  int Lines = 0;
  double TopFrequency = 0;     // Hz of line Lines
  std::vector<float> Magnitude;  // Lines amplitudes
  std::vector<float> Phase;      // Lines phases in degrees; empty: unknown (an average keeps none)
  std::vector<float> Continuous;  // its continuous spectrum where it was shown; else empty
  unsigned long long Serial = 0;  // set by the store: one for each trace it keeps
};

class TReferenceStore {
public:
  static constexpr int Capacity = 3;

  // Keeps Trace, whose colour it sets. With Capacity references kept, the
  // new one replaces the oldest and takes its colour; else it takes the
  // first colour no kept reference has. A trace without lines is not kept.
  void Keep(TReferenceTrace Trace);
  void Clear();
  int Count() const { return static_cast<int>(FTraces.size()); }
  // Oldest first.
  const TReferenceTrace& Trace(int Index) const { return FTraces[static_cast<std::size_t>(Index)]; }

private:
  int FreeColour() const;

  std::vector<TReferenceTrace> FTraces;  // oldest first
  unsigned long long FKept = 0;
};

// What a signal is, for a legend: "50.5 Hz", "50 + 120 Hz", "Square 10 Hz",
// "Impuls"; the frequencies after the divider, Separator their decimal
// point. Settings that do not read give "".
std::string SignalCaption(const TSignalSettings& Settings, const std::string& Separator = ".");
// Whether two settings give the same caption: the type, the divider and
// the components' frequencies and amplitudes.
bool SameCaption(const TSignalSettings& A, const TSignalSettings& B);
// A trace's legend text: "Hanning, 50.5 Hz", and the zero padding only when
// it kept fewer than all Count samples: ", Z 128", with ", kept samples
// windowed" when the window covered only those.
std::string TraceLegend(const std::string& WindowCaption, const std::string& Signal, int KeptSamples, int Count,
                        bool KeptOnly);
// The live trace's: "now: " and the same.
std::string LiveLegend(const std::string& WindowCaption, const std::string& Signal, int KeptSamples, int Count,
                       bool KeptOnly);

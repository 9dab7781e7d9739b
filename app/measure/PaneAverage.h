#pragma once
// TPaneAverage: what a pane shows with "Average Spectra" on: a spectrum
// record whose magnitudes are the amplitudes of the mean power of the last
// K analyses (TSpectrumAverager), for the amplitude, RMS and power views.
// Each analysis goes into the mean once, however often the pane redraws;
// the mean restarts when its inputs change (Epoch, counted by the window
// for every setting but the Run tick and the noise) or K does. Plain C++;
// the record is made with the object, Shown allocates nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "Spectrum.h"
#include "SpectrumAverager.h"

// The depths the pane offers: "Off", "4", "16", "64".
constexpr int AverageDepths[] = {1, 4, 16, 64};

class TPaneAverage {
public:
  TPaneAverage();

  // K: 1 (off), 4, 16 or 64; a change restarts the mean.
  void SetDepth(int Depth);
  int Depth() const { return FAverager->Depth(); }
  bool On() const { return Depth() > 1; }

  // The spectrum to draw for analysis Serial of Current: Current itself
  // when off, else the mean with Current added if Serial is new. Phase and
  // the record's other fields are Current's.
  TSpectrum& Shown(TSpectrum& Current, std::uint64_t Serial, std::uint64_t Epoch);

  // "mean of 12 of 16", "mean of 16"; "" when off.
  std::string Note() const { return AverageNote(FAverager->Filled(), Depth()); }

private:
  std::unique_ptr<TSpectrumAverager> FAverager;
  std::unique_ptr<TSpectrum> FMean;
  std::uint64_t FSerial = 0, FEpoch = 0;
  bool FAdded = false;  // an analysis is in the mean
};

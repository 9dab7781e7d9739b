/*
 * Returns either the current spectrum or a running mean of recent ones, held in a record of its
 * own.
 */
#include "PaneAverage.h"

#include <algorithm>

TPaneAverage::TPaneAverage()
    : FAverager(std::make_unique<TSpectrumAverager>()), FMean(std::make_unique<TSpectrum>()) {}

void TPaneAverage::SetDepth(int Depth) {
  if (Depth == FAverager->Depth()) return;
  FAverager->SetDepth(Depth);
  FAdded = false;
}

TSpectrum& TPaneAverage::Shown(TSpectrum& Current, std::uint64_t Serial, std::uint64_t Epoch) {
  const int Lines = Current.Lines;
  if (!On() || Lines <= 0 || Lines > TSpectrumAverager::MaxLines) return Current;
  // Restarting before the add keeps spectra of different epochs out of one mean.
  if (FAdded && Epoch != FEpoch) FAverager->Restart();
  if (!FAdded || Epoch != FEpoch || Serial != FSerial) {
    FAverager->Add(Lines, Current.Magnitude, FMean->Magnitude);
    FSerial = Serial;
    FEpoch = Epoch;
    FAdded = true;
  }
  // Only magnitudes are averaged; the phase is copied on every call.
  std::copy(Current.Phase, Current.Phase + Lines, FMean->Phase);
  FMean->Lines = Lines;
  FMean->TopFrequency = Current.TopFrequency;
  return *FMean;
}

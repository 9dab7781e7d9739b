#include "SpectrumAverager.h"

#include <algorithm>
#include <cmath>

TSpectrumAverager::TSpectrumAverager()
    : FPowers(new double[static_cast<std::size_t>(MaxDepth) * MaxLines]), FSums(new double[MaxLines]) {}

void TSpectrumAverager::SetDepth(int Depth) {
  const int depth = std::clamp(Depth, 1, MaxDepth);
  if (depth != FDepth) Restart();
  FDepth = depth;
}

void TSpectrumAverager::Restart() {
  FFilled = 0;
  FNext = 0;
  FCount = 0;
  FResumFrom = 0;
}

// A running sum loses what it once held above a power when that power
// leaves: after a noise of 1000 mm/s its lines' sums would keep errors far
// above a noise of 0.001 taking its place. Each Add therefore sums a block
// of lines afresh from the store, every line once in K Adds, so an error
// lives at most 2 K Adds, for about as much work as the running update.
void TSpectrumAverager::ResumBlock() {
  const int block = (FCount + FDepth - 1) / FDepth;
  const int last = std::min(FCount, FResumFrom + block);
  const double* powers = FPowers.get();
  for (int k = FResumFrom; k < last; ++k) {
    double sum = 0;
    for (int s = 0; s < FFilled; ++s) sum += powers[static_cast<std::size_t>(s) * MaxLines + k];
    FSums[k] = sum;
  }
  FResumFrom = last == FCount ? 0 : last;
}

// The sums are kept running: the new power is added and the oldest, once
// K are in, taken off. They are held in double, and a sum that rounding
// leaves a hair below zero is read as zero.
void TSpectrumAverager::Add(int Count, const float Amplitudes[], float Mean[]) {
  const int count = std::clamp(Count, 0, MaxLines);
  if (count != FCount) {
    Restart();
    FCount = count;
  }
  if (FFilled == 0) std::fill(FSums.get(), FSums.get() + count, 0.0);
  double* slot = FPowers.get() + static_cast<std::size_t>(FNext) * MaxLines;
  const bool full = FFilled == FDepth;
  double* sums = FSums.get();
  for (int k = 0; k < count; ++k) {
    const double power = static_cast<double>(Amplitudes[k]) * Amplitudes[k];
    if (full) sums[k] -= slot[k];
    slot[k] = power;
    sums[k] += power;
  }
  if (!full) ++FFilled;
  FNext = FNext + 1 == FDepth ? 0 : FNext + 1;
  ResumBlock();
  const double scale = 1.0 / FFilled;
  for (int k = 0; k < count; ++k) Mean[k] = static_cast<float>(std::sqrt(std::max(0.0, sums[k] * scale)));
}

std::string AverageNote(int Filled, int Depth) {
  if (Depth <= 1) return "";
  if (Filled >= Depth) return "mean of " + std::to_string(Depth);
  return "mean of " + std::to_string(Filled) + " of " + std::to_string(Depth);
}

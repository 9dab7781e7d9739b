#pragma once
// The mean of the last K analyses' power spectra, for a pane that averages
// its spectra: each Add takes one analysis' line amplitudes and gives the
// amplitudes of the mean power, sqrt(mean of |X_k|^2) over the analyses
// kept (fewer than K until K are in). Plain C++; the store for the deepest
// mean is made with the object (about 260 KB: keep it on the heap), Add and
// Restart allocate nothing.

#include <memory>
#include <string>

class TSpectrumAverager {
public:
  static constexpr int MaxLines = 512;
  static constexpr int MaxDepth = 64;

  TSpectrumAverager();

  // K, 1..MaxDepth (1: no averaging); a change of K restarts the mean.
  void SetDepth(int Depth);
  int Depth() const { return FDepth; }
  // The number of analyses in the mean, 0..K.
  int Filled() const { return FFilled; }
  // Forgets every analysis: the next Add starts a new mean.
  void Restart();

  // Takes Amplitudes[0..Count-1] (Count 1..MaxLines; a Count other than
  // the last one's restarts the mean) and writes the amplitudes of the
  // mean power to Mean[0..Count-1]. Mean may be Amplitudes.
  void Add(int Count, const float Amplitudes[], float Mean[]);

private:
  void ResumBlock();

  int FDepth = 1;
  int FFilled = 0;
  int FNext = 0;   // the slot the next analysis goes to
  int FCount = 0;  // lines per analysis in the store
  int FResumFrom = 0;  // the first line of the next block summed afresh
  std::unique_ptr<double[]> FPowers;  // MaxDepth slots of MaxLines powers
  std::unique_ptr<double[]> FSums;   // per line, the sum over the slots kept
};

// The pane title's note of the mean: "mean of 12 of 16" until K are in,
// then "mean of 16"; "" without averaging (K of 1).
std::string AverageNote(int Filled, int Depth);

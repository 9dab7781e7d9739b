#pragma once
// The continuous spectrum of the analysed samples: the transform of the
// 1024 windowed samples extended with zeros to 16,384, at 16 points per
// spectral line from 0 to half the sampling rate (8,193 points), scaled as
// the analysis scales its lines, so that point 16 k equals line k's
// magnitude for k = 1..511. Line 0 also carries the term at half the
// sampling rate; here that term is point 8192.
//
// Our own FFT in 32-bit floats, pruned to the sixteenth of its input that is
// not zero: the 8,192 complex points of the real transform are sixteen
// 512-point transforms of the modulated samples, run side by side in the
// lanes of one array. Tables and work arrays are made once, with the object
// (about 200 KB: keep it on the heap); Compute allocates nothing.

class TContinuousSpectrum {
public:
  static constexpr int SampleCount = 1024;
  static constexpr int PointsPerLine = 16;
  static constexpr int PointCount = SampleCount / 2 * PointsPerLine + 1;  // 8193

  TContinuousSpectrum();

  // Magnitude[p] = |X(p / 16)| / 512 * Correction for p = 0..8192, where
  // X(f) = sum over j < 1024 of Samples[j] e^(+2 pi i j f / 1024), the sign
  // of the analysis's transform. Correction is the factor the analysis
  // multiplies its magnitudes by. Samples and Magnitude must not overlap.
  void Compute(const float Samples[], float Correction, float Magnitude[]);

private:
  static constexpr int Lanes = PointsPerLine;             // one 512-point transform per lane
  static constexpr int Rows = SampleCount / 2;            // 512 complex samples
  static constexpr int Points = Rows * Lanes;             // 8192 complex points

  void Modulate(const float Samples[]);
  void Butterflies();
  void Untangle(float Correction, float* __restrict Magnitude) const;

  // e^(2 pi i j r / 8192) for row j and lane r, row by row.
  alignas(32) float FModRe[Points];
  alignas(32) float FModIm[Points];
  // e^(2 pi i k / 512) for k < 256: the butterflies' twiddles.
  float FTwiddleRe[Rows / 2];
  float FTwiddleIm[Rows / 2];
  // e^(2 pi i p / 16384) for p = 0..8192: the real transform's untangling.
  float FHalfRe[Points + 1];
  float FHalfIm[Points + 1];
  // The complex transform Z[16 m + r] at row m, lane r.
  alignas(32) float FRe[Points];
  alignas(32) float FIm[Points];
  // Row j's place in the butterflies' input: j with its 9 bits reversed.
  short FRowOf[Rows];
};

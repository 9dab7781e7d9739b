#pragma once
// Numeric routines over a count and raw arrays of 32-bit floats. Every routine
// treats entries 0..Count-1 only (the transform its 1-based layout) and works
// in place or through an out-parameter; none allocates. Only the catalogue
// windows keep state: their tapers, made once and kept (TaperCache.h).
// A Count of 0 or less leaves the arrays alone.

// Window types: the indices of the window table's first entries (WindowTable.h).
enum TWindowType : int {
  wtRectangular = 0,
  wtHanning = 1,
  wtHamming = 2,
  wtFlatTop = 3,
  wtTriangle = 4,
  wtBlackmann = 5,
  wtExponentDown = 6,
};

// Multiplies Values[i] by the window w(i), N = Count. Types outside the
// window table change nothing. "Exponent down" needs Count >= 2; a
// catalogue window needs Count <= 8201 (the records' capacity) and leaves
// the values as they are beyond it. Parameter is an adjustable window's
// (WindowParameter limits it); without it, the window's default.
void ApplyWindow(int Type, int Count, float Values[]);
void ApplyWindow(int Type, int Count, float Values[], double Parameter);
// Multiplies magnitudes by the window's gain factor; rectangular and types
// outside the table do nothing.
void WindowCorrection(int Count, int Type, float Values[]);
void WindowCorrection(int Count, int Type, float Values[], double Parameter);
// The gain factor WindowCorrection applies: the classic windows' constants,
// the catalogue's N / sum of its taper over 1024 samples, and 1 for
// "Rectangular" and types outside the table.
float WindowGain(int Type);
float WindowGain(int Type, double Parameter);
// Values[i] := Factor * Values[i].
void ScaleValues(int Count, float Values[], float Factor);

// Target[i+1] := Source[i], top down, so Source and Target may be one array.
// Target[0] is not touched; Count must not exceed Target's highest index.
void LoadReal(int Count, const float Source[], float Target[]);
// Radix-2 complex FFT of n points in Data[1..2n] (1-based, interleaved),
// in place; Data[0] is not touched. Sign +1: positive exponent, unscaled.
// n must be a power of two; any other n leaves Data as it is.
void ComplexFFT(float Data[], int n, int Sign);
// Real FFT of 2n samples in Data[1..2n], in place, with
// Fk = sum of x_j e^(+2 pi i jk / 2n), unscaled. Afterwards Data[1] = F0,
// Data[2] = Fn and Data[2k+1], Data[2k+2] = Re, Im of Fk for k = 1..n-1.
// n must be a power of two (at most 4096 in the record arrays); any other n
// leaves Data as it is.
void RealFFT(float Data[], int n, int Sign);
// Re[i] := Source[2i+1] / n, Im[i] := Source[2i+2] / n for i = 0..n-1, so
// Re[0] = F0 / n and Im[0] = Fn / n. Re may be Source; Im must be another array.
void SplitComplex(int n, const float Source[], float Re[], float Im[]);

// Per line: ReMag becomes the magnitude, ImPhase the phase in degrees [0, 360)
// by the quadrant of (re, im). On an axis: re > 0 gives 0, re < 0 180,
// im > 0 90, im < 0 270; a line with re = im = 0 keeps the phase of the line
// before it (0 on line 0). ReMag and ImPhase are different arrays.
void MagnitudePhase(int Count, float ReMag[], float ImPhase[]);
// v := Factor * log10(v / Reference), the logarithm held as a 32-bit float;
// results below -160 become -160. An exact 0 gives -140 whatever the factor
// (20 * -7 with the amplitude factor 20). Values >= 0, Reference at least the
// largest value.
void ToDecibel(int Count, float Values[], float Reference, float Factor = 20.0f);
// v := v / sqrt(2) (held as a 32-bit float).
void PeakToRms(int Count, float Values[]);
// v := v * v.
void SquareValues(int Count, float Values[]);
// Target[i] := Source[i].
void CopyValues(int Count, const float Source[], float Target[]);
// Result = min(0, smallest v).
void MinValue(int Count, const float Values[], float& Result);
// Result = max(0, largest v).
void MaxValue(int Count, const float Values[], float& Result);
// Result = largest |v| (0 for no values).
void MaxAbsValue(int Count, const float Values[], float& Result);

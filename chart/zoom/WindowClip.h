#pragma once
// A polyline cut to the X window of a zoomed axis: fed point by point, it
// gives the points inside Lo..Hi and, where a segment crosses an edge of the
// window, the crossing on that edge, so that the line keeps its slope up to
// the plot's edge instead of running along it. A point whose X is not a
// number passes unchanged (the chart places it as it always does) and starts
// the line afresh. Plain C++.

#include <cmath>
#include <utility>

class TWindowClip {
public:
  TWindowClip(double Lo, double Hi) : FLo(Lo), FHi(Hi) {}

  // Calls Emit(X, Y) for each point of the cut line that this point adds.
  template <typename TEmit>
  void Add(double X, double Y, TEmit&& Emit) {
    if (std::isnan(X)) {
      FHasLast = false;
      Emit(X, Y);
      return;
    }
    if (!FHasLast) {
      if (Inside(X)) Emit(X, Y);
    } else {
      AddSegment(X, Y, Emit);
    }
    FHasLast = true;
    FX = X;
    FY = Y;
  }

private:
  bool Inside(double X) const { return X >= FLo && X <= FHi; }

  // The part of the segment from the last point to (X, Y) inside the window:
  // its entry, where the last point lay outside, and its end.
  template <typename TEmit>
  void AddSegment(double X, double Y, TEmit& Emit) {
    const double Dx = X - FX;
    if (Dx == 0) {
      if (Inside(X)) Emit(X, Y);
      return;
    }
    double From = (FLo - FX) / Dx, To = (FHi - FX) / Dx;
    if (From > To) std::swap(From, To);
    From = From > 0 ? From : 0;
    To = To < 1 ? To : 1;
    // Outside, or touching the window only at the last point, drawn already.
    if (!(From <= To) || To == 0) return;
    const double Dy = Y - FY;
    if (From > 0 && From < 1) Emit(FX + From * Dx, FY + From * Dy);
    if (To < 1) Emit(FX + To * Dx, FY + To * Dy);
    else Emit(X, Y);
  }

  double FLo;
  double FHi;
  bool FHasLast = false;
  double FX = 0;
  double FY = 0;
};

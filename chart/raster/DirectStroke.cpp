#include "DirectStroke.h"

#include "PolylineStroke.h"

namespace {
bool Straight(TPixel From, TPixel To) { return From.X == To.X || From.Y == To.Y; }
}  // namespace

// Each segment leaves out its upper end (in y, or in x for a flat one), as
// Qt's stroker does; the points where segments meet are always painted, so
// a curve has no gaps at its corners: the point's block, and where a slanted
// segment meets it the square of the slanted line's thickness.
void StrokeDirect(const TPixelTarget& Target, const TDeviceMap& Map, const TPixel* Points, std::int32_t Count,
                  bool Dotted) {
  if (Map.Identity() && !Dotted && Count > 2) {
    StrokeJoined(Target, Points, Count);
    return;
  }
  if (Map.Identity()) {  // single segments and dotted ones, without any mapping per segment
    for (std::int32_t I = 1; I < Count; ++I) {
      const TPixel From = Points[I - 1];
      const TPixel To = Points[I];
      if (Straight(From, To)) StrokeStraight(Target, Map, From, To, Dotted);
      else StrokeSlanted(Target, From, To, 1);
      if (I > 1) Target.Put(From.X, From.Y);
    }
    return;
  }
  const std::int32_t Thickness = Map.LineThickness();
  for (std::int32_t I = 1; I < Count; ++I) {
    const TPixel From = Points[I - 1];
    const TPixel To = Points[I];
    const bool Slanted = !Straight(From, To);
    if (Slanted) StrokeSlanted(Target, {Map.X(From.X), Map.Y(From.Y)}, {Map.X(To.X), Map.Y(To.Y)}, Thickness);
    else StrokeStraight(Target, Map, From, To, Dotted);
    if (I == 1) continue;
    // The point's block, and the square where a slanted segment meets it
    // unless the block holds it (at whole ratios it is the block).
    const std::int32_t X = Map.X(From.X), Y = Map.Y(From.Y);
    const std::int32_t X1 = Map.X(From.X + 1), Y1 = Map.Y(From.Y + 1);
    // At ratio 2 the block is four pixels, on the image nearly always: in place.
    if (X1 - X == 2 && Y1 - Y == 2 && X >= 0 && Y >= 0 && X1 <= Target.Width && Y1 <= Target.Height) {
      std::uint32_t* Row = Target.Bits + Y * Target.Stride + X;
      Row[0] = Row[1] = Row[Target.Stride] = Row[Target.Stride + 1] = Target.Color;
    } else {
      Target.Block(X, Y, X1, Y1);
    }
    if ((Slanted || !Straight(Points[I - 2], From)) && (X + Thickness > X1 || Y + Thickness > Y1))
      Target.Block(X, Y, X + Thickness, Y + Thickness);
  }
}

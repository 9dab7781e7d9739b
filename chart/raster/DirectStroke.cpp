#include "DirectStroke.h"

#include "PolylineStroke.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void TPixelTarget::Block(std::int32_t X0, std::int32_t Y0, std::int32_t X1, std::int32_t Y1) const {
  X0 = std::max(X0, 0);
  Y0 = std::max(Y0, 0);
  X1 = std::min(X1, Width);
  Y1 = std::min(Y1, Height);
  if (X1 <= X0) return;
  // The colour and stride held apart, as a store to a pixel might change
  // them for all the compiler knows.
  const std::uint32_t Value = Color;
  const std::int64_t Pitch = Stride;
  // Most blocks are a device pixel or two wide: a corner, a vertical run.
  std::uint32_t* Row = Bits + Y0 * Pitch + X0;
  switch (X1 - X0) {
    case 1:
      for (std::int32_t Y = Y0; Y < Y1; ++Y, Row += Pitch) Row[0] = Value;
      return;
    case 2:
      for (std::int32_t Y = Y0; Y < Y1; ++Y, Row += Pitch) Row[0] = Row[1] = Value;
      return;
    default:
      for (std::int32_t Y = Y0; Y < Y1; ++Y, Row += Pitch) std::fill(Row, Row + (X1 - X0), Value);
  }
}

namespace {
constexpr std::int32_t DotPeriod = 3;  // a dot and two gaps, as Qt's dotted pen

// The walk of a segment that stays on the image, without a test per pixel:
// Minor in 16.16 fixed point at step First, Thickness pixels across. Steep
// walks go down the rows, Thickness pixels side by side; flat ones along a
// row, Thickness pixels one above the other.
void WalkSteep(const TPixelTarget& Target, std::int32_t First, std::int32_t Last, std::int64_t Minor,
               std::int64_t Increment, std::int32_t Thickness) {
  std::uint32_t* Row = Target.Bits + First * Target.Stride;
  const std::uint32_t Color = Target.Color;
  if (Thickness == 1) {
    for (std::int32_t Major = First; Major < Last; ++Major, Minor += Increment, Row += Target.Stride) Row[Minor >> 16] = Color;
  } else if (Thickness == 2) {
    for (std::int32_t Major = First; Major < Last; ++Major, Minor += Increment, Row += Target.Stride)
      Row[Minor >> 16] = Row[(Minor >> 16) + 1] = Color;
  } else {
    for (std::int32_t Major = First; Major < Last; ++Major, Minor += Increment, Row += Target.Stride)
      std::fill_n(Row + (Minor >> 16), Thickness, Color);
  }
}

void WalkFlat(const TPixelTarget& Target, std::int32_t First, std::int32_t Last, std::int64_t Minor,
              std::int64_t Increment, std::int32_t Thickness) {
  const std::uint32_t Color = Target.Color;
  const std::int64_t Stride = Target.Stride;
  for (std::int32_t Major = First; Major < Last; ++Major, Minor += Increment) {
    std::uint32_t* Pixel = Target.Bits + (Minor >> 16) * Stride + Major;
    for (std::int32_t K = 0; K < Thickness; ++K, Pixel += Stride) *Pixel = Color;
  }
}

// A horizontal or vertical segment covers the pixels from its lower end up to
// but not including its upper end, whichever way it runs, counted from its
// start for the dots: exactly the pixels Qt's stroker gives it.
void StrokeStraight(const TPixelTarget& Target, const TDeviceMap& Map, TPixel From, TPixel To, bool Dotted) {
  const bool Vertical = From.X == To.X;
  const std::int32_t Start = Vertical ? From.Y : From.X;
  const std::int32_t End = Vertical ? To.Y : To.X;
  const std::int32_t Step = Start < End ? 1 : -1;
  const std::int32_t First = Step > 0 ? Start : Start - 1;
  const std::int32_t Length = std::abs(End - Start);
  if (!Dotted) {  // one block from the lowest pixel to the highest
    const std::int32_t Low = Step > 0 ? First : First - Length + 1;
    const std::int32_t High = Low + Length;
    if (Length == 0) return;
    if (Vertical) Target.Block(Map.X(From.X), Map.Y(Low), Map.X(From.X + 1), Map.Y(High));
    else Target.Block(Map.X(Low), Map.Y(From.Y), Map.X(High), Map.Y(From.Y + 1));
    return;
  }
  // Only dots whose logical pixels can reach the image are visited: a grid
  // line of a plot far larger than the image would otherwise be walked dot
  // by dot over its whole length.
  const std::int32_t Extent = Vertical ? Target.Height : Target.Width;
  const std::int32_t Across = Vertical ? Target.Width : Target.Height;
  const std::int32_t Low = Vertical ? Map.LogicalY(0) - 1 : Map.LogicalX(0) - 1;
  const std::int32_t High = Vertical ? Map.LogicalY(Extent) + 1 : Map.LogicalX(Extent) + 1;
  const std::int32_t Line = Vertical ? From.X : From.Y;
  const std::int32_t LineLow = Vertical ? Map.LogicalX(0) - 1 : Map.LogicalY(0) - 1;
  const std::int32_t LineHigh = Vertical ? Map.LogicalX(Across) + 1 : Map.LogicalY(Across) + 1;
  if (Line < LineLow || Line > LineHigh) return;
  // Dot K lies at First + Step * K: the K that land in [Low, High].
  std::int64_t KFirst = Step > 0 ? std::int64_t{Low} - First : std::int64_t{First} - High;
  std::int64_t KLast = Step > 0 ? std::int64_t{High} - First : std::int64_t{First} - Low;
  KFirst = std::max<std::int64_t>(KFirst, 0);
  KLast = std::min<std::int64_t>(KLast, std::int64_t{Length} - 1);
  KFirst = (KFirst + DotPeriod - 1) / DotPeriod * DotPeriod;  // the first dot of the pattern there
  if (Map.UnitScale()) {  // a dot a pixel: a grid at a line a pixel has millions of them
    const std::int64_t DeviceLine = Vertical ? Map.X(Line) : Map.Y(Line);
    if (DeviceLine < 0 || DeviceLine >= Across) return;
    const std::int64_t Shift = Vertical ? Map.Y(0) : Map.X(0);  // device = logical + Shift along the line
    // The range above is one pixel more generous on each side than the image.
    const auto Inside = [&](std::int64_t K) {
      const std::int64_t At = First + Step * K + Shift;
      return At >= 0 && At < Extent;
    };
    while (KFirst <= KLast && !Inside(KFirst)) KFirst += DotPeriod;
    while (KLast >= KFirst && !Inside(KLast)) --KLast;
    if (KFirst > KLast) return;
    const std::int64_t At = First + Step * KFirst + Shift;
    std::int64_t Dot = Vertical ? At * Target.Stride + DeviceLine : DeviceLine * Target.Stride + At;
    const std::int64_t Stride = Step * DotPeriod * (Vertical ? Target.Stride : 1);
    for (std::int64_t K = KFirst; K <= KLast; K += DotPeriod, Dot += Stride) Target.Bits[Dot] = Target.Color;
    return;
  }
  // Each dot is the device block of its logical pixel (the map is no
  // identity here); the edges across the line are the same for every dot.
  const std::int32_t Across0 = Vertical ? Map.X(From.X) : Map.Y(From.Y);
  const std::int32_t Across1 = Vertical ? Map.X(From.X + 1) : Map.Y(From.Y + 1);
  for (std::int64_t K = KFirst; K <= KLast; K += DotPeriod) {
    const auto At = static_cast<std::int32_t>(First + Step * K);
    if (Vertical) Target.Block(Across0, Map.Y(At), Across1, Map.Y(At + 1));
    else Target.Block(Map.X(At), Across0, Map.X(At + 1), Across1);
  }
}

// A slanted segment is walked like Qt's cosmetic stroker walks it: along its
// longer side from the lower to the upper end, that end left out, the other
// coordinate in 16.16 fixed point, sampled half a step in where it grows.
// A spectral line between two neighbouring columns thus stays one column.
// On a device of ratio r the walk runs between the device corners of the
// end pixels and lights Thickness pixels across at each step.
void StrokeSlanted(const TPixelTarget& Target, TPixel From, TPixel To, std::int32_t Thickness) {
  constexpr int FixedShift = 16;
  constexpr std::int64_t FixedOne = std::int64_t{1} << FixedShift;
  const bool Steep = std::llabs(static_cast<std::int64_t>(To.X) - From.X) < std::llabs(static_cast<std::int64_t>(To.Y) - From.Y);
  std::int32_t Major0 = Steep ? From.Y : From.X, Major1 = Steep ? To.Y : To.X;
  std::int32_t Minor0 = Steep ? From.X : From.Y, Minor1 = Steep ? To.X : To.Y;
  if (Major0 > Major1) {
    std::swap(Major0, Major1);
    std::swap(Minor0, Minor1);
  }
  // Both ends on one device pixel (a ratio below 1 puts neighbouring pixels
  // there; the longer side has no length, so neither has the other): the
  // segment is that pixel, at the line's thickness.
  if (Major0 == Major1) {
    Target.Block(From.X, From.Y, From.X + Thickness, From.Y + Thickness);
    return;
  }
  // |Increment| <= FixedOne, since the major side is the longer one.
  const std::int64_t Increment =
      (static_cast<std::int64_t>(Minor1) - Minor0) * FixedOne / (static_cast<std::int64_t>(Major1) - Major0);
  std::int64_t Minor = static_cast<std::int64_t>(Minor0) * FixedOne;
  if (Increment > 0) Minor += Increment / 2;
  // Only the steps on the image are walked.
  const std::int32_t Extent = Steep ? Target.Height : Target.Width;
  const std::int32_t First = std::max(Major0, 0);
  const std::int32_t Last = std::min(Major1, Extent);
  if (First >= Last) return;
  Minor += Increment * (static_cast<std::int64_t>(First) - Major0);
  // The minor side moves one way, so its first and last steps bound it: a
  // walk that stays on the image needs no test per pixel.
  const std::int64_t MinorLast = Minor + Increment * (static_cast<std::int64_t>(Last) - 1 - First);
  const std::int64_t Across = Steep ? Target.Width : Target.Height;
  const std::int64_t Lowest = std::min(Minor, MinorLast) >> FixedShift;
  const std::int64_t Highest = (std::max(Minor, MinorLast) >> FixedShift) + Thickness;
  if (Lowest >= 0 && Highest <= Across) {
    if (Steep) WalkSteep(Target, First, Last, Minor, Increment, Thickness);
    else WalkFlat(Target, First, Last, Minor, Increment, Thickness);
    return;
  }
  for (std::int32_t Major = First; Major < Last; ++Major, Minor += Increment) {
    const auto At = static_cast<std::int32_t>(Minor >> FixedShift);
    for (std::int32_t K = 0; K < Thickness; ++K) {
      if (Steep) Target.Put(At + K, Major);
      else Target.Put(Major, At + K);
    }
  }
}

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

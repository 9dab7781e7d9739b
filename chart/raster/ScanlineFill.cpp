/*
 * Fills polygons and multi-contour outlines on a 32-bit image without antialiasing. Each fill
 * turns its closed contours into edges, which one shared pass takes from the top row down, keeping
 * the edges that cross the current row and adding up their windings from left to right. The edges
 * and per-row counters are members reused by each fill, so one object can run only one fill at a
 * time. An outline is begun, given its contours and then filled, and it stays stored until the
 * next begin.
 */
#include "ScanlineFill.h"

#include <algorithm>

namespace {
constexpr std::int64_t One = 65536;  // 1.0 in 16.16
constexpr std::int64_t HalfPixel = One / 2;
constexpr std::int64_t HalfFixed = TScanlineFill::FixedOne / 2;
constexpr std::int64_t FixedToSixteen = One / TScanlineFill::FixedOne;  // 26.6 to 16.16
}  // namespace

bool TScanlineFill::Fits(const TPixel* Points, std::int32_t Count, std::int32_t Width, std::int32_t Height) {
  // Whole-pixel corners within 8192 give slopes of at most 8192 pixels a row, 536870912 in 16.16,
  // which fits the 32-bit step in AddEdge.
  if (Width <= 0 || Height <= 0 || Width > MaxSide || Height > MaxSide) return false;
  for (std::int32_t I = 0; I < Count; ++I)
    if (Points[I].X < 0 || Points[I].X > Width || Points[I].Y < 0 || Points[I].Y > Height) return false;
  return true;
}

// An edge covers the rows whose centres lie between its ends, the lower end
// left out; its crossing starts at the first row's centre, half a pixel to
// the right, with the slope truncated to 16.16 as Qt does, and then steps
// by that slope from row to row. Rows above the image are skipped.
void TScanlineFill::AddEdge(TFixedPoint A, TFixedPoint B, std::int32_t Height) {
  std::int32_t Winding = 1;
  if (A.Y > B.Y) {
    std::swap(A, B);
    Winding = -1;
  }
  // An edge from y 64 to 192 (pixels 1 to 3) gets Top = 96 >> 6 = 1 and Bottom = 160 >> 6 = 2.
  const auto Top = static_cast<std::int32_t>(std::max<std::int64_t>(0, (A.Y + HalfFixed) >> 6));
  const auto Bottom = static_cast<std::int32_t>(std::min<std::int64_t>(Height - 1, (B.Y - HalfFixed) >> 6));
  // Horizontal edges always leave here, since their Top exceeds their Bottom, so the slope below
  // never divides by zero.
  if (Top > Bottom) return;
  const std::int64_t Start = HalfPixel + A.X * FixedToSixteen;
  if (A.X == B.X) {
    FEdges.push_back({Start, 0, Top, Bottom, Winding});
    return;
  }
  const double Slope = static_cast<double>(B.X - A.X) / static_cast<double>(B.Y - A.Y);
  const auto Delta = static_cast<std::int64_t>(static_cast<std::int32_t>(Slope * static_cast<double>(One)));
  // The distance from A down to the first row's centre: with A.Y = 64 and Top = 1 it is 32768,
  // half a row.
  const std::int64_t Rows = (static_cast<std::int64_t>(Top) << 16) + HalfPixel - A.Y * FixedToSixteen;
  FEdges.push_back({Start + static_cast<std::int32_t>((Delta * Rows) >> 16), Delta, Top, Bottom, Winding});
}

// Pixel x is inside when the windings of the row's crossings at or left of
// it add up to an odd number (odd-even) or to anything but zero (non-zero).
void TScanlineFill::FillRow(const TFillTarget& Target, std::int32_t Y, std::uint32_t Color, bool NonZero,
                            const std::uint8_t* Pattern) {
  const std::int32_t Width = Target.Width;
  for (TEdge& Edge : FActive) {
    // Crossings left of the image count from pixel 0; those beyond its right side land in the
    // extra slot at Width, which colours nothing.
    const std::int64_t At = std::clamp<std::int64_t>(Edge.X >> 16, 0, Width);
    FCrossings[static_cast<std::size_t>(At)] += Edge.Winding;
    // Steps once per call, so no row may be skipped while an edge is active.
    Edge.X += Edge.Delta;
  }
  std::uint32_t* Row = Target.Bits + Y * Target.Stride;
  // A sum of 2 is inside under non-zero but outside under odd-even, where only the lowest bit
  // counts.
  const std::int32_t Mask = NonZero ? ~0 : 1;
  const unsigned Bits = Pattern ? Pattern[Y & 7] : 0xFFu;
  std::int32_t Sum = 0;
  for (std::int32_t X = 0; X < Width; ++X) {
    Sum += FCrossings[static_cast<std::size_t>(X)];
    // Cleared as it is read, so the next row starts from zeros.
    FCrossings[static_cast<std::size_t>(X)] = 0;
    if ((Sum & Mask) && ((Bits >> (X & 7)) & 1u)) Row[X] = Color;
  }
  FCrossings[static_cast<std::size_t>(Width)] = 0;
}

void TScanlineFill::Rasterize(const TFillTarget& Target, std::uint32_t Color, bool NonZero,
                              const std::uint8_t* Pattern) {
  if (FEdges.empty()) return;
  std::sort(FEdges.begin(), FEdges.end(), [](const TEdge& L, const TEdge& R) { return L.Top < R.Top; });
  FCrossings.assign(static_cast<std::size_t>(Target.Width) + 1, 0);
  FActive.clear();
  std::size_t Next = 0;
  for (std::int32_t Y = FEdges.front().Top; Y < Target.Height && (Next < FEdges.size() || !FActive.empty()); ++Y) {
    while (Next < FEdges.size() && FEdges[Next].Top == Y) FActive.push_back(FEdges[Next++]);
    if (FActive.empty()) {
      // Jumps over empty rows; the loop's increment then lands on the next edge's Top.
      if (Next < FEdges.size()) Y = FEdges[Next].Top - 1;
      continue;
    }
    FillRow(Target, Y, Color, NonZero, Pattern);
    // Removed only after the row is filled, because Bottom is inclusive.
    FActive.erase(std::remove_if(FActive.begin(), FActive.end(), [Y](const TEdge& E) { return E.Bottom == Y; }),
                  FActive.end());
  }
}

void TScanlineFill::Fill(const TFillTarget& Target, const TPixel* Points, std::int32_t Count, std::uint32_t Color,
                         const std::uint8_t* Pattern) {
  if (Count < 3 || Target.Width <= 0 || Target.Height <= 0) return;
  FEdges.clear();
  for (std::int32_t I = 0; I < Count; ++I) {
    const TPixel A = Points[I], B = Points[(I + 1) % Count];
    AddEdge({A.X * FixedOne, A.Y * FixedOne}, {B.X * FixedOne, B.Y * FixedOne}, Target.Height);
  }
  Rasterize(Target, Color, false, Pattern);
}

void TScanlineFill::BeginOutline() {
  FOutline.clear();
  FContours.clear();
}

void TScanlineFill::AddContour(const TFixedPoint* Points, std::int32_t Count) {
  FOutline.insert(FOutline.end(), Points, Points + Count);
  FContours.push_back(Count);
}

void TScanlineFill::FillOutline(const TFillTarget& Target, std::uint32_t Color) {
  if (Target.Width <= 0 || Target.Height <= 0) return;
  FEdges.clear();
  std::size_t First = 0;
  // All contours share one edge list, so windings add up where they overlap.
  for (const std::int32_t Count : FContours) {
    for (std::int32_t I = 0; I < Count; ++I)
      AddEdge(FOutline[First + static_cast<std::size_t>(I)], FOutline[First + static_cast<std::size_t>((I + 1) % Count)],
              Target.Height);
    First += static_cast<std::size_t>(Count);
  }
  Rasterize(Target, Color, true, nullptr);
}

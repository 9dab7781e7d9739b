#include "ScanlineFill.h"

#include <algorithm>

namespace {
constexpr std::int64_t One = 65536;  // 1.0 in 16.16
constexpr std::int64_t HalfPixel = One / 2;
}  // namespace

bool TScanlineFill::Fits(const TPixel* Points, std::int32_t Count, std::int32_t Width, std::int32_t Height) {
  if (Width <= 0 || Height <= 0 || Width > MaxSide || Height > MaxSide) return false;
  for (std::int32_t I = 0; I < Count; ++I)
    if (Points[I].X < 0 || Points[I].X > Width || Points[I].Y < 0 || Points[I].Y > Height) return false;
  return true;
}

// An edge covers the rows whose centres lie between its ends, the lower end
// left out; its crossing starts at the first row's centre, half a pixel to
// the right, with the slope truncated to 16.16 as Qt does, and then steps
// by that slope from row to row.
void TScanlineFill::AddEdges(const TPixel* Points, std::int32_t Count, std::int32_t Height) {
  FEdges.clear();
  for (std::int32_t I = 0; I < Count; ++I) {
    TPixel A = Points[I];
    TPixel B = Points[(I + 1) % Count];
    if (A.Y > B.Y) std::swap(A, B);
    const std::int32_t Top = A.Y;
    const std::int32_t Bottom = std::min(B.Y - 1, Height - 1);
    if (Top > Bottom) continue;
    const std::int64_t Start = HalfPixel + A.X * One;
    if (A.X == B.X) {
      FEdges.push_back({Start, 0, Top, Bottom});
      continue;
    }
    const double Slope = static_cast<double>(B.X - A.X) / static_cast<double>(B.Y - A.Y);
    const auto Delta = static_cast<std::int64_t>(static_cast<std::int32_t>(Slope * static_cast<double>(One)));
    FEdges.push_back({Start + ((Delta * HalfPixel) >> 16), Delta, Top, Bottom});
  }
  std::sort(FEdges.begin(), FEdges.end(), [](const TEdge& L, const TEdge& R) { return L.Top < R.Top; });
}

// Pixel x is inside when an odd number of the row's crossings lie at or
// left of it.
void TScanlineFill::FillRow(const TFillTarget& Target, std::int32_t Y, std::uint32_t Color) {
  const std::int32_t Width = Target.Width;
  for (TEdge& Edge : FActive) {
    const std::int64_t At = std::clamp<std::int64_t>(Edge.X >> 16, 0, Width);
    FToggle[static_cast<std::size_t>(At)] ^= 1;
    Edge.X += Edge.Delta;
  }
  std::uint32_t* Row = Target.Bits + Y * Target.Stride;
  std::uint8_t Inside = 0;
  for (std::int32_t X = 0; X < Width; ++X) {
    Inside ^= FToggle[static_cast<std::size_t>(X)];
    FToggle[static_cast<std::size_t>(X)] = 0;
    if (Inside) Row[X] = Color;
  }
  FToggle[static_cast<std::size_t>(Width)] = 0;
}

void TScanlineFill::Fill(const TFillTarget& Target, const TPixel* Points, std::int32_t Count, std::uint32_t Color) {
  if (Count < 3 || Target.Width <= 0 || Target.Height <= 0) return;
  AddEdges(Points, Count, Target.Height);
  if (FEdges.empty()) return;
  FToggle.assign(static_cast<std::size_t>(Target.Width) + 1, 0);
  FActive.clear();
  std::size_t Next = 0;
  for (std::int32_t Y = FEdges.front().Top; Y < Target.Height && (Next < FEdges.size() || !FActive.empty()); ++Y) {
    while (Next < FEdges.size() && FEdges[Next].Top == Y) FActive.push_back(FEdges[Next++]);
    if (FActive.empty()) {
      if (Next < FEdges.size()) Y = FEdges[Next].Top - 1;
      continue;
    }
    FillRow(Target, Y, Color);
    FActive.erase(std::remove_if(FActive.begin(), FActive.end(), [Y](const TEdge& E) { return E.Bottom == Y; }),
                  FActive.end());
  }
}

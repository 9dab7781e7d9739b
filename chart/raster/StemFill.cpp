#include "StemFill.h"

#include <algorithm>
#include <cstdint>

namespace {
// Down a column of the image, Across device pixels wide, from Row for Rows
// rows: a stem is one or two pixels wide at the usual ratios.
void FillColumn(std::uint32_t* Row, std::int64_t Stride, std::int32_t Across, std::int32_t Rows, std::uint32_t Color) {
  switch (Across) {
    case 1:
      for (std::int32_t Y = 0; Y < Rows; ++Y, Row += Stride) Row[0] = Color;
      return;
    case 2:
      for (std::int32_t Y = 0; Y < Rows; ++Y, Row += Stride) Row[0] = Row[1] = Color;
      return;
    default:
      for (std::int32_t Y = 0; Y < Rows; ++Y, Row += Stride) std::fill_n(Row, Across, Color);
  }
}
}  // namespace

// The base's device row and the image's bounds are the same for every stem,
// so each costs its clipping and its run down the column.
void FillStems(const TPixelTarget& Target, const TDeviceMap& Map, const TPixel* Tops, std::int32_t Count,
               std::int32_t Base) {
  const std::int32_t Bottom = std::min(Map.Y(Base), Target.Height);
  if (Bottom <= 0) return;
  for (std::int32_t K = 0; K < Count; ++K) {
    const TPixel Top = Tops[K];
    if (Top.Y >= Base || Top.X == INT32_MAX) continue;  // nothing to fill, or no column right of it
    const std::int32_t Left = std::max(Map.X(Top.X), 0);
    const std::int32_t Right = std::min(Map.X(Top.X + 1), Target.Width);
    const std::int32_t First = std::max(Map.Y(Top.Y), 0);
    if (Right <= Left || Bottom <= First) continue;
    FillColumn(Target.Bits + First * Target.Stride + Left, Target.Stride, Right - Left, Bottom - First, Target.Color);
  }
}

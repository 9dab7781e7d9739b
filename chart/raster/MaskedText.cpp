#include "MaskedText.h"

#include <algorithm>

namespace {
constexpr std::int64_t SubPixels = 64;
// Outlines may reach a little past their boxes once rasterised.
constexpr double BoxMargin = 2;

// Qt's multiply of each channel of X by A / 255, rounded as Qt rounds it.
std::uint32_t ByteMul(std::uint32_t X, std::uint32_t A) {
  std::uint32_t T = (X & 0xFF00FF) * A;
  T = ((T + ((T >> 8) & 0xFF00FF) + 0x800080) >> 8) & 0xFF00FF;
  X = ((X >> 8) & 0xFF00FF) * A;
  X = (X + ((X >> 8) & 0xFF00FF) + 0x800080) & 0xFF00FF00;
  return X | T;
}

std::int64_t FloorDiv(std::int64_t Value, std::int64_t By) {
  return Value >= 0 ? Value / By : -((-Value + By - 1) / By);
}

// A glyph's origin on the device in 1/64 pixels: upright (x, y) of the
// cell lands at (x, y) from its corner, or turned at (y, height - x).
void DeviceOrigin(const TTextPlace& Place, std::int64_t X, std::int64_t Y, std::int64_t& Dx, std::int64_t& Dy) {
  const std::int64_t Left = Place.Cell.left(), Top = Place.Cell.top();
  if (Place.Turned) {
    Dx = Left * SubPixels + Y;
    Dy = (Top + Place.Cell.height()) * SubPixels - X;
  } else {
    Dx = Left * SubPixels + X;
    Dy = Top * SubPixels + Y;
  }
}

// Whether the outline's box about a device origin (in 1/64 pixels) can
// reach the clip; turned, upright (u, v) lands at (v, -u).
bool Reaches(const QRectF& Box, std::int64_t Dx, std::int64_t Dy, bool Turned, const QRect& Clip) {
  const double X = static_cast<double>(Dx) / SubPixels, Y = static_cast<double>(Dy) / SubPixels;
  const double Left = X + (Turned ? Box.top() : Box.left()), Right = X + (Turned ? Box.bottom() : Box.right());
  const double Top = Y + (Turned ? -Box.right() : Box.top()), Bottom = Y + (Turned ? -Box.left() : Box.bottom());
  return Right + BoxMargin >= Clip.left() && Left - BoxMargin <= Clip.right() + 1 && Bottom + BoxMargin >= Clip.top() &&
         Top - BoxMargin <= Clip.bottom() + 1;
}

// The mask's coverage blended in Colour where it meets the clip: the
// colour scaled by the coverage over the pixel scaled by the rest.
void Blend(const TFillTarget& Target, const TGlyphMask& Mask, std::int64_t Left, std::int64_t Top, const QRect& Clip,
           QRgb Colour) {
  const std::int64_t X0 = std::max<std::int64_t>(Left, Clip.left());
  const std::int64_t X1 = std::min<std::int64_t>(Left + Mask.Coverage.width(), Clip.right() + std::int64_t{1});
  const std::int64_t Y0 = std::max<std::int64_t>(Top, Clip.top());
  const std::int64_t Y1 = std::min<std::int64_t>(Top + Mask.Coverage.height(), Clip.bottom() + std::int64_t{1});
  for (std::int64_t Y = Y0; Y < Y1; ++Y) {
    const uchar* Coverage = Mask.Coverage.constScanLine(static_cast<int>(Y - Top)) - Left;
    std::uint32_t* Row = Target.Bits + Y * Target.Stride;
    for (std::int64_t X = X0; X < X1; ++X) {
      const std::uint32_t A = Coverage[X];
      if (A == 255) Row[X] = Colour;
      else if (A != 0) Row[X] = ByteMul(Colour, A) + ByteMul(Row[X], 255 - A);
    }
  }
}
}  // namespace

void DrawMaskedText(const TFillTarget& Target, const std::vector<TPlacedGlyph>& Glyphs, TGlyphMasks& Masks,
                    const TTextPlace& Place, const QRect& Clip, QRgb Colour) {
  if (Clip.isEmpty()) return;
  // Where a static text starts: its corner in whole 1/64 pixels.
  const auto CornerX = static_cast<std::int64_t>(Place.Corner.x() * SubPixels);
  const auto CornerY = static_cast<std::int64_t>(Place.Corner.y() * SubPixels);
  for (const TPlacedGlyph& Glyph : Glyphs) {
    std::int64_t Dx = 0, Dy = 0;
    DeviceOrigin(Place, CornerX + Glyph.X, CornerY + Glyph.Y, Dx, Dy);
    if (!Reaches(Glyph.Box, Dx, Dy, Place.Turned, Clip)) continue;
    const std::int64_t Wx = FloorDiv(Dx, SubPixels), Wy = FloorDiv(Dy, SubPixels);
    const TGlyphMask& Mask = Masks.Mask(Glyph.Font, Glyph.Index, static_cast<int>(Dx - Wx * SubPixels),
                                        static_cast<int>(Dy - Wy * SubPixels), Place.Turned);
    if (!Mask.Coverage.isNull()) Blend(Target, Mask, Wx + Mask.Corner.x(), Wy + Mask.Corner.y(), Clip, Colour | 0xFF000000);
  }
}

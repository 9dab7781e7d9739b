#pragma once
// Aliased polygon fill with exactly the pixels Qt's raster engine gives
// (QPainter::drawPolygon without pen, and the outline of a wide pen's
// stroke, antialiasing off): every edge is walked in 16.16 fixed point from
// its first row's centre, corners in 26.6 fixed point as Qt converts them,
// and a row's pixels lie from the floor of one crossing to the floor of the
// next. Per row the crossings only add their winding to the pixel they fall
// in, so a curve of 10,000 noisy points fills in one pass over the rows,
// with no sorting. Plain C++; the scratch storage grows once and is kept.

#include "Pixel.h"

#include <cstdint>
#include <vector>

// A 32-bit image to fill into; rows are Stride pixels apart.
struct TFillTarget {
  std::uint32_t* Bits;
  std::int64_t Stride;
  std::int32_t Width;
  std::int32_t Height;
};

// A corner in 26.6 fixed point: 64 units a pixel.
struct TFixedPoint {
  std::int64_t X;
  std::int64_t Y;
};

class TScanlineFill {
public:
  // Corners beyond this may make an edge's slope leave Qt's fixed point.
  static constexpr std::int32_t MaxSide = 8192;
  static constexpr std::int64_t FixedOne = 64;

  // True when Fill gives Qt's pixels for these corners on a Width x Height
  // image: every corner inside [0, Width] x [0, Height], sides at most MaxSide.
  static bool Fits(const TPixel* Points, std::int32_t Count, std::int32_t Width, std::int32_t Height);
  // Fills the closed polygon through Count whole-pixel corners in Color,
  // odd-even, as Qt fills a polygon. A Pattern (8 rows of 8 bits, bit x of
  // row y for pixel (x mod 8, y mod 8)) limits the fill to its set bits, as
  // a hatched brush leaves the rest alone.
  void Fill(const TFillTarget& Target, const TPixel* Points, std::int32_t Count, std::uint32_t Color,
            const std::uint8_t* Pattern = nullptr);

  // Outlines of several closed contours, filled together with the
  // non-zero winding rule, as Qt fills a wide pen's stroke.
  void BeginOutline();
  void AddContour(const TFixedPoint* Points, std::int32_t Count);
  void FillOutline(const TFillTarget& Target, std::uint32_t Color);

private:
  struct TEdge {
    std::int64_t X;      // 16.16, half a pixel added, at row Top
    std::int64_t Delta;  // 16.16 per row
    std::int32_t Top;
    std::int32_t Bottom;  // inclusive
    std::int32_t Winding;
  };

  void AddEdge(TFixedPoint A, TFixedPoint B, std::int32_t Height);
  void Rasterize(const TFillTarget& Target, std::uint32_t Color, bool NonZero, const std::uint8_t* Pattern);
  void FillRow(const TFillTarget& Target, std::int32_t Y, std::uint32_t Color, bool NonZero, const std::uint8_t* Pattern);

  std::vector<TFixedPoint> FOutline;     // contours of the outline in hand
  std::vector<std::int32_t> FContours;   // their sizes
  std::vector<TEdge> FEdges;             // by first row
  std::vector<TEdge> FActive;            // crossing the current row
  std::vector<std::int32_t> FCrossings;  // per pixel of a row: winding of its crossings
};

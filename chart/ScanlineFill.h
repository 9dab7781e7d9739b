#pragma once
// Aliased odd-even polygon fill with exactly the pixels Qt's raster engine
// gives a polygon of whole-pixel corners (QPainter::drawPolygon, no pen,
// antialiasing off): every edge is walked in 16.16 fixed point from its
// first row's centre, and a row's pixels lie from the floor of one crossing
// to the floor of the next. Per row the crossings only toggle the inside
// state, so a curve of 10,000 noisy points fills in one pass over the rows,
// with no sorting. Plain C++; the scratch storage grows once and is kept.

#include "DrawSurface.h"

#include <cstdint>
#include <vector>

// A 32-bit image to fill into; rows are Stride pixels apart.
struct TFillTarget {
  std::uint32_t* Bits;
  std::int64_t Stride;
  std::int32_t Width;
  std::int32_t Height;
};

class TScanlineFill {
public:
  // Corners beyond this may make an edge's slope leave Qt's fixed point.
  static constexpr std::int32_t MaxSide = 8192;

  // True when Fill gives Qt's pixels for these corners on a Width x Height
  // image: every corner inside [0, Width] x [0, Height], sides at most MaxSide.
  static bool Fits(const TPixel* Points, std::int32_t Count, std::int32_t Width, std::int32_t Height);
  // Fills the closed polygon through Count corners in Color.
  void Fill(const TFillTarget& Target, const TPixel* Points, std::int32_t Count, std::uint32_t Color);

private:
  struct TEdge {
    std::int64_t X;      // 16.16, half a pixel added, at row Top
    std::int64_t Delta;  // 16.16 per row
    std::int32_t Top;
    std::int32_t Bottom;  // inclusive
  };

  void AddEdges(const TPixel* Points, std::int32_t Count, std::int32_t Height);
  void FillRow(const TFillTarget& Target, std::int32_t Y, std::uint32_t Color);

  std::vector<TEdge> FEdges;         // by first row
  std::vector<TEdge> FActive;        // crossing the current row
  std::vector<std::uint8_t> FToggle;  // per pixel of a row: crossings there, modulo 2
};

#pragma once
// The pixels that the fixed steps of a redraw (background, axes, labels,
// grid) set, kept as runs over their background: a redraw whose fixed
// steps would draw the same fills the background as always and writes
// these runs back, instead of laying out and drawing the axes again. A run
// takes the background pixels of a short gap before the next one with it,
// so that a dotted line is one run. The background's fill and the runs go
// together, so that the runs land on pixels still in the cache. Plain C++; the storage grows once.

#include "ScanlineFill.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TKeptLayer {
public:
  // Background pixels between two runs of a row closer than this go with them.
  static constexpr std::int32_t JoinGap = 8;

  // At most this many bytes of pixels and runs are kept, so that huge
  // images at high ratios cannot hoard memory.
  static constexpr std::size_t MaxKeptBytes = std::size_t{8} << 20;

  // Keeps the pixels of Target that are not Background. Nothing is kept
  // (false) where they would be more than half of the image's pixels
  // (writing them back would then cost about what copying it does) or more
  // than MaxKeptBytes with their runs.
  bool Capture(const TFillTarget& Target, std::uint32_t Background);
  // Fills Target, an image of the captured size and stride, with the
  // captured background and writes the kept pixels over it, a band of rows
  // at a time while the band is in the cache. False, writing nothing, where
  // nothing is kept or Target is another image's shape.
  bool Paint(const TFillTarget& Target) const;
  void Forget();
  bool Holds() const { return FHolds; }
  // Pixels kept, the joined background pixels included.
  std::size_t KeptPixels() const { return FPixels.size(); }

private:
  struct TRun {
    std::int64_t At;  // Y * Stride + X of its first pixel
    std::int32_t Length;  // whole chunks where the row is that wide
  };
  void CaptureRow(const std::uint32_t* Row, std::int64_t RowAt, std::int32_t Width, std::uint32_t Background);

  std::vector<TRun> FRuns;
  std::vector<std::uint32_t> FPixels;  // the runs' pixels, one after the other
  std::size_t FSetPixels = 0;          // the runs' pixels before their chunks round them up
  std::int64_t FStride = 0;
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  std::uint32_t FBackground = 0;
  bool FHolds = false;
};

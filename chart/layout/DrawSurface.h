#pragma once
// TDrawSurface: the few drawing operations the chart needs, in the classic
// canvas terms (pen, brush, font, polygon, polyline, opaque text at a
// top-left point). The Qt implementation paints a QImage; tests record.
// Coordinates are bitmap pixels, x to the right, y downwards; texts and
// font faces are UTF-8.

#include "ChartTypes.h"
#include "Pixel.h"

#include <cstdint>
#include <string>
#include <string_view>

// A rectangle of logical pixels, both corners included.
struct TPixelBounds {
  std::int32_t Left, Top, Right, Bottom;
};

class TDrawSurface {
public:
  virtual ~TDrawSurface() = default;

  // Pen: colour, classic style code, width (0 and 1 are one pixel), mix mode code.
  virtual void SetPenColor(TColor Color) = 0;
  virtual void SetPenStyle(std::uint8_t Style) = 0;
  virtual void SetPenWidth(std::int32_t Width) = 0;
  virtual void SetPenMode(std::uint8_t Mode) = 0;
  // A pen Width device pixels wide at any device ratio, where SetPenWidth's
  // grows with the ratio; until the next SetPenWidth. A surface without
  // device pixels (a vector picture, a recording) takes it as pixels.
  virtual void SetPenDeviceWidth(std::int32_t Width) { SetPenWidth(Width); }
  // Brush: colour and classic style code; also the background of opaque text.
  virtual void SetBrushColor(TColor Color) = 0;
  virtual void SetBrushStyle(std::uint8_t Style) = 0;

  // Font: a negative height is a character height in pixels.
  virtual void SetFont(std::string_view Face, std::int32_t Height, bool Bold, bool Italic) = 0;
  virtual void SetFontColor(TColor Color) = 0;
  virtual std::string FontFace() const = 0;
  virtual std::int32_t FontHeight() const = 0;
  virtual bool FontBold() const = 0;
  virtual bool FontItalic() const = 0;
  // Rotated text reads upward from its reference point; its cell extends to the right.
  virtual void SetFontRotated(bool Rotated) = 0;

  // Closed polygon, outlined with the pen and filled with the brush.
  virtual void Polygon(const TPixel* Points, std::int32_t Count) = 0;
  virtual void Polyline(const TPixel* Points, std::int32_t Count) = 0;
  // Count separate two-point lines, Ends[2k] to Ends[2k + 1], in order: the
  // same pixels as a Polyline each, in one call (ticks, grid lines).
  virtual void Segments(const TPixel* Ends, std::int32_t Count) {
    for (std::int32_t K = 0; K < Count; ++K) Polyline(Ends + 2 * K, 2);
  }
  // Count stems standing on row Base: a line from (Tops[k].X, Base) up to
  // each top, as Segments draws it, so each covers its column from its top
  // down to the row above Base (nothing for a top at or below Base).
  virtual void Stems(const TPixel* Tops, std::int32_t Count, std::int32_t Base) {
    constexpr std::int32_t Batch = 128;
    TPixel Ends[2 * Batch];
    std::int32_t Lines = 0;
    for (std::int32_t K = 0; K < Count; ++K) {
      if (Tops[K].Y >= Base) continue;
      Ends[2 * Lines] = {Tops[K].X, Base};
      Ends[2 * Lines + 1] = Tops[K];
      if (++Lines == Batch) {
        Segments(Ends, Lines);
        Lines = 0;
      }
    }
    if (Lines > 0) Segments(Ends, Lines);
  }
  // True where a thin polyline's pixels depend on every point of it, as
  // Qt's stroker joins segments: no point may then be left out unseen.
  virtual bool JoinsEveryPoint() const { return false; }
  // Text with the top-left corner of its cell at (X, Y); the cell is filled
  // in the brush colour unless the brush is clear.
  virtual void TextOut(std::int32_t X, std::int32_t Y, std::string_view Text) = 0;
  // Length of the text along its writing direction, in the upright font.
  virtual std::int32_t TextWidth(std::string_view Text) = 0;
  // Fills [Left, Right) x [Top, Bottom) with the brush.
  virtual void FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) = 0;

  // The logical pixels the surface can show, perhaps a pixel too generous;
  // the drawing steps leave out what lies far beyond. Unbounded by default.
  virtual TPixelBounds Extent() const { return {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}; }
};

// Two-point lines gathered and handed to a surface in batches, in the order
// they were added; what is left is drawn when the batch ends, also when a
// fault ends the drawing. The pen must not change while lines wait.
class TSegmentBatch {
public:
  explicit TSegmentBatch(TDrawSurface& Surface) : FSurface(Surface) {}
  TSegmentBatch(const TSegmentBatch&) = delete;
  TSegmentBatch& operator=(const TSegmentBatch&) = delete;
  ~TSegmentBatch() { Flush(); }
  void Add(TPixel From, TPixel To) {
    if (FCount == Capacity) Flush();
    FEnds[2 * FCount] = From;
    FEnds[2 * FCount + 1] = To;
    ++FCount;
  }
  void Flush() {
    if (FCount > 0) FSurface.Segments(FEnds, FCount);
    FCount = 0;
  }

private:
  static constexpr std::int32_t Capacity = 64;
  TDrawSurface& FSurface;
  TPixel FEnds[2 * Capacity];
  std::int32_t FCount = 0;
};

#pragma once
// A drawing surface that records every drawing call with the pen, brush and
// font state in force, and measures text with fixed metrics: seven pixels
// per character, so expected positions follow from a text's length alone.
// Texts and faces are kept in Qt's terms, a character being a UTF-16 unit.

#include "DrawSurface.h"

#include <QString>
#include <vector>

struct TRecordedOp {
  enum TKind { Polygon, Polyline, TextOp, Fill };
  TKind Kind = Fill;
  std::vector<TPixel> Points;  // polygon and polyline
  std::int32_t X = 0;          // text reference point, fill left/top
  std::int32_t Y = 0;
  std::int32_t Right = 0;      // fill right/bottom (exclusive)
  std::int32_t Bottom = 0;
  QString Text;
  bool Rotated = false;
  TColor PenColor = 0;
  std::uint8_t PenStyle = 0;
  std::int32_t PenWidth = 1;
  std::uint8_t PenMode = 4;
  TColor BrushColor = 0;
  std::uint8_t BrushStyle = 0;
  TColor FontColor = 0;
  QString FontFace;
  std::int32_t FontHeight = 0;
};

class TRecordingSurface : public TDrawSurface {
public:
  static constexpr std::int32_t CharWidth = 7;

  std::vector<TRecordedOp> Ops;

  // Two-point polylines (lines), texts, polygons, in drawing order.
  std::vector<TRecordedOp> Lines() const;
  std::vector<TRecordedOp> Texts() const;
  std::vector<TRecordedOp> Polygons() const;
  std::vector<TRecordedOp> Fills() const;
  // Current state, for checks of what a step leaves behind.
  TColor PenColor() const { return FState.PenColor; }
  std::uint8_t PenStyle() const { return FState.PenStyle; }
  std::int32_t PenWidth() const { return FState.PenWidth; }
  std::uint8_t PenMode() const { return FState.PenMode; }
  TColor BrushColor() const { return FState.BrushColor; }
  std::uint8_t BrushStyle() const { return FState.BrushStyle; }
  TColor CurrentFontColor() const { return FState.FontColor; }
  bool Rotated() const { return FRotated; }

  void SetPenColor(TColor Color) override { FState.PenColor = Color; }
  void SetPenStyle(std::uint8_t Style) override { FState.PenStyle = Style; }
  void SetPenWidth(std::int32_t Width) override { FState.PenWidth = Width; }
  void SetPenMode(std::uint8_t Mode) override { FState.PenMode = Mode; }
  void SetBrushColor(TColor Color) override { FState.BrushColor = Color; }
  void SetBrushStyle(std::uint8_t Style) override { FState.BrushStyle = Style; }
  void SetFont(std::string_view Face, std::int32_t Height, bool Bold, bool Italic) override;
  void SetFontColor(TColor Color) override { FState.FontColor = Color; }
  std::string FontFace() const override { return FState.FontFace.toStdString(); }
  std::int32_t FontHeight() const override { return FState.FontHeight; }
  bool FontBold() const override { return FBold; }
  bool FontItalic() const override { return FItalic; }
  void SetFontRotated(bool Rotated) override { FRotated = Rotated; }
  void Polygon(const TPixel* Points, std::int32_t Count) override;
  void Polyline(const TPixel* Points, std::int32_t Count) override;
  void TextOut(std::int32_t X, std::int32_t Y, std::string_view Text) override;
  std::int32_t TextWidth(std::string_view Text) override;
  void FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) override;
  // Unbounded unless a test bounds it, as an image would.
  TPixelBounds Extent() const override { return Bounds; }
  TPixelBounds Bounds{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

private:
  TRecordedOp Snapshot(TRecordedOp::TKind Kind) const;

  TRecordedOp FState;
  bool FBold = false;
  bool FItalic = false;
  bool FRotated = false;
};

#pragma once
// TPainterSurface: the drawing surface on any QPainter, for vector pictures
// (an SVG generator, a PDF writer): curves stay polylines and polygons,
// texts stay texts, nothing is turned into pixels here. It draws in the
// chart's logical pixels with a pixel's centre at +0.5, so that a line
// along a row covers that row as on the bitmap; the painter's own
// transform maps them onto the page.
//
// What a vector picture has no room for is drawn plainly: every mix mode
// draws as copy, hatch brushes are Qt's pattern brushes. Texts are measured
// in the font the bitmap's texts are measured in, so the layout matches the
// chart on screen.

#include "DrawSurface.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <string>
#include <string_view>

class QPainter;

class TPainterSurface : public TDrawSurface {
public:
  // Painter is active for the life of the surface; it starts with the
  // canvas defaults: black solid one-pixel pen, white solid brush.
  explicit TPainterSurface(QPainter& Painter);

  void SetPenColor(TColor Color) override;
  void SetPenStyle(std::uint8_t Style) override;
  void SetPenWidth(std::int32_t Width) override;
  void SetPenMode(std::uint8_t Mode) override;
  void SetBrushColor(TColor Color) override;
  void SetBrushStyle(std::uint8_t Style) override;
  void SetFont(std::string_view Face, std::int32_t Height, bool Bold, bool Italic) override;
  void SetFontColor(TColor Color) override;
  std::string FontFace() const override { return FFace; }
  std::int32_t FontHeight() const override { return FHeight; }
  bool FontBold() const override { return FBold; }
  bool FontItalic() const override { return FItalic; }
  void SetFontRotated(bool Rotated) override { FRotated = Rotated; }
  void Polygon(const TPixel* Points, std::int32_t Count) override;
  void Polyline(const TPixel* Points, std::int32_t Count) override;
  // Every point of a path counts, as Qt's stroker joins them.
  bool JoinsEveryPoint() const override { return true; }
  void TextOut(std::int32_t X, std::int32_t Y, std::string_view Text) override;
  std::int32_t TextWidth(std::string_view Text) override;
  void FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) override;

private:
  const QPolygonF& Centred(const TPixel* Points, std::int32_t Count);
  void ApplyPen();
  QBrush Brush() const;

  QPainter& FPainter;
  QPen FPen;
  QColor FBrushColor{Qt::white};
  Qt::BrushStyle FBrushStyle = Qt::SolidPattern;
  QFont FMeasured;  // the bitmap's texts' font, which measures
  QFont FFont;      // the same, drawn as outlines
  std::string FFace;
  std::int32_t FHeight = 0;
  bool FBold = false;
  bool FItalic = false;
  bool FRotated = false;
  QColor FTextColor{Qt::black};
  int FCellHeight = 0;
  int FAscent = 0;
  QPolygonF FPoints;  // grows once to the longest path
};

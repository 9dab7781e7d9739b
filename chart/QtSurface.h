#pragma once
// TQtSurface: the drawing surface on a QImage through QPainter, aliased, with
// the clip rectangle always set to the image (Qt draws long lines much
// faster with one, pixel for pixel the same). The classic pen-style, brush-
// style and mix-mode codes map to Qt pen styles, brush patterns and raster-op
// composition modes. Laid-out texts and their widths are cached per font, so
// repeated labels cost neither layout nor allocation; an opaque text's whole
// cell is kept as an image, so drawing it again is one copy.

#include "DrawSurface.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <vector>

class QImage;

// Qt equivalents of the classic codes; unknown codes fall back to solid/copy.
Qt::PenStyle QtPenStyle(std::uint8_t Style);
Qt::BrushStyle QtBrushStyle(std::uint8_t Style);
// pmNop has no composition mode: IsNopMode tells the surface to draw nothing.
QPainter::CompositionMode QtCompositionMode(std::uint8_t Mode);
bool IsNopMode(std::uint8_t Mode);
QColor QtColor(TColor Color);
// A QFont for a classic face and height (negative: character height in pixels).
QFont QtFont(const QString& Face, std::int32_t Height, bool Bold, bool Italic);

class TQtSurface : public TDrawSurface {
public:
  TQtSurface();
  ~TQtSurface() override;

  // Starts drawing on Image with the canvas defaults: black solid one-pixel
  // pen in copy mode, white solid brush. The font stays as last set.
  void Begin(QImage& Image);
  void End();

  void SetPenColor(TColor Color) override;
  void SetPenStyle(std::uint8_t Style) override;
  void SetPenWidth(std::int32_t Width) override;
  void SetPenMode(std::uint8_t Mode) override;
  void SetBrushColor(TColor Color) override;
  void SetBrushStyle(std::uint8_t Style) override;
  void SetFont(const QString& Face, std::int32_t Height, bool Bold, bool Italic) override;
  void SetFontColor(TColor Color) override;
  QString FontFace() const override { return FFace; }
  std::int32_t FontHeight() const override { return FHeight; }
  bool FontBold() const override { return FBold; }
  bool FontItalic() const override { return FItalic; }
  void SetFontRotated(bool Rotated) override { FRotated = Rotated; }
  void Polygon(const TPixel* Points, std::int32_t Count) override;
  void Polyline(const TPixel* Points, std::int32_t Count) override;
  void TextOut(std::int32_t X, std::int32_t Y, const QString& Text) override;
  std::int32_t TextWidth(const QString& Text) override;
  void FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) override;

private:
  // An opaque text's finished cell, upright or turned, in the colours it was
  // drawn with.
  struct TTextCell {
    QRgb Fore;
    QRgb Back;
    QImage Image;
  };

  const QStaticText& LaidOut(const QString& Text);
  const QImage& OpaqueCell(const QString& Text, std::int32_t Width);
  QImage RenderCell(const QString& Text, std::int32_t Width, QRgb Fore, QRgb Back);
  void DrawTransparentText(std::int32_t X, std::int32_t Y, const QString& Text);
  void ForgetTexts();
  const QPoint* ToQt(const TPixel* Points, std::int32_t Count);
  bool CanStrokeDirectly(const TPixel* Points, std::int32_t Count) const;
  void StrokeDirectly(const TPixel* Points, std::int32_t Count);
  void ApplyPen();
  void ApplyBrush();

  QPainter FPainter;
  QImage* FImage = nullptr;  // the image between Begin and End
  QPen FPen;
  QBrush FBrush;
  std::uint8_t FPenMode = 4;
  bool FPenDirty = true;
  bool FBrushDirty = true;
  QFont FFont;
  QString FFace;
  std::int32_t FHeight = 0;
  bool FBold = false;
  bool FItalic = false;
  bool FRotated = false;
  QPen FTextPen{Qt::black};
  std::int32_t FCellHeight = 0;
  std::int32_t FAscent = 0;
  QHash<QString, QStaticText> FTexts;
  QHash<QString, QStaticText> FRotatedTexts;
  QHash<QString, TTextCell> FCells;
  QHash<QString, TTextCell> FRotatedCells;
  QHash<QString, std::int32_t> FWidths;
  std::vector<QPoint> FPoints;  // grows once to the largest polyline
};

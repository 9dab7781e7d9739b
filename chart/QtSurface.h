#pragma once
// TQtSurface: the drawing surface on a QImage: our own walks, fills and
// copies where they give Qt's pixels, else QPainter, aliased, with the clip
// rectangle always set to the image (Qt draws long lines much faster with
// one, pixel for pixel the same), started only when Qt draws something. The classic pen-style, brush-
// style and mix-mode codes map to Qt pen styles, brush patterns and raster-op
// composition modes.
//
// The image may be a device bitmap of any ratio r: drawing stays in logical
// pixels and the surface maps them to device blocks (DeviceMap.h). Fills,
// polygons and lines along the axes cover exactly the blocks of the pixels
// they cover at ratio 1; slanted lines are walked at device resolution;
// texts are rendered antialiased at device resolution, centred in the cell
// that the ratio-1 metrics give them; past Qt's glyph cache (64 device
// pixels) from kept masks of their glyphs, Qt's own pixels. Laid-out texts,
// their widths, opaque cells and glyph masks are cached per font within a
// byte budget.

#include "DeviceMap.h"
#include "DrawSurface.h"
#include "QtCodes.h"
#include "QtText.h"
#include "ScanlineFill.h"
#include "TextCellCache.h"
#include "WideStroke.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <vector>

class TQtSurface : public TDrawSurface {
public:
  TQtSurface();
  ~TQtSurface() override;

  // Starts drawing on Image with the canvas defaults: black solid one-pixel
  // pen in copy mode, white solid brush. The font stays as last set. Image
  // holds the device pixels of a logical bitmap at Map's ratio.
  void Begin(QImage& Image, const TDeviceMap& Map = TDeviceMap());
  void End();

  void SetPenColor(TColor Color) override;
  void SetPenStyle(std::uint8_t Style) override;
  void SetPenWidth(std::int32_t Width) override;
  void SetPenMode(std::uint8_t Mode) override;
  void SetPenDeviceWidth(std::int32_t Width) override;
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
  void Segments(const TPixel* Ends, std::int32_t Count) override;
  void Stems(const TPixel* Tops, std::int32_t Count, std::int32_t Base) override;
  // At ratio 1, where thin lines are Qt's own pixels.
  bool JoinsEveryPoint() const override { return FMap.Identity(); }
  void TextOut(std::int32_t X, std::int32_t Y, std::string_view Text) override;
  std::int32_t TextWidth(std::string_view Text) override;
  void FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) override;
  // The image's logical pixels between Begin and End.
  TPixelBounds Extent() const override;

  // Bytes the cached opaque cells hold now, for the bound's test.
  qsizetype CachedCellBytes() const { return FTextCells.CellBytes(); }

private:
  // Ours or Qt's: each primitive asks one of these, which hold every
  // condition under which our own walk or fill gives Qt's pixels.
  bool WritesImageDirectly() const;
  bool FillsDirectly(const TPixel* Points, std::int32_t Count, QSize Area, std::uint8_t Pattern[8]) const;
  bool StrokesDirectly(const TPixel* Points, std::int32_t Count) const;
  bool StrokesWide(const QPen& Pen, const TPixel* Points, std::int32_t Count) const;
  bool ThinPen() const;

  QRect TextCell(std::int32_t X, std::int32_t Y, std::int32_t Width) const;
  void DrawTextDirectly(const QRect& Cell, const QRect& Drawn, const QString& Text, bool Opaque);
  void FillTextBackground(const QRect& Visible, bool Opaque);
  bool DrawsTextFromMasks(const QString& Text);
  QRect DeviceRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) const;
  const QPoint* ToQt(const TPixel* Points, std::int32_t Count);
  void StrokeDirectly(const TPixel* Points, std::int32_t Count);
  void PolylineOnDevice(const TPixel* Points, std::int32_t Count);
  void PolygonInBlocks(const TPixel* Points, std::int32_t Count);
  void DrawScratchPolygon(const TPixel* Points, std::int32_t Count, QPoint Corner, QSize Size);
  void ApplyPen();
  QPainter& Painter();  // begins the painter where it has not begun
  QPen ColoredPen() const;
  bool Untransformed() const { return !FPainter.isActive() || FPainter.transform().isIdentity(); }
  void CopyCell(const QImage& Cell, QPoint Corner);
  void ApplyBrush();
  QBrush DeviceBrush() const;

  QPainter FPainter;          // active only once Qt has drawn since Begin
  QImage* FImage = nullptr;  // the image between Begin and End
  bool FRgb32 = false;       // it is a 32-bit RGB image, whose pixels FTarget addresses
  TFillTarget FTarget{};
  TDeviceMap FMap;
  QPen FPen;  // width and style; its colour is FPenColor
  bool FDeviceWidth = false;  // FPen's width counts device pixels, not logical ones
  QColor FPenColor{Qt::black};
  QColor FBrushColor{Qt::white};  // the brush, made a QBrush only where Qt draws
  Qt::BrushStyle FBrushStyle = Qt::SolidPattern;
  std::uint8_t FPenMode = pmCopy;
  bool FPenDirty = true;
  bool FBrushDirty = true;
  QFont FFont;        // measures: the ratio-1 metrics of all geometry
  double FRenderRatio = 0;  // of the texts' render font
  std::string FFace;  // UTF-8
  std::int32_t FHeight = 0;
  bool FBold = false;
  bool FItalic = false;
  bool FRotated = false;
  QPen FTextPen{Qt::black};
  std::int32_t FCellHeight = 0;
  TTextCellCache FTextCells;
  TQtTexts FTexts;  // the texts drawn and measured, in Qt's terms
  QImage FScratch;              // a polygon at ratio 1, before it becomes blocks
  TScanlineFill FFill;          // solid fills without outline, Qt's pixels, fast
  TWideStroke FWide;            // wide lines, Qt's pixels, fast
  std::vector<QPoint> FPoints;  // grows once to the largest polyline
  std::vector<QPointF> FDevicePoints;
  std::vector<TPixel> FShifted;  // a polygon's corners on the scratch image
};

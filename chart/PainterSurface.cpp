/*
 * Draws the chart's polygons, lines, texts and rectangles through a QPainter. The setters only
 * store pen, brush and font state, and a drawing call hands the painter what it needs just before
 * it draws. Corners of polygons and lines pass through Centred, while FillRect and TextOut place
 * their areas on whole pixel edges. SetFont has to come before TextOut, which draws nothing while
 * the cell height is still 0.
 */
#include "PainterSurface.h"

#include "QtCodes.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
// A pixel's centre, where a one-pixel line along a row or column runs.
constexpr double PixelCentre = 0.5;

QString Utf16(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }
}  // namespace

TPainterSurface::TPainterSurface(QPainter& Painter) : FPainter(Painter) {
  FPen.setColor(Qt::black);
  FPen.setWidth(1);
  FPen.setStyle(Qt::SolidLine);
  // A square cap adds half a pen width at both ends, so a line from 0.5 to 3.5 covers pixels 0 to
  // 3 in full.
  FPen.setCapStyle(Qt::SquareCap);
  FPen.setJoinStyle(Qt::MiterJoin);
  FPainter.setRenderHint(QPainter::Antialiasing, true);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TPainterSurface::SetPenColor(TColor Color) { FPen.setColor(QtColor(Color)); }
void TPainterSurface::SetPenStyle(std::uint8_t Style) { FPen.setStyle(QtPenStyle(Style)); }
// Widths 0 and 1 are one pixel, as on the bitmap.
void TPainterSurface::SetPenWidth(std::int32_t Width) { FPen.setWidth(std::max(Width, 1)); }
// A vector picture has no raster operations: every mode draws as copy.
void TPainterSurface::SetPenMode(std::uint8_t) {}
void TPainterSurface::SetBrushColor(TColor Color) { FBrushColor = QtColor(Color); }
void TPainterSurface::SetBrushStyle(std::uint8_t Style) { FBrushStyle = QtBrushStyle(Style); }
void TPainterSurface::SetFontColor(TColor Color) { FTextColor = QtColor(Color); }

void TPainterSurface::SetFont(std::string_view Face, std::int32_t Height, bool Bold, bool Italic) {
  FFace = std::string(Face);
  FHeight = Height;
  FBold = Bold;
  FItalic = Italic;
  FMeasured = QtFont(QString::fromUtf8(Face.data(), static_cast<qsizetype>(Face.size())), Height, Bold, Italic);
  FFont = FMeasured;
  // Taken from the measuring font, so that the cell and baseline agree with TextWidth.
  const QFontMetrics Metrics(FMeasured);
  FCellHeight = Metrics.height();
  FAscent = Metrics.ascent();
  // Outlines in the picture, not the bitmap's aliased glyphs.
  FFont.setStyleStrategy(QFont::PreferDefault);
}

void TPainterSurface::ApplyPen() {
  FPainter.setPen(FPen);
  FPainter.setBrush(Qt::NoBrush);
}

QBrush TPainterSurface::Brush() const { return QBrush(FBrushColor, FBrushStyle); }

// Pixel (3, 7) becomes (3.5, 7.5). The result is the shared FPoints, valid until the next call
// overwrites it.
const QPolygonF& TPainterSurface::Centred(const TPixel* Points, std::int32_t Count) {
  FPoints.resize(Count);
  for (std::int32_t I = 0; I < Count; ++I) FPoints[I] = QPointF(Points[I].X + PixelCentre, Points[I].Y + PixelCentre);
  return FPoints;
}

// Without a pen the fill is still drawn, so unlike Polyline this does not return on NoPen.
void TPainterSurface::Polygon(const TPixel* Points, std::int32_t Count) {
  if (Count < 2) return;
  const QPolygonF& Corners = Centred(Points, Count);
  FPainter.setPen(FPen);
  FPainter.setBrush(Brush());
  FPainter.drawPolygon(Corners);
}

void TPainterSurface::Polyline(const TPixel* Points, std::int32_t Count) {
  if (Count < 2 || FPen.style() == Qt::NoPen) return;
  ApplyPen();
  FPainter.drawPolyline(Centred(Points, Count));
}

// The cell's top-left corner at (X, Y), or, turned, its bottom-left: the
// text then reads upward with its top toward X.
void TPainterSurface::TextOut(std::int32_t X, std::int32_t Y, std::string_view Text) {
  const std::int32_t Width = TextWidth(Text);
  if (Width <= 0 || FCellHeight <= 0) return;
  FPainter.save();
  FPainter.translate(X, Y);
  // Local x now runs up the page and local y to the right: a text 30 wide in a 12-pixel cell at
  // (10, 50) covers x 10 to 22 and y 20 to 50.
  if (FRotated) FPainter.rotate(-90);
  if (FBrushStyle != Qt::NoBrush) FPainter.fillRect(QRectF(0, 0, Width, FCellHeight), Brush());
  FPainter.setFont(FFont);
  FPainter.setPen(FTextColor);
  // Qt places text by its baseline, which lies the ascent below the cell's top.
  FPainter.drawText(QPointF(0, FAscent), Utf16(Text));
  FPainter.restore();
}

std::int32_t TPainterSurface::TextWidth(std::string_view Text) {
  return QFontMetrics(FMeasured).horizontalAdvance(Utf16(Text));
}

// Right and Bottom are exclusive: (2, 2, 5, 4) covers 3 by 2 pixels.
void TPainterSurface::FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  if (Right <= Left || Bottom <= Top || FBrushStyle == Qt::NoBrush) return;
  FPainter.fillRect(QRectF(Left, Top, Right - Left, Bottom - Top), Brush());
}

#include "QtSurface.h"

#include "BrushPattern.h"
#include "ChartLimits.h"
#include "ChartImage.h"
#include "DirectStroke.h"
#include "PixelFill.h"
#include "StemFill.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Beyond this a line is left to Qt, which clips it before walking it.
constexpr std::int32_t DirectStrokeLimit = 32767;

TPixelTarget PixelTargetOf(const TFillTarget& Fill, QRgb Color) { return {Fill.Bits, Fill.Stride, Fill.Width, Fill.Height, Color}; }

bool WithinDirectStrokeLimit(TPixel P) {
  return P.X >= -DirectStrokeLimit && P.X <= DirectStrokeLimit && P.Y >= -DirectStrokeLimit && P.Y <= DirectStrokeLimit;
}

// Device, clipped to the image, in the target's colour: a whole image in
// one run where its rows have no padding, as fast as the library's memset
// (Qt's fill is a few per cent slower at ratio 2); a part of one (an
// arrowhead's run) row by row.
void FillDevice(QImage& Image, const TPixelTarget& Target, const QRect& Device) {
  if (Device.contains(Image.rect())) FillRows(Target.Bits, Target.Stride, Target.Width, 0, Target.Height, Target.Color);
  else Target.Block(Device.left(), Device.top(), Device.right() + 1, Device.bottom() + 1);
}
}  // namespace

TQtSurface::TQtSurface() : FPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) {
  FPen.setCosmetic(true);
  FPoints.reserve(PointCapacity);
}

TQtSurface::~TQtSurface() {
  if (FPainter.isActive()) FPainter.end();
}

// The painter starts only when Qt draws something: fills, our walks and
// the kept texts write the image themselves, so a redraw of the views'
// charts needs no painter at all, nor the memory a painter's state takes.
// The pen is reset in place, so that a pen no painter shares is not copied.
void TQtSurface::Begin(QImage& Image, const TDeviceMap& Map) {
  FImage = &Image;
  FRgb32 = Image.format() == QImage::Format_RGB32;
  FTarget = FRgb32 ? FillTargetOf(Image) : TFillTarget{};
  FMap = Map;
  if (FRenderRatio != Map.Ratio()) {  // texts are laid out and kept for one ratio
    FRenderRatio = Map.Ratio();
    FTextCells.SetRenderFont(QtRenderFont(FFont, FRenderRatio));
  }
  FPenColor = Qt::black;
  FPen.setWidth(1);
  FDeviceWidth = false;
  FPen.setStyle(Qt::SolidLine);
  FBrushColor = Qt::white;
  FBrushStyle = Qt::SolidPattern;
  FPenMode = pmCopy;
  FPenDirty = FBrushDirty = true;
  FRotated = false;
}

// A QPen makes a brush of every colour it is given, so the pen's colour is
// kept apart and joins it only where Qt draws.
QPen TQtSurface::ColoredPen() const {
  QPen Pen(FPen);
  Pen.setColor(FPenColor);
  return Pen;
}

QPainter& TQtSurface::Painter() {
  if (FPainter.isActive() || !FImage) return FPainter;
  FPainter.begin(FImage);
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setRenderHint(QPainter::TextAntialiasing, true);
  FPainter.setClipRect(FImage->rect());
  FPainter.setCompositionMode(QtCompositionMode(FPenMode));
  FPainter.setFont(FTextCells.RenderFont());
  FPenDirty = FBrushDirty = true;
  return FPainter;
}

void TQtSurface::End() {
  if (FPainter.isActive()) FPainter.end();
  FImage = nullptr;
}

void TQtSurface::SetPenColor(TColor Color) {
  FPenColor = QtColor(Color);
  FPenDirty = true;
}

void TQtSurface::SetPenStyle(std::uint8_t Style) {
  FPen.setStyle(QtPenStyle(Style));
  FPenDirty = true;
}

// Widths 0 and 1 are the one-pixel cosmetic pen.
void TQtSurface::SetPenWidth(std::int32_t Width) {
  FPen.setWidth(std::max(Width, 1));
  FDeviceWidth = false;
  FPenDirty = true;
}

// At ratio 1 the same pen as SetPenWidth's.
void TQtSurface::SetPenDeviceWidth(std::int32_t Width) {
  FPen.setWidth(std::max(Width, 1));
  FDeviceWidth = true;
  FPenDirty = true;
}

// One logical pixel wide, the pen of our own walks: a device width of one
// is that only at ratio 1.
bool TQtSurface::ThinPen() const { return FPen.width() <= 1 && (!FDeviceWidth || FMap.Identity()); }

void TQtSurface::SetPenMode(std::uint8_t Mode) {
  FPenMode = Mode;
  if (FPainter.isActive()) FPainter.setCompositionMode(QtCompositionMode(Mode));
}

void TQtSurface::SetBrushColor(TColor Color) {
  FBrushColor = QtColor(Color);
  FBrushDirty = true;
}

void TQtSurface::SetBrushStyle(std::uint8_t Style) {
  FBrushStyle = QtBrushStyle(Style);
  FBrushDirty = true;
}

// A new font invalidates the laid-out texts; the same font keeps them.
void TQtSurface::SetFont(std::string_view Face, std::int32_t Height, bool Bold, bool Italic) {
  if (Face == FFace && Height == FHeight && Bold == FBold && Italic == FItalic && FCellHeight > 0) return;
  FFace.assign(Face);
  FHeight = Height;
  FBold = Bold;
  FItalic = Italic;
  FFont = QtFont(QString::fromStdString(FFace), Height, Bold, Italic);
  FTextCells.SetMeasuredFont(FFont);
  FTextCells.SetRenderFont(QtRenderFont(FFont, FRenderRatio > 0 ? FRenderRatio : 1));
  FCellHeight = QFontMetrics(FFont).height();
  if (FPainter.isActive()) FPainter.setFont(FTextCells.RenderFont());
}

void TQtSurface::SetFontColor(TColor Color) {
  if (FTextPen.color() != QtColor(Color)) FTextPen = QPen(QtColor(Color));
}

// On a device of another ratio the painter draws without antialiasing in
// device pixels: a pen of width w is round(w r) pixels wide, one of device
// width w is w.
void TQtSurface::ApplyPen() {
  if (!FPenDirty) return;
  QPen Pen = ColoredPen();
  if (!FMap.Identity() && !FDeviceWidth)
    Pen.setWidth(std::max(1, static_cast<int>(std::lround(FPen.width() * FMap.Ratio()))));
  Painter().setPen(Pen);
  FPenDirty = false;
}

// On a device of another ratio a hatch's cells grow with the ratio.
QBrush TQtSurface::DeviceBrush() const {
  QBrush Brush(FBrushColor, FBrushStyle);
  if (!FMap.Identity() && Brush.style() > Qt::SolidPattern)
    Brush.setTransform(QTransform::fromScale(FMap.Ratio(), FMap.Ratio()));
  return Brush;
}

void TQtSurface::ApplyBrush() {
  if (!FBrushDirty) return;
  Painter().setBrush(DeviceBrush());
  FBrushDirty = false;
}

QRect TQtSurface::DeviceRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) const {
  return QRect(QPoint(FMap.X(Left), FMap.Y(Top)), QPoint(FMap.X(Right) - 1, FMap.Y(Bottom) - 1));
}

const QPoint* TQtSurface::ToQt(const TPixel* Points, std::int32_t Count) {
  FPoints.resize(static_cast<std::size_t>(Count));
  for (std::int32_t I = 0; I < Count; ++I) FPoints[static_cast<std::size_t>(I)] = QPoint(Points[I].X, Points[I].Y);
  return FPoints.data();
}

void TQtSurface::Polygon(const TPixel* Points, std::int32_t Count) {
  if (Count < 1 || IsNopMode(FPenMode)) return;
  if (!FMap.Identity()) {
    PolygonInBlocks(Points, Count);
    return;
  }
  // A series' fill area: Qt's fill takes seconds on 10,000 noisy points.
  std::uint8_t Pattern[8];
  if (WritesImageDirectly() && FillsDirectly(Points, Count, FImage->size(), Pattern)) {
    const bool Solid = FBrushStyle == Qt::SolidPattern;
    FFill.Fill(FTarget, Points, Count, FBrushColor.rgb(), Solid ? nullptr : Pattern);
    return;
  }
  ApplyPen();
  ApplyBrush();
  Painter().drawPolygon(ToQt(Points, Count), Count);
}

// A polygon on a device of another ratio: Qt draws it at ratio 1 into a
// scratch image of the part that can be seen, and each pixel it lit becomes
// its device block, runs of a row at a time, in the pen's mix mode.
void TQtSurface::PolygonInBlocks(const TPixel* Points, std::int32_t Count) {
  std::int64_t Left = Points[0].X, Right = Points[0].X, Top = Points[0].Y, Bottom = Points[0].Y;
  for (std::int32_t I = 1; I < Count; ++I) {
    Left = std::min<std::int64_t>(Left, Points[I].X);
    Right = std::max<std::int64_t>(Right, Points[I].X);
    Top = std::min<std::int64_t>(Top, Points[I].Y);
    Bottom = std::max<std::int64_t>(Bottom, Points[I].Y);
  }
  const std::int32_t Pen = FPen.style() == Qt::NoPen ? 0 : FPen.width();
  Left = std::max<std::int64_t>(Left - Pen, FMap.LogicalX(0) - 1);
  Top = std::max<std::int64_t>(Top - Pen, FMap.LogicalY(0) - 1);
  Right = std::min<std::int64_t>(Right + Pen, FMap.LogicalX(FImage->width()) + 1);
  Bottom = std::min<std::int64_t>(Bottom + Pen, FMap.LogicalY(FImage->height()) + 1);
  if (Right < Left || Bottom < Top) return;
  // A hatch lies on the bitmap's 8 x 8 cells: the scratch starts on one.
  constexpr std::int64_t HatchCell = 8;
  Left -= (Left % HatchCell + HatchCell) % HatchCell;
  Top -= (Top % HatchCell + HatchCell) % HatchCell;
  const QSize Size(static_cast<int>(Right - Left + 1), static_cast<int>(Bottom - Top + 1));
  if (FScratch.width() < Size.width() || FScratch.height() < Size.height())
    FScratch = QImage(Size.expandedTo(FScratch.size()), QImage::Format_ARGB32_Premultiplied);
  for (int Y = 0; Y < Size.height(); ++Y) std::fill_n(reinterpret_cast<QRgb*>(FScratch.scanLine(Y)), Size.width(), 0);
  DrawScratchPolygon(Points, Count, QPoint(static_cast<int>(Left), static_cast<int>(Top)), Size);
  const bool Direct = WritesImageDirectly();
  const TPixelTarget Target = PixelTargetOf(FTarget, 0);
  for (int Y = 0; Y < Size.height(); ++Y) {
    const QRgb* Row = reinterpret_cast<const QRgb*>(FScratch.constScanLine(Y));
    for (int X = 0; X < Size.width();) {
      const QRgb Colour = Row[X];
      int End = X + 1;
      while (End < Size.width() && Row[End] == Colour) ++End;
      if (qAlpha(Colour) != 0) {
        const auto Lx = static_cast<std::int32_t>(Left + X), Ly = static_cast<std::int32_t>(Top + Y);
        const QRect Block = DeviceRect(Lx, Ly, Lx + (End - X), Ly + 1);
        if (Direct) {
          TPixelTarget Run = Target;
          Run.Color = Colour;
          Run.Block(Block.left(), Block.top(), Block.right() + 1, Block.bottom() + 1);
        } else {
          Painter().fillRect(Block, QColor::fromRgba(Colour));
        }
      }
      X = End;
    }
  }
}

// The polygon at ratio 1 on the scratch image, whose (0, 0) is logical
// Corner: a fill without outline by our own scanline fill where it can
// (Qt's takes seconds on a noisy series), else by Qt.
void TQtSurface::DrawScratchPolygon(const TPixel* Points, std::int32_t Count, QPoint Corner, QSize Size) {
  FShifted.resize(static_cast<std::size_t>(Count));
  for (std::int32_t I = 0; I < Count; ++I)
    FShifted[static_cast<std::size_t>(I)] = {Points[I].X - Corner.x(), Points[I].Y - Corner.y()};
  std::uint8_t Pattern[8];
  if (FillsDirectly(FShifted.data(), Count, Size, Pattern)) {
    TFillTarget Target = FillTargetOf(FScratch);
    Target.Width = Size.width();
    Target.Height = Size.height();
    const bool Solid = FBrushStyle == Qt::SolidPattern;
    FFill.Fill(Target, FShifted.data(), Count, FBrushColor.rgb() | 0xFF000000, Solid ? nullptr : Pattern);
    return;
  }
  QPainter Scratch(&FScratch);
  Scratch.setClipRect(QRect(QPoint(0, 0), Size));
  Scratch.setPen(ColoredPen());
  Scratch.setBrush(QBrush(FBrushColor, FBrushStyle));
  Scratch.drawPolygon(ToQt(FShifted.data(), Count), Count);
}

void TQtSurface::Polyline(const TPixel* Points, std::int32_t Count) {
  if (Count < 2 || IsNopMode(FPenMode)) return;
  if (StrokesDirectly(Points, Count)) {
    StrokeDirectly(Points, Count);
    return;
  }
  if (!FMap.Identity()) {
    PolylineOnDevice(Points, Count);
    return;
  }
  // Wide lines: Qt's fill of their outline takes seconds on a noisy series.
  const QPen Pen = ColoredPen();
  if (StrokesWide(Pen, Points, Count)) {
    FWide.Stroke(FTarget, Pen, Points, Count);
    return;
  }
  ApplyPen();
  Painter().drawPolyline(ToQt(Points, Count), Count);
}

// The pen's checks of StrokesDirectly and the image's target once for the
// whole batch; a straight line is walked directly within the same limit,
// anything else goes the Polyline's way, in its turn.
void TQtSurface::Segments(const TPixel* Ends, std::int32_t Count) {
  if (Count <= 0 || IsNopMode(FPenMode)) return;
  const Qt::PenStyle Style = FPen.style();
  if (!WritesImageDirectly() || !ThinPen() || (Style != Qt::SolidLine && Style != Qt::DotLine)) {
    TDrawSurface::Segments(Ends, Count);
    return;
  }
  const TPixelTarget Target = PixelTargetOf(FTarget, FPenColor.rgb());
  const bool Dotted = Style == Qt::DotLine;
  for (std::int32_t K = 0; K < Count; ++K) {
    const TPixel* Pair = Ends + 2 * K;
    const bool Straight = Pair[0].X == Pair[1].X || Pair[0].Y == Pair[1].Y;
    if (Straight && WithinDirectStrokeLimit(Pair[0]) && WithinDirectStrokeLimit(Pair[1])) StrokeDirect(Target, FMap, Pair, 2, Dotted);
    else Polyline(Pair, 2);
  }
}

// Thin solid stems are runs down their columns, filled directly; others
// are lines, as Segments draws them.
void TQtSurface::Stems(const TPixel* Tops, std::int32_t Count, std::int32_t Base) {
  if (Count <= 0 || IsNopMode(FPenMode)) return;
  if (!WritesImageDirectly() || !ThinPen() || FPen.style() != Qt::SolidLine) {
    TDrawSurface::Stems(Tops, Count, Base);
    return;
  }
  FillStems(PixelTargetOf(FTarget, FPenColor.rgb()), FMap, Tops, Count, Base);
}

// Wide, dashed or mixed lines on a device of another ratio run through the
// middle of each point's device block, round(w r) pixels wide; wide ones in
// copy mode through our own fill of Qt's outline (Qt's fill takes seconds on
// a noisy series), on whole device pixels half a pixel off that middle.
void TQtSurface::PolylineOnDevice(const TPixel* Points, std::int32_t Count) {
  ApplyPen();
  const QPen Device = Painter().pen();
  if (WritesImageDirectly()) {
    FShifted.resize(static_cast<std::size_t>(Count));
    for (std::int32_t I = 0; I < Count; ++I) {
      const TPixel P = Points[I];
      FShifted[static_cast<std::size_t>(I)] = {(FMap.X(P.X) + FMap.X(P.X + 1)) / 2, (FMap.Y(P.Y) + FMap.Y(P.Y + 1)) / 2};
    }
    if (StrokesWide(Device, FShifted.data(), Count)) {
      FWide.Stroke(FTarget, Device, FShifted.data(), Count);
      return;
    }
  }
  FDevicePoints.resize(static_cast<std::size_t>(Count));
  for (std::int32_t I = 0; I < Count; ++I) {
    const TPixel P = Points[I];
    FDevicePoints[static_cast<std::size_t>(I)] =
        QPointF((FMap.X(P.X) + FMap.X(P.X + 1) - 1) * 0.5, (FMap.Y(P.Y) + FMap.Y(P.Y + 1) - 1) * 0.5);
  }
  Painter().drawPolyline(FDevicePoints.data(), Count);
}

// Our walks and fills write the pixels themselves: only in copy mode, into
// a 32-bit image the painter does not transform.
bool TQtSurface::WritesImageDirectly() const {
  return FImage && FPenMode == pmCopy && FRgb32 && Untransformed();
}

// A fill without outline, solid or hatched, with every corner on an Area of
// the image: the pattern of a hatch is put in Pattern.
bool TQtSurface::FillsDirectly(const TPixel* Points, std::int32_t Count, QSize Area, std::uint8_t Pattern[8]) const {
  if (FPen.style() != Qt::NoPen) return false;
  if (FBrushStyle != Qt::SolidPattern && !BrushPattern(FBrushStyle, Pattern)) return false;
  return TScanlineFill::Fits(Points, Count, Area.width(), Area.height());
}

// Wide lines of a solid pen with every point on the image.
bool TQtSurface::StrokesWide(const QPen& Pen, const TPixel* Points, std::int32_t Count) const {
  return WritesImageDirectly() && TWideStroke::Fits(Pen, Points, Count, FImage->width(), FImage->height());
}

// One-pixel lines copied in the pen colour (the chart's curves, ticks, axis
// and grid lines) are walked straight into the image: Qt's general stroker
// spends over a thousand instructions a segment on them. Dotted lines go this
// way only as single horizontal or vertical segments, the grid's lines.
bool TQtSurface::StrokesDirectly(const TPixel* Points, std::int32_t Count) const {
  if (!WritesImageDirectly() || !ThinPen()) return false;
  const Qt::PenStyle Style = FPen.style();
  if (Style == Qt::DotLine) {
    if (Count != 2 || (Points[0].X != Points[1].X && Points[0].Y != Points[1].Y)) return false;
  } else if (Style != Qt::SolidLine) {
    return false;
  }
  // At ratio 1 the picture is Qt's own, pixel for pixel; that band lies
  // well within the limit.
  const bool StraightSegment = Count == 2 && (Points[0].X == Points[1].X || Points[0].Y == Points[1].Y);
  if (FMap.Identity() && !StraightSegment) return JoinsLikeQt(Points, Count, FImage->width(), FImage->height());
  return std::all_of(Points, Points + Count, WithinDirectStrokeLimit);
}

void TQtSurface::StrokeDirectly(const TPixel* Points, std::int32_t Count) {
  StrokeDirect(PixelTargetOf(FTarget, FPenColor.rgb()), FMap, Points, Count, FPen.style() == Qt::DotLine);
}

// The device cell of a text at (X, Y) whose ratio-1 width is Width: the
// blocks of its logical cell, above Y when turned.
QRect TQtSurface::TextCell(std::int32_t X, std::int32_t Y, std::int32_t Width) const {
  if (FRotated) return DeviceRect(X, Y - Width, X + FCellHeight, Y);
  return DeviceRect(X, Y, X + Width, Y + FCellHeight);
}

// Texts and their cells are copied whatever the pen's mix mode. A rotated
// cell lies Width above Y and the cell height right of X. Only a text whose
// cell reaches into the image is rendered at all.
void TQtSurface::TextOut(std::int32_t X, std::int32_t Y, std::string_view Utf8) {
  const QString& Text = FTexts.Of(Utf8);
  const std::int32_t Width = FTextCells.Width(Text);
  if (Width <= 0 || FCellHeight <= 0 || !FImage) return;
  const QRect Cell = TextCell(X, Y, Width);
  const int Margin = TTextCellCache::OverflowMargin(Cell.size(), FRotated);
  if (!Cell.adjusted(-Margin, -Margin, Margin, Margin).intersects(FImage->rect())) return;
  // A text whose glyphs reach past its cell (at a fractional ratio) draws
  // where it stands, all its ink: a kept cell would cut them.
  const QRect Past = FTextCells.Overflow(Text, Cell.size(), FRotated);
  const bool Spills = !Past.isNull();
  const QRect Drawn = Spills ? Past.translated(Cell.topLeft()) : Cell;
  if (!Drawn.intersects(FImage->rect())) return;
  const bool Opaque = FBrushStyle == Qt::SolidPattern;
  const QImage* Kept = Opaque && !Spills && FImage->rect().contains(Cell)
                           ? FTextCells.OpaqueCell(Text, Cell.size(), FRotated, FTextPen.color().rgb(), FBrushColor.rgb())
                           : nullptr;
  if (!Kept) {
    DrawTextDirectly(Cell, Drawn, Text, Opaque);
    return;
  }
  if (FRgb32 && Kept->format() == QImage::Format_RGB32 && Untransformed()) {
    CopyCell(*Kept, Cell.topLeft());
    return;
  }
  QPainter& P = Painter();
  const auto Mode = P.compositionMode();
  P.setCompositionMode(QPainter::CompositionMode_Source);
  P.drawImage(Cell.topLeft(), *Kept);
  P.setCompositionMode(Mode);
}

// A kept cell that lies on the image, copied a row at a time: the pixels
// Qt's copy in source mode gives.
void TQtSurface::CopyCell(const QImage& Cell, QPoint Corner) {
  const auto Bytes = static_cast<std::size_t>(Cell.width()) * sizeof(QRgb);
  const int Rows = Cell.height();
  const qsizetype CellStride = Cell.bytesPerLine();
  const uchar* From = Cell.constBits();  // once: each scan line is a call that checks the image
  std::uint32_t* Row = FTarget.Bits + Corner.y() * FTarget.Stride + Corner.x();
  for (int Y = 0; Y < Rows; ++Y, Row += FTarget.Stride, From += CellStride) std::memcpy(Row, From, Bytes);
}

// A text drawn where it stands: over a patterned or clear brush, or one
// whose cell is partly outside the image or too large to keep. Only what
// lies on the image is drawn: Qt clips the glyphs to it, and glyphs of a
// large font come from their kept masks, only those that reach it.
void TQtSurface::DrawTextDirectly(const QRect& Cell, const QRect& Drawn, const QString& Text, bool Opaque) {
  const QRect Visible = Cell & FImage->rect();
  const QRect Inked = Drawn & FImage->rect();
  if (FBrushStyle != Qt::NoBrush && !Visible.isEmpty()) FillTextBackground(Visible, Opaque);
  if (DrawsTextFromMasks(Text)) {
    FTextCells.DrawFromMasks(FTarget, Text, Cell, FRotated, Inked, FTextPen.color().rgb());
    return;
  }
  QPainter& P = Painter();
  const auto Mode = P.compositionMode();
  P.setCompositionMode(QPainter::CompositionMode_SourceOver);
  P.setPen(FTextPen);
  P.setFont(FTextCells.RenderFont());
  FPenDirty = true;
  P.setClipRect(Inked);  // the cell and whatever its glyphs reach past it
  P.setTransform(CellTransform(Cell.size(), Cell.left(), Cell.top(), FRotated));
  const QSize Upright = FRotated ? Cell.size().transposed() : Cell.size();
  FTextCells.DrawLaidOut(P, Text, FTextCells.Corner(Text, Upright), FRotated);
  P.resetTransform();
  P.setClipRect(FImage->rect());
  P.setCompositionMode(Mode);
}

void TQtSurface::FillTextBackground(const QRect& Visible, bool Opaque) {
  QPainter& P = Painter();
  const auto Mode = P.compositionMode();
  P.setCompositionMode(Opaque ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
  P.fillRect(Visible, Opaque ? QBrush(FBrushColor) : QBrush(FBrushColor, FBrushStyle));
  P.setCompositionMode(Mode);
}

// Masks blend an opaque colour into a 32-bit image the painter does not
// transform, whatever the pen's mix mode, as Qt's painter draws texts.
bool TQtSurface::DrawsTextFromMasks(const QString& Text) {
  return FRgb32 && Untransformed() && FTextPen.color().alpha() == 255 && FTextCells.DrawsFromMasks(Text);
}

std::int32_t TQtSurface::TextWidth(std::string_view Text) { return FTextCells.Width(FTexts.Of(Text)); }

void TQtSurface::FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  if (Right <= Left || Bottom <= Top || FBrushStyle == Qt::NoBrush) return;
  // An opaque solid fill, whatever the pen's mix mode, is its colour over
  // the rectangle's device blocks: the background of every redraw.
  if (FRgb32 && FBrushStyle == Qt::SolidPattern && FBrushColor.alpha() == 255 && Untransformed()) {
    const QRect Device = DeviceRect(Left, Top, Right, Bottom);
    FillDevice(*FImage, PixelTargetOf(FTarget, FBrushColor.rgb()), Device);
    return;
  }
  QPainter& P = Painter();
  const auto Mode = P.compositionMode();
  P.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!FMap.Identity()) P.fillRect(DeviceRect(Left, Top, Right, Bottom), DeviceBrush());
  else P.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), DeviceBrush());
  P.setCompositionMode(Mode);
}

TPixelBounds TQtSurface::Extent() const {
  if (!FImage) return TDrawSurface::Extent();
  return {FMap.LogicalX(0) - 1, FMap.LogicalY(0) - 1, FMap.LogicalX(FImage->width()) + 1,
          FMap.LogicalY(FImage->height()) + 1};
}

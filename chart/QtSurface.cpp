#include "QtSurface.h"

#include "BrushPattern.h"
#include "DirectStroke.h"

#include <QFontMetrics>
#include <QImage>
#include <cmath>

namespace {
constexpr std::uint8_t CopyMode = 4;
constexpr std::size_t PointReserve = 10003;
// Beyond this a line is left to Qt, which clips it before walking it.
constexpr std::int32_t DirectStrokeLimit = 32767;

// A 32-bit image's pixels as our own walks and fills address them.
TFillTarget FillTargetOf(QImage& Image) {
  return {reinterpret_cast<std::uint32_t*>(Image.bits()), Image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
          Image.width(), Image.height()};
}

TPixelTarget PixelTargetOf(QImage& Image, QRgb Color) {
  const TFillTarget Fill = FillTargetOf(Image);
  return {Fill.Bits, Fill.Stride, Fill.Width, Fill.Height, Color};
}
}  // namespace

TQtSurface::TQtSurface() { FPoints.reserve(PointReserve); }

TQtSurface::~TQtSurface() {
  if (FPainter.isActive()) FPainter.end();
}

void TQtSurface::Begin(QImage& Image, const TDeviceMap& Map) {
  FPainter.begin(&Image);
  FImage = &Image;
  FMap = Map;
  if (FRenderRatio != Map.Ratio()) {  // texts are laid out and kept for one ratio
    FRenderRatio = Map.Ratio();
    FTextCells.SetRenderFont(QtRenderFont(FFont, FRenderRatio));
  }
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setRenderHint(QPainter::TextAntialiasing, true);
  FPainter.setClipRect(Image.rect());
  FPen = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  FPen.setCosmetic(true);
  FBrush = QBrush(Qt::white, Qt::SolidPattern);
  FPenMode = CopyMode;
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.setFont(FTextCells.RenderFont());
  FPenDirty = FBrushDirty = true;
  FRotated = false;
}

void TQtSurface::End() {
  if (FPainter.isActive()) FPainter.end();
  FImage = nullptr;
}

void TQtSurface::SetPenColor(TColor Color) {
  FPen.setColor(QtColor(Color));
  FPenDirty = true;
}

void TQtSurface::SetPenStyle(std::uint8_t Style) {
  FPen.setStyle(QtPenStyle(Style));
  FPenDirty = true;
}

// Widths 0 and 1 are the one-pixel cosmetic pen.
void TQtSurface::SetPenWidth(std::int32_t Width) {
  FPen.setWidth(std::max(Width, 1));
  FPenDirty = true;
}

void TQtSurface::SetPenMode(std::uint8_t Mode) {
  FPenMode = Mode;
  FPainter.setCompositionMode(QtCompositionMode(Mode));
}

void TQtSurface::SetBrushColor(TColor Color) {
  FBrush.setColor(QtColor(Color));
  FBrushDirty = true;
}

void TQtSurface::SetBrushStyle(std::uint8_t Style) {
  FBrush.setStyle(QtBrushStyle(Style));
  FBrushDirty = true;
}

// A new font invalidates the laid-out texts; the same font keeps them.
void TQtSurface::SetFont(const QString& Face, std::int32_t Height, bool Bold, bool Italic) {
  if (Face == FFace && Height == FHeight && Bold == FBold && Italic == FItalic && FCellHeight > 0) return;
  FFace = Face;
  FHeight = Height;
  FBold = Bold;
  FItalic = Italic;
  FFont = QtFont(Face, Height, Bold, Italic);
  FTextCells.SetMeasuredFont(FFont);
  FTextCells.SetRenderFont(QtRenderFont(FFont, FRenderRatio > 0 ? FRenderRatio : 1));
  FCellHeight = QFontMetrics(FFont).height();
  if (FPainter.isActive()) FPainter.setFont(FTextCells.RenderFont());
}

void TQtSurface::SetFontColor(TColor Color) {
  if (FTextPen.color() != QtColor(Color)) FTextPen = QPen(QtColor(Color));
}

// On a device of another ratio the painter draws without antialiasing in
// device pixels: a pen of width w is round(w r) pixels wide.
void TQtSurface::ApplyPen() {
  if (!FPenDirty) return;
  if (FMap.Identity()) {
    FPainter.setPen(FPen);
  } else {
    QPen Device(FPen);
    Device.setWidth(std::max(1, static_cast<int>(std::lround(FPen.width() * FMap.Ratio()))));
    FPainter.setPen(Device);
  }
  FPenDirty = false;
}

void TQtSurface::ApplyBrush() {
  if (!FBrushDirty) return;
  QBrush Brush(FBrush);
  if (!FMap.Identity() && Brush.style() > Qt::SolidPattern)
    Brush.setTransform(QTransform::fromScale(FMap.Ratio(), FMap.Ratio()));
  FPainter.setBrush(Brush);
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
    const bool Solid = FBrush.style() == Qt::SolidPattern;
    FFill.Fill(FillTargetOf(*FImage), Points, Count, FBrush.color().rgb(), Solid ? nullptr : Pattern);
    return;
  }
  ApplyPen();
  ApplyBrush();
  FPainter.drawPolygon(ToQt(Points, Count), Count);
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
  const TPixelTarget Target = PixelTargetOf(*FImage, 0);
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
          FPainter.fillRect(Block, QColor::fromRgba(Colour));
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
    const bool Solid = FBrush.style() == Qt::SolidPattern;
    FFill.Fill(Target, FShifted.data(), Count, FBrush.color().rgb() | 0xFF000000, Solid ? nullptr : Pattern);
    return;
  }
  QPainter Scratch(&FScratch);
  Scratch.setClipRect(QRect(QPoint(0, 0), Size));
  Scratch.setPen(FPen);
  Scratch.setBrush(FBrush);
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
  if (StrokesWide(FPen, Points, Count)) {
    FWide.Stroke(FillTargetOf(*FImage), FPen, Points, Count);
    return;
  }
  ApplyPen();
  FPainter.drawPolyline(ToQt(Points, Count), Count);
}

// Wide, dashed or mixed lines on a device of another ratio run through the
// middle of each point's device block, round(w r) pixels wide; wide ones in
// copy mode through our own fill of Qt's outline (Qt's fill takes seconds on
// a noisy series), on whole device pixels half a pixel off that middle.
void TQtSurface::PolylineOnDevice(const TPixel* Points, std::int32_t Count) {
  ApplyPen();
  const QPen Device = FPainter.pen();
  if (WritesImageDirectly()) {
    FShifted.resize(static_cast<std::size_t>(Count));
    for (std::int32_t I = 0; I < Count; ++I) {
      const TPixel P = Points[I];
      FShifted[static_cast<std::size_t>(I)] = {(FMap.X(P.X) + FMap.X(P.X + 1)) / 2, (FMap.Y(P.Y) + FMap.Y(P.Y + 1)) / 2};
    }
    if (StrokesWide(Device, FShifted.data(), Count)) {
      FWide.Stroke(FillTargetOf(*FImage), Device, FShifted.data(), Count);
      return;
    }
  }
  FDevicePoints.resize(static_cast<std::size_t>(Count));
  for (std::int32_t I = 0; I < Count; ++I) {
    const TPixel P = Points[I];
    FDevicePoints[static_cast<std::size_t>(I)] =
        QPointF((FMap.X(P.X) + FMap.X(P.X + 1) - 1) * 0.5, (FMap.Y(P.Y) + FMap.Y(P.Y + 1) - 1) * 0.5);
  }
  FPainter.drawPolyline(FDevicePoints.data(), Count);
}

// Our walks and fills write the pixels themselves: only in copy mode, into
// a 32-bit image the painter does not transform.
bool TQtSurface::WritesImageDirectly() const {
  return FImage && FPenMode == CopyMode && FImage->format() == QImage::Format_RGB32 && FPainter.transform().isIdentity();
}

// A fill without outline, solid or hatched, with every corner on an Area of
// the image: the pattern of a hatch is put in Pattern.
bool TQtSurface::FillsDirectly(const TPixel* Points, std::int32_t Count, QSize Area, std::uint8_t Pattern[8]) const {
  if (FPen.style() != Qt::NoPen) return false;
  if (FBrush.style() != Qt::SolidPattern && !BrushPattern(FBrush.style(), Pattern)) return false;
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
  if (!WritesImageDirectly() || FPen.width() > 1) return false;
  const Qt::PenStyle Style = FPen.style();
  if (Style == Qt::DotLine) {
    if (Count != 2 || (Points[0].X != Points[1].X && Points[0].Y != Points[1].Y)) return false;
  } else if (Style != Qt::SolidLine) {
    return false;
  }
  for (std::int32_t I = 0; I < Count; ++I)
    if (std::abs(Points[I].X) > DirectStrokeLimit || std::abs(Points[I].Y) > DirectStrokeLimit) return false;
  return true;
}

void TQtSurface::StrokeDirectly(const TPixel* Points, std::int32_t Count) {
  StrokeDirect(PixelTargetOf(*FImage, FPen.color().rgb()), FMap, Points, Count, FPen.style() == Qt::DotLine);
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
void TQtSurface::TextOut(std::int32_t X, std::int32_t Y, const QString& Text) {
  const std::int32_t Width = TextWidth(Text);
  if (Width <= 0 || FCellHeight <= 0 || !FImage) return;
  const QRect Cell = TextCell(X, Y, Width);
  if (!Cell.intersects(FImage->rect())) return;
  const bool Opaque = FBrush.style() == Qt::SolidPattern;
  const QImage* Kept = Opaque && FImage->rect().contains(Cell)
                           ? FTextCells.OpaqueCell(Text, Cell.size(), FRotated, FTextPen.color().rgb(), FBrush.color().rgb())
                           : nullptr;
  if (!Kept) {
    DrawTextDirectly(Cell, Text, Opaque);
    return;
  }
  const auto Mode = FPainter.compositionMode();
  FPainter.setCompositionMode(QPainter::CompositionMode_Source);
  FPainter.drawImage(Cell.topLeft(), *Kept);
  FPainter.setCompositionMode(Mode);
}

// A text drawn where it stands: over a patterned or clear brush, or one
// whose cell is partly outside the image or too large to keep. Qt clips the
// glyphs to the image, so a huge text costs only what can be seen of it.
void TQtSurface::DrawTextDirectly(const QRect& Cell, const QString& Text, bool Opaque) {
  const QRect Visible = Cell & FImage->rect();
  const auto Mode = FPainter.compositionMode();
  FPainter.setCompositionMode(Opaque ? QPainter::CompositionMode_Source : QPainter::CompositionMode_SourceOver);
  if (FBrush.style() != Qt::NoBrush) FPainter.fillRect(Visible, Opaque ? QBrush(FBrush.color()) : FBrush);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.setPen(FTextPen);
  FPainter.setFont(FTextCells.RenderFont());
  FPenDirty = true;
  FPainter.setClipRect(Visible);  // as a kept cell's image bounds its text
  FPainter.setTransform(CellTransform(Cell.size(), Cell.left(), Cell.top(), FRotated));
  const QSize Upright = FRotated ? Cell.size().transposed() : Cell.size();
  FPainter.drawStaticText(FTextCells.Corner(Text, Upright), FTextCells.LaidOut(Text));
  FPainter.resetTransform();
  FPainter.setClipRect(FImage->rect());
  FPainter.setCompositionMode(Mode);
}

std::int32_t TQtSurface::TextWidth(const QString& Text) { return FTextCells.Width(Text); }

void TQtSurface::FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  if (Right <= Left || Bottom <= Top || FBrush.style() == Qt::NoBrush) return;
  const auto Mode = FPainter.compositionMode();
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (FMap.Identity()) {
    FPainter.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), FBrush);
  } else {
    QBrush Brush(FBrush);
    if (Brush.style() > Qt::SolidPattern) Brush.setTransform(QTransform::fromScale(FMap.Ratio(), FMap.Ratio()));
    FPainter.fillRect(DeviceRect(Left, Top, Right, Bottom), Brush);
  }
  FPainter.setCompositionMode(Mode);
}

TPixelBounds TQtSurface::Extent() const {
  if (!FImage) return TDrawSurface::Extent();
  return {FMap.LogicalX(0) - 1, FMap.LogicalY(0) - 1, FMap.LogicalX(FImage->width()) + 1,
          FMap.LogicalY(FImage->height()) + 1};
}

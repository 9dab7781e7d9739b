#include "QtSurface.h"

#include <QFontMetrics>
#include <QImage>

namespace {
constexpr std::uint8_t CopyMode = 4;
constexpr std::uint8_t ClearBrush = 1;
constexpr std::size_t PointReserve = 10003;
constexpr int RightAngle = 90;
// Beyond this a line is left to Qt, which clips it before walking it.
constexpr std::int32_t DirectStrokeLimit = 32767;
// Labels change with the data; past this many the caches start afresh.
constexpr qsizetype TextCacheLimit = 256;
}  // namespace

Qt::PenStyle QtPenStyle(std::uint8_t Style) {
  switch (Style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle QtBrushStyle(std::uint8_t Style) {
  switch (Style) {
    case 1: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

// S is the pen (source), D the destination pixel.
QPainter::CompositionMode QtCompositionMode(std::uint8_t Mode) {
  switch (Mode) {
    case 0: return QPainter::RasterOp_ClearDestination;          // black
    case 1: return QPainter::RasterOp_SetDestination;            // white
    case 3: return QPainter::RasterOp_NotDestination;            // NOT D
    case 5: return QPainter::RasterOp_NotSource;                 // NOT S
    case 6: return QPainter::RasterOp_SourceOrNotDestination;    // S OR NOT D
    case 7: return QPainter::RasterOp_SourceAndNotDestination;   // S AND NOT D
    case 8: return QPainter::RasterOp_NotSourceOrDestination;    // NOT S OR D
    case 9: return QPainter::RasterOp_NotSourceAndDestination;   // NOT S AND D
    case 10: return QPainter::RasterOp_SourceOrDestination;      // S OR D
    case 11: return QPainter::RasterOp_NotSourceAndNotDestination;  // NOT (S OR D)
    case 12: return QPainter::RasterOp_SourceAndDestination;     // S AND D
    case 13: return QPainter::RasterOp_NotSourceOrNotDestination;   // NOT (S AND D)
    case 14: return QPainter::RasterOp_SourceXorDestination;     // S XOR D
    case 15: return QPainter::RasterOp_NotSourceXorDestination;  // NOT (S XOR D)
    default: return QPainter::CompositionMode_SourceOver;        // copy (and nop)
  }
}

bool IsNopMode(std::uint8_t Mode) { return Mode == 2; }

QColor QtColor(TColor Color) {
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

// A negative height is the em size in pixels; a positive one the whole cell,
// which we scale to the em size the face needs for it.
QFont QtFont(const QString& Face, std::int32_t Height, bool Bold, bool Italic) {
  QFont Font(Face);
  Font.setBold(Bold);
  Font.setItalic(Italic);
  Font.setStyleStrategy(QFont::NoAntialias);
  if (Height < 0) {
    Font.setPixelSize(-Height);
  } else if (Height > 0) {
    Font.setPixelSize(Height);
    const int Cell = QFontMetrics(Font).height();
    if (Cell > 0) Font.setPixelSize(std::max(1, Height * Height / Cell));
  }
  return Font;
}

TQtSurface::TQtSurface() { FPoints.reserve(PointReserve); }

TQtSurface::~TQtSurface() {
  if (FPainter.isActive()) FPainter.end();
}

void TQtSurface::Begin(QImage& Image) {
  FPainter.begin(&Image);
  FImage = &Image;
  FPainter.setRenderHint(QPainter::Antialiasing, false);
  FPainter.setRenderHint(QPainter::TextAntialiasing, false);
  FPainter.setClipRect(Image.rect());
  FPen = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  FPen.setCosmetic(true);
  FBrush = QBrush(Qt::white, Qt::SolidPattern);
  FPenMode = CopyMode;
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.setFont(FFont);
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
  if (Face == FFace && Height == FHeight && Bold == FBold && Italic == FItalic && FCellHeight > 0) {
    if (FPainter.isActive()) FPainter.setFont(FFont);
    return;
  }
  FFace = Face;
  FHeight = Height;
  FBold = Bold;
  FItalic = Italic;
  FFont = QtFont(Face, Height, Bold, Italic);
  const QFontMetrics Metrics(FFont);
  FCellHeight = Metrics.height();
  FAscent = Metrics.ascent();
  ForgetTexts();
  if (FPainter.isActive()) FPainter.setFont(FFont);
}

void TQtSurface::SetFontColor(TColor Color) {
  if (FTextPen.color() != QtColor(Color)) FTextPen = QPen(QtColor(Color));
}

void TQtSurface::ApplyPen() {
  if (!FPenDirty) return;
  FPainter.setPen(FPen);
  FPenDirty = false;
}

void TQtSurface::ApplyBrush() {
  if (!FBrushDirty) return;
  FPainter.setBrush(FBrush);
  FBrushDirty = false;
}

const QPoint* TQtSurface::ToQt(const TPixel* Points, std::int32_t Count) {
  FPoints.resize(static_cast<std::size_t>(Count));
  for (std::int32_t I = 0; I < Count; ++I) FPoints[static_cast<std::size_t>(I)] = QPoint(Points[I].X, Points[I].Y);
  return FPoints.data();
}

void TQtSurface::Polygon(const TPixel* Points, std::int32_t Count) {
  if (Count < 1 || IsNopMode(FPenMode)) return;
  ApplyPen();
  ApplyBrush();
  FPainter.drawPolygon(ToQt(Points, Count), Count);
}

void TQtSurface::Polyline(const TPixel* Points, std::int32_t Count) {
  if (Count < 2 || IsNopMode(FPenMode)) return;
  if (CanStrokeDirectly(Points, Count)) {
    StrokeDirectly(Points, Count);
    return;
  }
  ApplyPen();
  FPainter.drawPolyline(ToQt(Points, Count), Count);
}

// One-pixel lines copied in the pen colour (the chart's curves, ticks, axis
// and grid lines) are walked straight into the image: Qt's general stroker
// spends over a thousand instructions a segment on them. Dotted lines go this
// way only as single horizontal or vertical segments, the grid's lines.
bool TQtSurface::CanStrokeDirectly(const TPixel* Points, std::int32_t Count) const {
  if (!FImage || FPenMode != CopyMode || FPen.width() > 1) return false;
  if (FImage->format() != QImage::Format_RGB32 || !FPainter.transform().isIdentity()) return false;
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

namespace {
constexpr std::int32_t DotPeriod = 3;  // a dot and two gaps, as Qt's dotted pen

struct TPixelTarget {
  QRgb* Bits;
  qsizetype Stride;
  std::int32_t Width;
  std::int32_t Height;
  QRgb Color;
  void Put(std::int32_t X, std::int32_t Y) const {
    if (X >= 0 && X < Width && Y >= 0 && Y < Height) Bits[Y * Stride + X] = Color;
  }
};

// A horizontal or vertical segment covers the pixels from its lower end up to
// but not including its upper end, whichever way it runs, counted from its
// start for the dots: exactly the pixels Qt's stroker gives it.
void StrokeStraight(const TPixelTarget& Target, TPixel From, TPixel To, bool Dotted) {
  const bool Vertical = From.X == To.X;
  const std::int32_t Start = Vertical ? From.Y : From.X;
  const std::int32_t End = Vertical ? To.Y : To.X;
  const std::int32_t Step = Start < End ? 1 : -1;
  const std::int32_t First = Step > 0 ? Start : Start - 1;
  const std::int32_t Length = std::abs(End - Start);
  for (std::int32_t K = 0; K < Length; ++K) {
    if (Dotted && K % DotPeriod != 0) continue;
    const std::int32_t At = First + Step * K;
    if (Vertical) Target.Put(From.X, At);
    else Target.Put(At, From.Y);
  }
}

// A slanted segment is walked like Qt's cosmetic stroker walks it: along its
// longer side from the lower to the upper end, that end left out, the other
// coordinate in 16.16 fixed point, sampled half a step in where it grows.
// A spectral line between two neighbouring columns thus stays one column.
void StrokeSlanted(const TPixelTarget& Target, TPixel From, TPixel To) {
  constexpr int FixedShift = 16;
  constexpr std::int64_t FixedOne = std::int64_t{1} << FixedShift;
  const bool Steep = std::abs(To.X - From.X) < std::abs(To.Y - From.Y);
  std::int32_t Major0 = Steep ? From.Y : From.X, Major1 = Steep ? To.Y : To.X;
  std::int32_t Minor0 = Steep ? From.X : From.Y, Minor1 = Steep ? To.X : To.Y;
  if (Major0 > Major1) {
    std::swap(Major0, Major1);
    std::swap(Minor0, Minor1);
  }
  const std::int64_t Increment =
      static_cast<std::int64_t>(Minor1 - Minor0) * FixedOne / (Major1 - Major0);
  std::int64_t Minor = static_cast<std::int64_t>(Minor0) * FixedOne;
  if (Increment > 0) Minor += Increment / 2;
  for (std::int32_t Major = Major0; Major < Major1; ++Major, Minor += Increment) {
    const auto At = static_cast<std::int32_t>(Minor >> FixedShift);
    if (Steep) Target.Put(At, Major);
    else Target.Put(Major, At);
  }
}
}  // namespace

// Each segment leaves out its upper end (in y, or in x for a flat one), as
// Qt's stroker does; the points where segments meet are always painted, so
// a curve has no gaps at its corners. Pixels outside the image are skipped.
void TQtSurface::StrokeDirectly(const TPixel* Points, std::int32_t Count) {
  const TPixelTarget Target{reinterpret_cast<QRgb*>(FImage->bits()),
                            FImage->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)), FImage->width(),
                            FImage->height(), FPen.color().rgb()};
  const bool Dotted = FPen.style() == Qt::DotLine;
  for (std::int32_t I = 1; I < Count; ++I) {
    const TPixel From = Points[I - 1];
    const TPixel To = Points[I];
    if (From.X == To.X || From.Y == To.Y) StrokeStraight(Target, From, To, Dotted);
    else StrokeSlanted(Target, From, To);
    if (I > 1) Target.Put(From.X, From.Y);
  }
}

void TQtSurface::ForgetTexts() {
  FTexts.clear();
  FRotatedTexts.clear();
  FCells.clear();
  FRotatedCells.clear();
  FWidths.clear();
}

// Upright and rotated texts are laid out for their own transform, so that
// drawing them again reuses the layout.
const QStaticText& TQtSurface::LaidOut(const QString& Text) {
  QHash<QString, QStaticText>& Cache = FRotated ? FRotatedTexts : FTexts;
  auto Found = Cache.find(Text);
  if (Found != Cache.end()) return *Found;
  if (Cache.size() >= TextCacheLimit) Cache.clear();
  QStaticText Laid(Text);
  Laid.setTextFormat(Qt::PlainText);
  Laid.setPerformanceHint(QStaticText::AggressiveCaching);
  Laid.prepare(FRotated ? QTransform(0, -1, 1, 0, 0, 0) : QTransform(), FFont);
  return *Cache.insert(Text, Laid);
}

// The upright cell drawn once; a turned cell is the same pixels turned a
// quarter counter-clockwise, so upward text has the upright glyphs' shapes.
QImage TQtSurface::RenderCell(const QString& Text, std::int32_t Width, QRgb Fore, QRgb Back) {
  QImage Cell(std::max(Width, 1), std::max(FCellHeight, 1), QImage::Format_RGB32);
  Cell.fill(Back);
  const bool Rotated = FRotated;
  FRotated = false;
  const QStaticText& Laid = LaidOut(Text);
  FRotated = Rotated;
  QPainter Painter(&Cell);
  Painter.setRenderHint(QPainter::TextAntialiasing, false);
  Painter.setFont(FFont);
  Painter.setPen(QColor::fromRgb(Fore));
  Painter.drawStaticText(0, 0, Laid);
  Painter.end();
  if (!Rotated) return Cell;
  return Cell.transformed(QTransform().rotate(-RightAngle));
}

const QImage& TQtSurface::OpaqueCell(const QString& Text, std::int32_t Width) {
  QHash<QString, TTextCell>& Cache = FRotated ? FRotatedCells : FCells;
  const QRgb Fore = FTextPen.color().rgb();
  const QRgb Back = FBrush.color().rgb();
  auto Found = Cache.find(Text);
  if (Found != Cache.end() && Found->Fore == Fore && Found->Back == Back) return Found->Image;
  if (Found == Cache.end() && Cache.size() >= TextCacheLimit) Cache.clear();
  TTextCell Cell{Fore, Back, RenderCell(Text, Width, Fore, Back)};
  return Cache.insert(Text, std::move(Cell))->Image;
}

// Texts and their cells are copied whatever the pen's mix mode. A rotated
// cell lies Width above Y and the cell height right of X.
void TQtSurface::TextOut(std::int32_t X, std::int32_t Y, const QString& Text) {
  const std::int32_t Width = TextWidth(Text);
  if (FBrush.style() != Qt::SolidPattern) {
    DrawTransparentText(X, Y, Text);
    return;
  }
  if (Width <= 0 || FCellHeight <= 0) return;
  const QImage& Cell = OpaqueCell(Text, Width);
  const auto Mode = FPainter.compositionMode();
  FPainter.setCompositionMode(QPainter::CompositionMode_Source);
  FPainter.drawImage(FRotated ? QPoint(X, Y - Width) : QPoint(X, Y), Cell);
  FPainter.setCompositionMode(Mode);
}

// Over a patterned or clear brush the text is drawn where it stands.
void TQtSurface::DrawTransparentText(std::int32_t X, std::int32_t Y, const QString& Text) {
  const std::int32_t Width = TextWidth(Text);
  const QStaticText& Laid = LaidOut(Text);
  const auto Mode = FPainter.compositionMode();
  if (Mode != QPainter::CompositionMode_SourceOver) FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (FBrush.style() != Qt::NoBrush) {
    const QRect Cell = FRotated ? QRect(X, Y - Width, FCellHeight, Width) : QRect(X, Y, Width, FCellHeight);
    FPainter.fillRect(Cell, FBrush);
  }
  FPainter.setPen(FTextPen);
  FPenDirty = true;
  if (FRotated) {
    FPainter.setTransform(QTransform(0, -1, 1, 0, X, Y));
    FPainter.drawStaticText(0, 0, Laid);
    FPainter.setTransform(QTransform());
  } else {
    FPainter.drawStaticText(X, Y, Laid);
  }
  if (Mode != QPainter::CompositionMode_SourceOver) FPainter.setCompositionMode(Mode);
}

std::int32_t TQtSurface::TextWidth(const QString& Text) {
  auto Found = FWidths.find(Text);
  if (Found != FWidths.end()) return *Found;
  if (FWidths.size() >= TextCacheLimit) FWidths.clear();
  const std::int32_t Width = QFontMetrics(FFont).horizontalAdvance(Text);
  FWidths.insert(Text, Width);
  return Width;
}

void TQtSurface::FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  if (Right <= Left || Bottom <= Top || FBrush.style() == Qt::NoBrush) return;
  const auto Mode = FPainter.compositionMode();
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  FPainter.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), FBrush);
  FPainter.setCompositionMode(Mode);
}

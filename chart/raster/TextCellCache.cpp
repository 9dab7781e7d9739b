#include "TextCellCache.h"

#include "ChartImage.h"
#include "MaskedText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Labels change with the data; past this many the caches start afresh.
constexpr qsizetype TextCacheLimit = 256;
// Laid-out texts and widths are keyed by their text: at most this many
// characters per cache, and no text longer than a sixteenth of it is kept,
// which still keeps the longest text the chart draws (8192 characters).
constexpr qsizetype TextCacheChars = 131072;
// Opaque cells: at most this many bytes of images per orientation, none
// larger than a quarter of it, so huge fonts render without hoarding memory.
constexpr qsizetype CellCacheBytes = 16 << 20;
// Above this many pixels Qt caches no glyphs: measures shape from the file,
// and each paint fills every glyph's outline anew.
constexpr int LargeFontPixels = 64;
// Up to this many pixels a glyph's mask is small enough to keep (some
// 300 KB); a larger glyph fills most of a pane, and Qt fills its outline.
constexpr int MaskedFontPixels = 512;
// The characters of tick labels: numbers, times of day, exponents.
constexpr char NumberChars[] = "0123456789+-.,:eE ";
constexpr int NumberCharCount = sizeof(NumberChars) - 1;
constexpr int Sixty4ths = 64;
// A rounded render font is at most this part wider than the ratio's exact
// size (19.5 to 20 pixels at 1.5 is 2.6 %, 6.5 to 7 at 0.5 more; glyphs
// below 8 pixels are rare), on each side half of it: a text's overflow is
// looked for this far past its cell, beyond the font's height.
constexpr double OverflowShare = 0.05;

int NumberCharIndex(QChar C) {
  if (C.unicode() >= 128) return -1;
  for (int I = 0; I < NumberCharCount; ++I)
    if (NumberChars[I] == C.toLatin1()) return I;
  return -1;
}

std::int64_t InSixty4ths(const QFontMetricsF& Metrics, const QString& Text) {
  return std::llround(Metrics.horizontalAdvance(Text) * Sixty4ths);
}
}  // namespace

namespace {
QPointF CornerOf(const QFontMetricsF& Metrics, qreal Advance, QSize Upright) {
  return QPointF((Upright.width() - Advance) * 0.5, std::floor((Upright.height() - Metrics.height()) * 0.5 + 0.5));
}
}  // namespace

QPointF TextCorner(const QFont& Render, const QString& Text, QSize Upright) {
  const QFontMetricsF Metrics(Render);
  return CornerOf(Metrics, Metrics.horizontalAdvance(Text), Upright);
}

template <typename TValue>
const TValue& TTextCellCache::TTextMap<TValue>::Keep(const QString& Text, TValue Value) {
  if (Text.size() > TextCacheChars / 16) {
    FUnkept = std::move(Value);
    return FUnkept;
  }
  if (FValues.size() >= TextCacheLimit || FChars + Text.size() > TextCacheChars) Clear();
  FChars += Text.size();
  return *FValues.insert(Text, std::move(Value));
}

// Kept as the laid-out texts are, and forgotten with them.
QPointF TTextCellCache::Corner(const QString& Text, QSize Upright) {
  const QFontMetricsF Metrics(FRender);
  const qreal* Found = FRenderAdvances.Find(Text);
  const qreal Advance = Found ? *Found : FRenderAdvances.Keep(Text, Metrics.horizontalAdvance(Text));
  return CornerOf(Metrics, Advance, Upright);
}

int TTextCellCache::OverflowMargin(QSize Device, bool Turned) {
  const QSize Upright = Turned ? Device.transposed() : Device;
  return Upright.height() + static_cast<int>(std::ceil(Upright.width() * OverflowShare));
}

QRect TTextCellCache::Overflow(const QString& Text, QSize Device, bool Turned) {
  TTextMap<TOverflow>& Kept = FOverflows[Turned ? 1 : 0];
  if (const TOverflow* Found = Kept.Find(Text); Found && Found->Device == Device) return Found->Bounds;
  return Kept.Keep(Text, {Device, FindOverflow(Text, Device, Turned)}).Bounds;
}

// Drawn once in white on black with room all round, as the cell draws it.
QRect TTextCellCache::FindOverflow(const QString& Text, QSize Device, bool Turned) {
  const int Margin = OverflowMargin(Device, Turned);
  const QSize Size = Device + QSize(2 * Margin, 2 * Margin);
  if (static_cast<qsizetype>(Size.width()) * Size.height() * 4 > CellCacheBytes / 4) return QRect();
  if (FOverflowScratch.width() < Size.width() || FOverflowScratch.height() < Size.height())
    FOverflowScratch = QImage(Size.expandedTo(FOverflowScratch.size()), QImage::Format_RGB32);
  const QRect Area(QPoint(0, 0), Size);
  const QRect Cell(QPoint(Margin, Margin), Device);
  for (int Y = 0; Y < Size.height(); ++Y) std::fill_n(reinterpret_cast<QRgb*>(FOverflowScratch.scanLine(Y)), Size.width(), 0xFF000000);
  if (DrawsFromMasks(Text)) {
    DrawFromMasks(FillTargetOf(FOverflowScratch), Text, Cell, Turned, Area, 0xFFFFFFFF);
  } else {
    QPainter Painter(&FOverflowScratch);
    Painter.setClipRect(Area);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.setFont(FRender);
    Painter.setPen(Qt::white);
    Painter.setTransform(CellTransform(Device, Margin, Margin, Turned));
    DrawLaidOut(Painter, Text, Corner(Text, Turned ? Device.transposed() : Device), Turned);
  }
  constexpr int HalfCovered = 128;
  bool Past = false;
  int Left = Size.width(), Top = Size.height(), Right = -1, Bottom = -1;
  for (int Y = 0; Y < Size.height(); ++Y) {
    const QRgb* Row = reinterpret_cast<const QRgb*>(FOverflowScratch.constScanLine(Y));
    for (int X = 0; X < Size.width(); ++X) {
      const int Gray = qGray(Row[X]);
      if (Gray == 0) continue;
      Left = std::min(Left, X);
      Right = std::max(Right, X);
      Top = std::min(Top, Y);
      Bottom = std::max(Bottom, Y);
      Past = Past || (Gray >= HalfCovered && !Cell.contains(X, Y));
    }
  }
  if (!Past) return QRect();
  return (QRect(QPoint(Left, Top), QPoint(Right, Bottom)) | Cell).translated(-Margin, -Margin);
}

// Upright texts as laid out once. Turned ones in a render font that is no
// whole multiple of the measuring one (a fractional ratio) as Qt lays out
// a text under a quarter turn: there the upright layout's glyph places may
// stand a pixel from where Qt's own text puts a glyph.
void TTextCellCache::DrawLaidOut(QPainter& Painter, const QString& Text, QPointF Corner, bool Turned) {
  if (!Turned || !FTurnedAsQt) {
    Painter.drawStaticText(Corner, LaidOut(Text));
    return;
  }
  Painter.drawText(Corner + QPointF(0, QFontMetricsF(FRender).ascent()), Text);
}

QTransform CellTransform(QSize Device, int Left, int Top, bool Turned) {
  if (Turned) return QTransform(0, -1, 1, 0, Left, Top + Device.height());
  return QTransform::fromTranslate(Left, Top);
}

void TTextCellCache::SetMeasuredFont(const QFont& Measured) {
  FMeasured = Measured;
  FLarge = QFontInfo(Measured).pixelSize() > LargeFontPixels;
  FMeasuredChars = false;
  FWidths.Clear();
  ForgetLaidOut();
  ForgetCells();
}

void TTextCellCache::SetRenderFont(const QFont& Render) {
  FRender = Render;
  const int Measured = QFontInfo(FMeasured).pixelSize();
  FTurnedAsQt = Measured > 0 && QFontInfo(Render).pixelSize() % Measured != 0;
  const int Pixels = QFontInfo(Render).pixelSize();
  FFromMasks = Pixels > LargeFontPixels && Pixels <= MaskedFontPixels;
  FMasks.Forget();
  ForgetLaidOut();
  ForgetCells();
}

void TTextCellCache::ForgetLaidOut() {
  FTexts.Clear();
  FGlyphs.Clear();
  FRenderAdvances.Clear();
  FOverflows[0].Clear();
  FOverflows[1].Clear();
}

void TTextCellCache::ForgetCells() {
  for (int I = 0; I < 2; ++I) {
    FCells[I].clear();
    FCellBytes[I] = 0;
  }
}

// Laid out once in the render font for upright drawing; turned texts are
// drawn through a transform or as turned cells.
const QStaticText& TTextCellCache::LaidOut(const QString& Text) {
  if (const QStaticText* Found = FTexts.Find(Text)) return *Found;
  QStaticText Laid(Text);
  Laid.setTextFormat(Qt::PlainText);
  Laid.setPerformanceHint(QStaticText::AggressiveCaching);
  Laid.prepare(QTransform(), FRender);
  return FTexts.Keep(Text, std::move(Laid));
}

// Kept as the laid-out texts are, within the same bounds.
const std::vector<TPlacedGlyph>& TTextCellCache::Glyphs(const QString& Text) {
  if (const auto* Found = FGlyphs.Find(Text)) return *Found;
  return FGlyphs.Keep(Text, LayOutGlyphs(FRender, Text, FMasks));
}

bool TTextCellCache::DrawsFromMasks(const QString& Text) {
  if (!FFromMasks) return false;
  for (const TPlacedGlyph& Glyph : Glyphs(Text))
    if (FMasks.Coloured(Glyph.Font)) return false;
  return true;
}

void TTextCellCache::DrawFromMasks(const TFillTarget& Target, const QString& Text, const QRect& Cell, bool Turned,
                                   const QRect& Clip, QRgb Fore) {
  const QPointF Start = Corner(Text, Turned ? Cell.size().transposed() : Cell.size());
  DrawMaskedText(Target, Glyphs(Text), FMasks, {Cell, Turned, Start}, Clip, Fore);
}

// Each character alone, then each pair against the sum of the two alone.
void TTextCellCache::MeasureNumberChars() {
  const QFontMetricsF Metrics(FMeasured);
  for (int I = 0; I < NumberCharCount; ++I) FAdvances[I] = InSixty4ths(Metrics, QString(QLatin1Char(NumberChars[I])));
  for (int I = 0; I < NumberCharCount; ++I)
    for (int J = 0; J < NumberCharCount; ++J) {
      const QString Pair = QString(QLatin1Char(NumberChars[I])) + QLatin1Char(NumberChars[J]);
      FKerning[I][J] = InSixty4ths(Metrics, Pair) - FAdvances[I] - FAdvances[J];
    }
  FMeasuredChars = true;
}

// Qt rounds the sum of 1/64 pixels half up, as here.
bool TTextCellCache::SumsAdvances(const QString& Text, std::int32_t& Width) {
  if (!FLarge || Text.isEmpty()) return false;
  std::int64_t Sum = 0;
  int Before = -1;
  for (const QChar C : Text) {
    const int Index = NumberCharIndex(C);
    if (Index < 0) return false;
    if (!FMeasuredChars) MeasureNumberChars();
    Sum += FAdvances[Index] + (Before >= 0 ? FKerning[Before][Index] : 0);
    Before = Index;
  }
  Width = static_cast<std::int32_t>((Sum + Sixty4ths / 2) / Sixty4ths);
  return true;
}

std::int32_t TTextCellCache::Width(const QString& Text) {
  if (const std::int32_t* Found = FWidths.Find(Text)) return *Found;
  std::int32_t Width = 0;
  if (!SumsAdvances(Text, Width)) Width = QFontMetrics(FMeasured).horizontalAdvance(Text);
  return FWidths.Keep(Text, Width);
}

// Cells are painted on one scratch image and copied out: an image that has
// been painted on keeps its paint engine, and a kept cell should hold only
// its pixels.
QImage TTextCellCache::RenderCell(const QString& Text, QSize Device, bool Turned, QRgb Fore, QRgb Back) {
  if (FCellScratch.width() < Device.width() || FCellScratch.height() < Device.height())
    FCellScratch = QImage(Device.expandedTo(FCellScratch.size()), QImage::Format_RGB32);
  const QRect Cell(QPoint(0, 0), Device);
  if (DrawsFromMasks(Text)) {
    const TFillTarget Target = FillTargetOf(FCellScratch);
    for (int Y = 0; Y < Device.height(); ++Y)
      std::fill_n(reinterpret_cast<QRgb*>(FCellScratch.scanLine(Y)), Device.width(), Back | 0xFF000000);
    DrawFromMasks(Target, Text, Cell, Turned, Cell, Fore);
    return FCellScratch.copy(Cell);
  }
  {
    QPainter Painter(&FCellScratch);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.fillRect(Cell, QColor::fromRgb(Back));
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Painter.setClipRect(Cell);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter.setFont(FRender);
    Painter.setPen(QColor::fromRgb(Fore));
    Painter.setTransform(CellTransform(Device, 0, 0, Turned));
    DrawLaidOut(Painter, Text, Corner(Text, Turned ? Device.transposed() : Device), Turned);
  }
  return FCellScratch.copy(Cell);
}

const QImage* TTextCellCache::OpaqueCell(const QString& Text, QSize Device, bool Turned, QRgb Fore, QRgb Back) {
  const int Side = Turned ? 1 : 0;
  QHash<QString, TTextCell>& Cache = FCells[Side];
  auto Found = Cache.find(Text);
  if (Found != Cache.end() && Found->Fore == Fore && Found->Back == Back && Found->Image.size() == Device)
    return &Found->Image;
  const qsizetype Bytes = static_cast<qsizetype>(Device.width()) * Device.height() * 4;
  if (Bytes > CellCacheBytes / 4) return nullptr;
  if (Found != Cache.end()) {
    FCellBytes[Side] -= Found->Image.sizeInBytes();
    Cache.erase(Found);
  }
  if (Cache.size() >= TextCacheLimit || FCellBytes[Side] + Bytes > CellCacheBytes) {
    Cache.clear();
    FCellBytes[Side] = 0;
  }
  TTextCell Cell{Fore, Back, RenderCell(Text, Device, Turned, Fore, Back)};
  FCellBytes[Side] += Cell.Image.sizeInBytes();
  return &Cache.insert(Text, std::move(Cell))->Image;
}

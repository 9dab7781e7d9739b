#include "GlyphMasks.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// Past this many masks, or bytes of them, the cache starts afresh; no mask
// larger than a quarter of the bytes is kept. A glyph of a 220-pixel font
// (13 pixels at ratio 16.8) takes some 40 KB: several hundred fit.
constexpr qsizetype MaskLimit = 4096;
constexpr qsizetype MaskBytes = 16 << 20;
constexpr int SubPixels = 64;

std::uint64_t KeyOf(int Font, std::uint32_t Glyph, int FractionX, int FractionY, bool Turned) {
  return (static_cast<std::uint64_t>(Font) << 45) | (static_cast<std::uint64_t>(Turned) << 44) |
         (static_cast<std::uint64_t>(FractionX) << 38) | (static_cast<std::uint64_t>(FractionY) << 32) | Glyph;
}
}  // namespace

int TGlyphMasks::FontIndex(const QRawFont& Font) {
  for (std::size_t I = 0; I < FFonts.size(); ++I)
    if (FFonts[I] == Font) return static_cast<int>(I);
  FFonts.push_back(Font);
  // The tables of colour glyphs, as FreeType tells a colour face.
  bool Coloured = false;
  for (const char* Table : {"COLR", "CBDT", "sbix", "SVG "}) Coloured = Coloured || !Font.fontTable(Table).isEmpty();
  FColoured.push_back(Coloured);
  return static_cast<int>(FFonts.size() - 1);
}

void TGlyphMasks::Forget() {
  FFonts.clear();
  FColoured.clear();
  FMasks.clear();
  FBytes = 0;
}

const TGlyphMask& TGlyphMasks::Mask(int Font, std::uint32_t Glyph, int FractionX, int FractionY, bool Turned) {
  const std::uint64_t Key = KeyOf(Font, Glyph, FractionX, FractionY, Turned);
  const auto Found = FMasks.constFind(Key);
  if (Found != FMasks.constEnd()) return *Found;
  TGlyphMask Made = Render(Font, Glyph, FractionX, FractionY, Turned);
  const qsizetype Bytes = Made.Coverage.sizeInBytes();
  if (Bytes > MaskBytes / 4) {
    FUnkept = std::move(Made);
    return FUnkept;
  }
  if (FMasks.size() >= MaskLimit || FBytes + Bytes > MaskBytes) {
    FMasks.clear();
    FBytes = 0;
  }
  FBytes += Bytes;
  return *FMasks.insert(Key, std::move(Made));
}

// The outline filled as Qt's painter fills a large glyph: antialiased, the
// winding rule, at the fraction's offset (turned about the origin first),
// in white on a clear image whose alpha is then the coverage.
TGlyphMask TGlyphMasks::Render(int Font, std::uint32_t Glyph, int FractionX, int FractionY, bool Turned) {
  QPainterPath Outline = FFonts[static_cast<std::size_t>(Font)].pathForGlyph(Glyph);
  if (Outline.isEmpty()) return {};
  Outline.setFillRule(Qt::WindingFill);
  const qreal Dx = static_cast<qreal>(FractionX) / SubPixels, Dy = static_cast<qreal>(FractionY) / SubPixels;
  const QTransform Place = Turned ? QTransform(0, -1, 1, 0, Dx, Dy) : QTransform::fromTranslate(Dx, Dy);
  const QRectF Bounds = Place.map(Outline).boundingRect();
  const QPoint Corner(static_cast<int>(std::floor(Bounds.left())) - 1, static_cast<int>(std::floor(Bounds.top())) - 1);
  const QSize Size(static_cast<int>(std::ceil(Bounds.right())) + 1 - Corner.x(),
                   static_cast<int>(std::ceil(Bounds.bottom())) + 1 - Corner.y());
  if (FScratch.width() < Size.width() || FScratch.height() < Size.height())
    FScratch = QImage(Size.expandedTo(FScratch.size()), QImage::Format_ARGB32_Premultiplied);
  const QRect Area(QPoint(0, 0), Size);
  {
    QPainter Painter(&FScratch);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.fillRect(Area, Qt::transparent);
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Painter.setClipRect(Area);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setTransform(Place * QTransform::fromTranslate(-Corner.x(), -Corner.y()));
    Painter.fillPath(Outline, Qt::white);
  }
  return {FScratch.copy(Area).convertToFormat(QImage::Format_Alpha8), Corner};
}

#pragma once
// Coverage masks of single glyphs of large fonts, each rendered once and
// kept. Qt's raster engine keeps no glyphs past 64 device pixels and fills
// every glyph's outline anew on each paint; a mask here is the coverage
// that Qt's antialiased fill gives one glyph's outline at one offset of
// 1/64 pixel (the fill's own grid), upright or turned a quarter turn
// counter-clockwise. Masks are bounded by a count and a size, as the
// chart's other caches are; the fonts they come from (a face and its
// fallbacks for one render font) are numbered here for short keys.

#include <QHash>
#include <QImage>
#include <QRawFont>
#include <cstdint>
#include <vector>

struct TGlyphMask {
  QImage Coverage;  // Format_Alpha8, 0 to 255; null for a glyph without outline
  QPoint Corner;    // of Coverage, from the whole device pixel of the glyph's origin
};

class TGlyphMasks {
public:
  // The number of Font among the fonts seen since the last Forget.
  int FontIndex(const QRawFont& Font);
  // Whether font number Font has glyphs in colour (emoji): Qt keeps those
  // at every size and draws their pictures, not outlines.
  bool Coloured(int Font) const { return FColoured[static_cast<std::size_t>(Font)]; }
  // The mask of glyph Glyph of font number Font whose origin lies
  // FractionX / 64 and FractionY / 64 pixels (0 to 63) right of and below a
  // whole device pixel. Valid until the next call.
  const TGlyphMask& Mask(int Font, std::uint32_t Glyph, int FractionX, int FractionY, bool Turned);
  // Forgets every mask and font: for another render font.
  void Forget();
  qsizetype Count() const { return FMasks.size(); }
  qsizetype Bytes() const { return FBytes; }

private:
  TGlyphMask Render(int Font, std::uint32_t Glyph, int FractionX, int FractionY, bool Turned);

  std::vector<QRawFont> FFonts;
  std::vector<bool> FColoured;
  QHash<std::uint64_t, TGlyphMask> FMasks;
  qsizetype FBytes = 0;
  TGlyphMask FUnkept;    // a mask too large to keep
  QImage FScratch;       // where masks are filled before they are kept
};

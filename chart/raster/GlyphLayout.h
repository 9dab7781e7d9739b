#pragma once
// A text's glyphs in a render font, laid out as Qt's static text lays it
// out (shaped and kerned, in fallback fonts where the face lacks a
// character, line after line): each with its font's number among the
// masks' fonts, its index in that font, its origin in 1/64 pixels from the
// text's top-left corner (on its baseline) and the box its outline covers
// about that origin, so that a glyph that cannot reach the visible part is
// passed over without being rendered.

#include "GlyphMasks.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

struct TPlacedGlyph {
  int Font;
  std::uint32_t Index;
  std::int64_t X;  // 1/64 pixels
  std::int64_t Y;
  QRectF Box;  // upright, in pixels about the origin
};

std::vector<TPlacedGlyph> LayOutGlyphs(const QFont& Render, const QString& Text, TGlyphMasks& Fonts);

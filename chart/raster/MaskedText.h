#pragma once
// A laid-out text drawn from its glyphs' kept masks straight onto a 32-bit
// image, in one opaque colour: each mask's coverage is blended as Qt's
// raster engine blends the coverage of an antialiased fill, so the pixels
// are those of Qt's own fill of the glyphs' outlines. Only the glyphs that
// reach the clip are rendered or visited, so a text costs what can be seen
// of it.

#include "GlyphLayout.h"
#include "GlyphMasks.h"
#include "ScanlineFill.h"

#include <QRect>
#include <QRgb>
#include <vector>

// Where a text lands: its device cell, whether it is turned (running upward
// from the cell's bottom edge) and where it starts in the upright cell.
struct TTextPlace {
  QRect Cell;
  bool Turned;
  QPointF Corner;
};

// Clip lies on Target; Colour is opaque.
void DrawMaskedText(const TFillTarget& Target, const std::vector<TPlacedGlyph>& Glyphs, TGlyphMasks& Masks,
                    const TTextPlace& Place, const QRect& Clip, QRgb Colour);

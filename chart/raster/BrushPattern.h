#pragma once
// The 8 x 8 bits of a hatched brush as Qt lays it on an image at its
// origin, for fills that Qt does not draw itself.

#include <QBrush>
#include <cstdint>

// Rows[y] bit x is set where the brush paints pixel (x, y) of every 8 x 8
// cell. False for a style without such a pattern.
bool BrushPattern(Qt::BrushStyle Style, std::uint8_t Rows[8]);

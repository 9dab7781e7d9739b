#pragma once
// The chart's classic pen-style, brush-style, mix-mode and colour codes and
// its fonts, in Qt's terms.

#include "DrawSurface.h"

#include <QColor>
#include <QFont>
#include <QPainter>

// Qt equivalents of the classic codes; unknown codes fall back to solid/copy.
Qt::PenStyle QtPenStyle(std::uint8_t Style);
Qt::BrushStyle QtBrushStyle(std::uint8_t Style);
// pmNop has no composition mode: IsNopMode tells the surface to draw nothing.
QPainter::CompositionMode QtCompositionMode(std::uint8_t Mode);
bool IsNopMode(std::uint8_t Mode);
QColor QtColor(TColor Color);
// A QFont for a classic face and height (negative: character height in
// pixels); aliased and hinted, the font the chart's texts are measured in.
QFont QtFont(const QString& Face, std::int32_t Height, bool Bold, bool Italic);
// A QFont as the chart's font: its face and its height in the
// negative-is-pixels convention (a point size counts at 96 dots per inch).
TChartFont ChartFontOf(const QFont& Font);
// The font the texts are rendered in at Ratio: antialiased in gray levels,
// unhinted so that letters keep their even spacing, Ratio times as large
// (at most MaxDeviceFontPixels).
QFont QtRenderFont(const QFont& Measured, double Ratio);

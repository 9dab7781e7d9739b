/*
 * Shapes a text with QTextLayout and flattens its glyph runs into one list, numbering each run's
 * font through Fonts, so the list's font numbers hold only until the next Forget there.
 */
#include "GlyphLayout.h"

#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <cmath>

namespace {
constexpr qreal SubPixels = 64;

// Line by line without a width, leading included, as a static text lays out.
void LayOutLines(QTextLayout& Layout) {
  Layout.setCacheEnabled(true);
  Layout.beginLayout();
  qreal Height = 0;
  for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
    // Must come before height() is read below, which counts the leading only once this is set.
    Line.setLeadingIncluded(true);
    Line.setPosition(QPointF(0, Height));
    Height += Line.height();
    // height() leaves a negative leading out, so it is added here, rounded towards zero: -1.5
    // moves the next line up by 1.
    if (Line.leading() < 0) Height += std::ceil(Line.leading());
  }
  Layout.endLayout();
}
}  // namespace

std::vector<TPlacedGlyph> LayOutGlyphs(const QFont& Render, const QString& Text, TGlyphMasks& Fonts) {
  QTextLayout Layout(Text, Render);
  LayOutLines(Layout);
  std::vector<TPlacedGlyph> Glyphs;
  for (const QGlyphRun& Run : Layout.glyphRuns()) {
    const QRawFont Font = Run.rawFont();
    const int Number = Fonts.FontIndex(Font);
    const QList<quint32> Indexes = Run.glyphIndexes();
    const QList<QPointF> Positions = Run.positions();
    // Kept per run, as a glyph index means something only within its own font.
    QHash<quint32, QRectF> Boxes;  // a text repeats its glyphs
    for (qsizetype I = 0; I < Indexes.size() && I < Positions.size(); ++I) {
      auto Box = Boxes.find(Indexes[I]);
      if (Box == Boxes.end()) Box = Boxes.insert(Indexes[I], Font.boundingRect(Indexes[I]));
      // Rounded to the nearest 1/64: x = 2.26 gives 144.64, stored as 145.
      Glyphs.push_back({Number, Indexes[I], std::llround(Positions[I].x() * SubPixels),
                        std::llround(Positions[I].y() * SubPixels), *Box});
    }
  }
  return Glyphs;
}

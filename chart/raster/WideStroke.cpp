/*
 * Draws a wide pen's polyline as a filled shape: Fits decides whether pen and points qualify, and
 * Stroke, which checks nothing itself, has Qt build the outline and hands its contours to the
 * scanline fill.
 */
#include "WideStroke.h"

#include <cmath>

bool TWideStroke::Fits(const QPen& Pen, const TPixel* Points, std::int32_t Count, std::int32_t Width,
                       std::int32_t Height) {
  if (Pen.widthF() <= 1 || Pen.style() == Qt::NoPen || Pen.style() == Qt::CustomDashLine) return false;
  if (Pen.brush().style() != Qt::SolidPattern || Pen.color().alpha() != 255) return false;
  return Count >= 2 && TScanlineFill::Fits(Points, Count, Width, Height);
}

// The outline's corners become 26.6 fixed point rounded half up, as Qt's
// outline mapper converts them.
void TWideStroke::Stroke(const TFillTarget& Target, const QPen& Pen, const TPixel* Points, std::int32_t Count) {
  FPath.clear();
  FPath.moveTo(Points[0].X, Points[0].Y);
  for (std::int32_t I = 1; I < Count; ++I) FPath.lineTo(Points[I].X, Points[I].Y);
  const QPainterPathStroker Stroker(Pen);
  const QPainterPath Outline = Stroker.createStroke(FPath);
  FFill.BeginOutline();
  for (const QPolygonF& Contour : Outline.toSubpathPolygons()) {
    FContour.clear();
    // The outline reaches beyond the points, so coordinates may be negative; floor takes -2.7 +
    // 0.5 to -3, where the cast alone would give -2.
    for (const QPointF& P : Contour)
      FContour.push_back({static_cast<std::int64_t>(std::floor(P.x() * TScanlineFill::FixedOne + 0.5)),
                          static_cast<std::int64_t>(std::floor(P.y() * TScanlineFill::FixedOne + 0.5))});
    FFill.AddContour(FContour.data(), static_cast<std::int32_t>(FContour.size()));
  }
  // rgb() drops the pen's alpha, which loses nothing because Fits admits only 255.
  FFill.FillOutline(Target, Pen.color().rgb());
}

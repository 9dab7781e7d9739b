/*
 * Draws the series in list order onto a surface, each as a filled area with its line on top. One
 * cursor runs through the shared X and Y lists, so a series begins where the previous one stopped.
 * Each series' points are mapped to pixels in the caller's buffer, which the next series
 * overwrites.
 */
#include "SeriesDrawing.h"

#include "ChartGeometry.h"
#include "TechGraph.h"

namespace {
// Walks the X and Y lists together; at the end of the shorter one it keeps
// returning the last pair.
struct TPairCursor {
  const TValueNode* X;
  const TValueNode* Y;
  bool AtLastPair() const { return !X->Next || !Y->Next; }
  void Take(double& XValue, double& YValue) {
    XValue = X->Value;
    YValue = Y->Value;
    if (!AtLastPair()) {
      X = X->Next;
      Y = Y->Next;
    }
  }
};

// The failed point's place is the plot's bottom-left corner, inside the rectangle.
TPixel MapPoint(const TTechGraph& G, const TPlotRect& Plot, double X, double Y) {
  // X is stored before Y is mapped, so a point whose Y alone fails keeps its own column and drops
  // to the bottom edge.
  TPixel Point{Plot.Left, Plot.Bottom};
  try {
    Point.X = MapX(X, G.XMin(), G.XMax(), G.XLog(), Plot);
    Point.Y = MapY(Y, G.YMin(), G.YMax(), G.YLog(), Plot);
  } catch (const EChartFault&) {
  }
  return Point;
}

std::int32_t CollectPoints(const TTechGraph& G, const TPlotRect& Plot, const TSeriesInfo& Info, TPairCursor& Pairs,
                           TPixel* Buffer) {
  std::int32_t n = 0;
  for (std::int32_t K = 1; K <= Info.PointCount; ++K) {
    double X = 0;
    double Y = 0;
    Pairs.Take(X, Y);
    // Pairs past MaxSeriesPoints are still taken, just not stored, or the next series would start
    // at the wrong pair.
    if (K <= MaxSeriesPoints) Buffer[n++] = MapPoint(G, Plot, X, Y);
  }
  return n;
}

// The area between the curve and the plot's bottom edge, without outline.
void DrawFill(TDrawSurface& Surface, const TSeriesInfo& Info, const TPlotRect& Plot, TPixel* Buffer, std::int32_t n) {
  Surface.SetBrushColor(Info.FillColor);
  Surface.SetBrushStyle(Info.FillStyle);
  if (Info.FillStyle == bsClear || n < 1) return;
  // Two corners close the area along the bottom edge, so Buffer needs room for MaxSeriesPoints + 2
  // entries; 3 points make a polygon of 5.
  Buffer[n] = {Buffer[n - 1].X, Plot.Bottom};
  Buffer[n + 1] = {Buffer[0].X, Plot.Bottom};
  Surface.SetPenWidth(0);
  Surface.SetPenStyle(psClear);
  Surface.SetPenColor(Info.FillColor);
  Surface.Polygon(Buffer, n + 2);
  Surface.SetBrushStyle(bsClear);
}

void DrawLine(TDrawSurface& Surface, const TSeriesInfo& Info, const TPixel* Buffer, std::int32_t n) {
  Surface.SetPenColor(Info.LineColor);
  Surface.SetPenStyle(Info.LineStyle);
  Surface.SetPenWidth(Info.LineWidth);
  Surface.SetPenMode(Info.LineMode);
  if (n > 0) Surface.Polyline(Buffer, n);
}
}  // namespace

bool DrawSeriesOn(TDrawSurface& Surface, const TTechGraph& Graph, TPixel* Buffer) {
  if (!Graph.XFilled() || !Graph.YFilled()) return true;
  try {
    const TPlotRect Plot = Graph.PlotRect();
    TPairCursor Pairs{Graph.XHead(), Graph.YHead()};
    const TSeriesInfo* Info = Graph.SeriesHead();
    for (std::int32_t S = 0; S < Graph.SeriesCount() && Info; ++S, Info = Info->Next) {
      std::int32_t n = 0;
      // With 3 pairs and two series of 2 points, the second finds the cursor on the last pair and
      // gets no points.
      if (!Pairs.AtLastPair()) n = CollectPoints(Graph, Plot, *Info, Pairs, Buffer);
      DrawFill(Surface, *Info, Plot, Buffer, n);
      DrawLine(Surface, *Info, Buffer, n);
    }
  } catch (const EChartFault&) {
    return false;
  }
  return true;
}

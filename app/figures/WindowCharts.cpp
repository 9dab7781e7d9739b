/*
 * Draws three charts for window functions: level against offset in bins, taper against sample, and
 * highest side lobe against ENBW. It also finds which mark of the last chart lies under the mouse.
 * Each drawing clears the chart and fills it between BeginUpdate and EndUpdate, adding the points
 * of a series first and then calling AddSeries with their count. Picking maps figures through the
 * axes the chart has now, so it needs the same rows and curves that were last drawn.
 */
#include "WindowCharts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "QtCodes.h"
#include "TechGraph.h"
#include "TickLabelCache.h"

namespace {

constexpr double LevelFloor = -120;  // dB; lower levels, and -inf, are drawn here
constexpr double LevelTop = 20;
constexpr int ResponseXTicks = 8;
constexpr int ResponseYTicks = 7;
constexpr int ShapeXTicks = 8;
constexpr int ShapeYTicks = 5;
constexpr double ShapeHeadroom = 1.1;
constexpr int TradeOffTicks = 5;
constexpr int ChartPrecision = 3;
// A diamond's half size as a part of the axes' spans; the selected one is larger.
constexpr double DiamondX = 1.0 / 110, DiamondY = 1.0 / 70, SelectedScale = 2.2;
constexpr int SelectedWidth = 2;
constexpr int PickReach = 8;  // pixels
constexpr double SideLobeRounding = 20;  // dB: the trade-off's Y axis ends on a multiple

void AddLine(TTechGraph& Chart, double X0, double Y0, double X1, double Y1, TColor Color) {
  Chart.AddX(X0);
  Chart.AddY(Y0);
  Chart.AddX(X1);
  Chart.AddY(Y1);
  Chart.AddSeries(2, Color, psSolid, 1, pmCopy, clBlack, bsClear);
}

// NaN fails the comparison as well and is drawn at the floor; std::max with Level first would let
// it through.
double Shown(double Level) { return Level > LevelFloor ? Level : LevelFloor; }

void SetAxes(TTechGraph& Chart, const QString& Title, double XMin, double XMax, int XTicks, const QString& XName,
             double YMin, double YMax, int YTicks, const QString& YName) {
  Chart.SetTitle(Title);
  Chart.SetXMin(XMin);
  Chart.SetXMax(XMax);
  Chart.SetXTicks(XTicks);
  Chart.SetXName(XName);
  Chart.SetXPrecision(ChartPrecision);
  Chart.SetYMin(YMin);
  Chart.SetYMax(YMax);
  Chart.SetYTicks(YTicks);
  Chart.SetYName(YName);
  Chart.SetYPrecision(ChartPrecision);
}

// Guards the code below that reads both figures without testing them again. An infinite side lobe
// would otherwise make the axis range infinite.
bool OnChart(const TFigure& Enbw, const TFigure& SideLobe) {
  return Enbw && SideLobe && std::isfinite(*Enbw) && std::isfinite(*SideLobe);
}
bool OnChart(const TWindowRow& Row) { return OnChart(Row.Figures.Enbw, Row.Figures.HighestSideLobe); }
bool OnChart(const TTradeOffPoint& Point) { return OnChart(Point.Enbw, Point.HighestSideLobe); }

// Bright on the chart's black and apart from the diamonds' yellow and red
// (red in the low byte).
constexpr TColor CurveColors[] = {clAqua, clFuchsia, 0x0080FF /* orange */, 0x80FF80 /* light green */,
                                  0xFFA060 /* sky blue */};

// Starts inside out, so the first value taken sets both ends, and Min > Max afterwards means that
// nothing was taken.
struct TRange {
  double Min = 1e300, Max = -1e300;
  void Take(double Value) {
    Min = std::min(Min, Value);
    Max = std::max(Max, Value);
  }
};

}  // namespace

void DrawResponseChart(TTechGraph& Chart, const QString& Title, const std::vector<double>& Levels, double Span,
                       const TWindowFigures& Figures) {
  Chart.BeginUpdate();
  Chart.ClearXY();
  Chart.ClearSeries();
  SetAxes(Chart, Title, -Span, Span, ResponseXTicks, QStringLiteral("Offset in bins"), LevelFloor, LevelTop,
          ResponseYTicks, QStringLiteral("Level in dB"));
  // The index of the middle level, which is put at offset 0. With 9 levels and a Span of 8, Half
  // is 4 and the offsets run from -8 through 0 to 8 in steps of 2.
  const int Half = static_cast<int>(Levels.size() / 2);
  for (std::size_t k = 0; k < Levels.size(); ++k) {
    // The cast keeps the subtraction signed; an unsigned k minus Half would wrap round left of the
    // middle.
    Chart.AddX(Span * (static_cast<int>(k) - Half) / Half);
    Chart.AddY(Shown(Levels[k]));
  }
  Chart.AddSeries(static_cast<int>(Levels.size()), clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  if (Figures.Width3dB && std::isfinite(*Figures.Width3dB)) {
    // Half the width goes to each side, cut at the axis ends: 1.44 bins gives a line from -0.72 to
    // 0.72. The series name still gives the full width.
    const double Lobe = std::min(*Figures.Width3dB / 2, Span);
    AddLine(Chart, -Lobe, -3.0, Lobe, -3.0, clAqua);
    // Names the last series, so it must directly follow the AddLine that made it.
    Chart.SetSeriesName(Chart.SeriesCount() - 1,
                        QStringLiteral("\u22123 dB width %1 bins")
                            .arg(QString::fromStdString(FormatTableFigure(*Figures.Width3dB, 3, LocaleDecimalSeparator())))
                            .toStdString());
  }
  // A level at or below the floor, -inf and NaN all fail this comparison and get no line.
  if (Figures.HighestSideLobe && *Figures.HighestSideLobe > LevelFloor)
    AddLine(Chart, -Span, *Figures.HighestSideLobe, Span, *Figures.HighestSideLobe, clFuchsia);
  if (Figures.Enbw) {
    const double Half = std::min(*Figures.Enbw / 2, Span);
    // A rectangle as wide as the ENBW, up to the peak at 0 dB: 1.5 bins gives sides at -0.75 and
    // 0.75. Four points leave it open along the floor.
    const double Corners[4][2] = {{-Half, LevelFloor}, {-Half, 0.0}, {Half, 0.0}, {Half, LevelFloor}};
    for (const auto& Corner : Corners) {
      Chart.AddX(Corner[0]);
      Chart.AddY(Corner[1]);
    }
    Chart.AddSeries(4, clWhite, psSolid, 1, pmCopy, clBlack, bsClear);
  }
  Chart.EndUpdate();
}

// Taper must hold at least TaperLength values, since the pointer carries no length.
void DrawShapeChart(TTechGraph& Chart, const QString& Title, const float Taper[]) {
  const float Lowest = *std::min_element(Taper, Taper + TaperLength);
  // The axis goes below zero only for a taper that does: a lowest value of -0.1 gives a bottom of
  // -0.11, any other taper starts at 0.
  const double Bottom = Lowest < 0 ? ShapeHeadroom * Lowest : 0.0;
  Chart.BeginUpdate();
  Chart.ClearXY();
  Chart.ClearSeries();
  SetAxes(Chart, Title, 0, TaperLength - 1, ShapeXTicks, QStringLiteral("Sample"), Bottom, ShapeHeadroom, ShapeYTicks,
          QStringLiteral("Taper"));
  for (int i = 0; i < TaperLength; ++i) {
    Chart.AddX(i);
    Chart.AddY(Taper[i]);
  }
  Chart.AddSeries(TaperLength, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  Chart.EndUpdate();
}

void DrawTradeOffChart(TTechGraph& Chart, const QString& Title, const TWindowRows& Rows, int Selected,
                       const TTradeOffCurves& Curves) {
  // The ranges take in rows and curves alike, so that the axes hold both.
  TRange X, Y;
  for (const TWindowRow& Row : Rows)
    if (OnChart(Row)) {
      X.Take(*Row.Figures.Enbw);
      Y.Take(*Row.Figures.HighestSideLobe);
    }
  for (const TTradeOffCurve& Curve : Curves)
    for (const TTradeOffPoint& Point : *Curve.Points)
      if (OnChart(Point)) {
        X.Take(*Point.Enbw);
        Y.Take(*Point.HighestSideLobe);
      }
  // With nothing to plot these stand in, and the rounding below makes the axes 1 to 2.5 bins and
  // -120 to 0 dB.
  if (X.Min > X.Max) X = {1, 2}, Y = {-100, 0};
  // The ends fall on half bins, with half a bin more on the right: figures from 1.1 to 2.1 give 1
  // to 3. The span therefore stays above zero even for a single point.
  const double XMin = std::floor(X.Min * 2) / 2, XMax = std::ceil(X.Max * 2) / 2 + 0.5;
  // One step of 20 dB is added below the rounded minimum: -93 rounds down to -100 and the axis
  // starts at -120. The top is never below 0 dB.
  const double YMin = std::floor(Y.Min / SideLobeRounding) * SideLobeRounding - SideLobeRounding;
  const double YMax = std::max(0.0, std::ceil(Y.Max / SideLobeRounding) * SideLobeRounding);
  Chart.BeginUpdate();
  Chart.ClearXY();
  Chart.ClearSeries();
  SetAxes(Chart, Title, XMin, XMax, TradeOffTicks, QStringLiteral("ENBW in bins"), YMin, YMax, TradeOffTicks,
          QStringLiteral("Highest side lobe in dB"));
  // Curves come before the diamonds so that the diamonds lie on top. Points without usable figures
  // are skipped, and the line joins those on either side.
  for (std::size_t Index = 0; Index < Curves.size(); ++Index) {
    int Points = 0;
    for (const TTradeOffPoint& Point : *Curves[Index].Points)
      if (OnChart(Point)) {
        Chart.AddX(*Point.Enbw);
        Chart.AddY(*Point.HighestSideLobe);
        ++Points;
      }
    const int Width = Curves[Index].Window == Selected ? SelectedWidth : 1;
    if (Points > 1) Chart.AddSeries(Points, TradeOffCurveColor(Index), psSolid, Width, pmCopy, clBlack, bsClear);
  }
  // Taken from the spans, so a diamond keeps its share of the plot whatever the axes: 5.5 bins by
  // 140 dB gives half sizes of 0.05 bins and 2 dB.
  const double Dx = (XMax - XMin) * DiamondX, Dy = (YMax - YMin) * DiamondY;
  const auto Diamond = [&](const TWindowRow& Row, double Scale, TColor Color, int Width) {
    const double Cx = *Row.Figures.Enbw, Cy = *Row.Figures.HighestSideLobe;
    // The fifth corner repeats the first to close the outline.
    const double Corners[5][2] = {{Cx - Dx * Scale, Cy}, {Cx, Cy + Dy * Scale}, {Cx + Dx * Scale, Cy},
                                  {Cx, Cy - Dy * Scale}, {Cx - Dx * Scale, Cy}};
    for (const auto& Corner : Corners) {
      Chart.AddX(Corner[0]);
      Chart.AddY(Corner[1]);
    }
    Chart.AddSeries(5, Color, psSolid, Width, pmCopy, clBlack, bsClear);
  };
  for (const TWindowRow& Row : Rows)
    if (OnChart(Row) && Row.Window != Selected) Diamond(Row, 1.0, clYellow, 1);
  // The selected one last, on top of any it covers.
  for (const TWindowRow& Row : Rows)
    if (OnChart(Row) && Row.Window == Selected) Diamond(Row, SelectedScale, clRed, SelectedWidth);
  Chart.EndUpdate();
}

// Colours repeat after the last one, so index 5 gets the aqua of index 0 again.
TColor TradeOffCurveColor(std::size_t Index) { return CurveColors[Index % std::size(CurveColors)]; }

// Mouse must be in the same pixel coordinates as the chart's plot rectangle.
TTradeOffPick TradeOffPickAt(const TTechGraph& Chart, const TWindowRows& Rows, const TTradeOffCurves& Curves,
                             QPoint Mouse) {
  const TPlotRect Plot = Chart.AxesPlotRect();
  const double XSpan = Chart.XMax() - Chart.XMin(), YSpan = Chart.YMax() - Chart.YMin();
  TTradeOffPick Pick;
  // Axes without a span cannot be mapped to pixels, so nothing is picked.
  if (XSpan <= 0 || YSpan <= 0) return Pick;
  // Distances are compared squared, which saves the root: the reach of 8 pixels is 64 here.
  double Best = PickReach * PickReach;
  // Tests a point and also tightens Best when it hits, so later points must be at least as near. A
  // point 3 pixels across and 4 down gives 25, which becomes the new limit; a tie goes to the
  // later point.
  const auto Near = [&](double Enbw, double SideLobe) {
    const double Px = Plot.Left + (Enbw - Chart.XMin()) / XSpan * (Plot.Right - Plot.Left);
    // Measured up from the bottom, because pixels grow downwards while levels grow upwards.
    const double Py = Plot.Bottom - (SideLobe - Chart.YMin()) / YSpan * (Plot.Bottom - Plot.Top);
    const double Distance = (Px - Mouse.x()) * (Px - Mouse.x()) + (Py - Mouse.y()) * (Py - Mouse.y());
    if (Distance > Best) return false;
    Best = Distance;
    return true;
  };
  for (const TWindowRow& Row : Rows)
    if (OnChart(Row) && Near(*Row.Figures.Enbw, *Row.Figures.HighestSideLobe)) Pick = {Row.Window, -1};
  // A diamond within reach wins even if a curve's point is nearer. If none was hit, Best is still
  // the full reach for the curves.
  if (Pick.Window >= 0) return Pick;
  for (const TTradeOffCurve& Curve : Curves)
    for (std::size_t Point = 0; Point < Curve.Points->size(); ++Point) {
      const TTradeOffPoint& P = (*Curve.Points)[Point];
      // The index counts the skipped points too, so it fits the curve's own Points; a diamond has
      // -1 in its place.
      if (OnChart(P) && Near(*P.Enbw, *P.HighestSideLobe)) Pick = {Curve.Window, static_cast<int>(Point)};
    }
  return Pick;
}

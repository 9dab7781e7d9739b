#pragma once
// The "Window Figures" dialog's three charts, each drawn from the figures
// table's values in one update of its chart: the selected window's response
// and shape, and every window's trade-off of ENBW against its highest side
// lobe. Plain drawing over TTechGraph's setters; the dialog decides when.

#include <QPoint>
#include <QString>
#include <vector>

#include "ChartTypes.h"
#include "WindowFigureTable.h"

class TTechGraph;

// Colours beyond the chart's own (red in the low byte).
constexpr TColor clAqua = 0xFFFF00;     // the -3 dB line, a parameter's curve
constexpr TColor clFuchsia = 0xFF00FF;  // the highest side lobe
constexpr TColor clWhite = 0xFFFFFF;    // the ENBW rectangle

// L(f) over +-Span bins (Levels as TWindowFigureCache::Response gives them),
// the -3 dB line across the main lobe named with its width, the highest side
// lobe's level and the ENBW rectangle, each within the chart's ranges.
void DrawResponseChart(TTechGraph& Chart, const QString& Title, const std::vector<double>& Levels, double Span,
                       const TWindowFigures& Figures);

// The taper over samples 0 to TaperLength - 1, from 0 to 1.1, or from a
// tenth below its lowest sample where that is negative.
void DrawShapeChart(TTechGraph& Chart, const QString& Title, const float Taper[]);

// An adjustable window's trade-off curve as the chart draws it.
struct TTradeOffCurve {
  int Window;
  const std::vector<TTradeOffPoint>* Points;
};
using TTradeOffCurves = std::vector<TTradeOffCurve>;

// The colour of the Index-th curve (0 to 4), distinct from the diamonds'.
TColor TradeOffCurveColor(std::size_t Index);

// Every row with both figures as a small diamond at (ENBW, highest side
// lobe), the selected window's larger and red, and below them every
// adjustable window's curve across its parameter's range, each in its
// TradeOffCurveColor, the selected window's drawn thicker.
void DrawTradeOffChart(TTechGraph& Chart, const QString& Title, const TWindowRows& Rows, int Selected,
                       const TTradeOffCurves& Curves);

// What lies under Mouse (in the chart's pixels) within a few pixels, as the
// chart last drew it: a window's diamond before any curve's point.
struct TTradeOffPick {
  int Window = -1;      // -1: nothing
  int CurvePoint = -1;  // the point of Window's curve; -1 for its diamond
};
TTradeOffPick TradeOffPickAt(const TTechGraph& Chart, const TWindowRows& Rows, const TTradeOffCurves& Curves,
                             QPoint Mouse);

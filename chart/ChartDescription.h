#pragma once
// What the drawing steps (axes, grid, series) read of a chart: its
// properties, its value and series lists and the plot rectangle of the
// redraw in progress, as plain values. The control fills one per step, so
// the steps need not know the widget.

#include "ChartGeometry.h"
#include "DrawSurface.h"

#include <QString>
#include <cstdint>

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clGray = 0x808080;

// Pen styles, pen mix modes and brush styles in their classic numbering.
enum TPenStyleCode : std::uint8_t { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5 };
enum TPenModeCode : std::uint8_t {
  pmBlack = 0, pmWhite = 1, pmNop = 2, pmNot = 3, pmCopy = 4, pmNotCopy = 5,
  pmMergePenNot = 6, pmMaskPenNot = 7, pmMergeNotPen = 8, pmMaskNotPen = 9,
  pmMerge = 10, pmNotMerge = 11, pmMask = 12, pmNotMask = 13, pmXor = 14, pmNotXor = 15
};
enum TBrushStyleCode : std::uint8_t {
  bsSolid = 0, bsClear = 1, bsHorizontal = 2, bsVertical = 3,
  bsFDiagonal = 4, bsBDiagonal = 5, bsCross = 6, bsDiagCross = 7
};

// One X or Y value.
struct TValueNode {
  double Value;
  TValueNode* Next;
};

// One series: how many consecutive (X, Y) pairs it takes and how it looks.
struct TSeriesInfo {
  std::int32_t PointCount;
  TColor LineColor;
  std::uint8_t LineStyle;
  std::int32_t LineWidth;
  std::uint8_t LineMode;
  TColor FillColor;
  std::uint8_t FillStyle;
  TSeriesInfo* Next;
};

// One axis: range, tick intervals, label precision, scale and caption.
struct TAxisDescription {
  double Min = 0;
  double Max = 1;
  std::int32_t Ticks = 1;
  std::int32_t Precision = 1;
  bool Log = false;
  bool Dates = false;  // time-of-day labels; the X axis only
  QString Name;
  // Min..Max is a zoomed part of the axis' own range: round-step ticks.
  bool Zoomed = false;
};

struct TChartDescription {
  TPlotRect Plot{};
  TColor Color = clBlack;  // background, also behind every text
  TColor ColorAxis = clBlack;
  TColor ColorTicks = clGray;
  QString Title;
  TAxisDescription X;
  TAxisDescription Y;
  // The lists; a head is null while its list is empty.
  const TValueNode* XHead = nullptr;
  const TValueNode* YHead = nullptr;
  const TSeriesInfo* SeriesHead = nullptr;
  std::int32_t SeriesCount = 0;
};

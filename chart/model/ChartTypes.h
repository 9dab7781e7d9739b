#pragma once
// The chart's plain types: colours, the classic pen-style, mix-mode and
// brush-style codes, one series descriptor and the chart's font. No Qt.

#include <cstdint>
#include <string>

// 24-bit RGB colour with red in the low byte ($00BBGGRR).
using TColor = std::uint32_t;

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

// One series: how many consecutive (X, Y) pairs it takes and how it looks.
struct TSeriesInfo {
  std::int32_t PointCount;
  TColor LineColor;
  std::uint8_t LineStyle;
  std::int32_t LineWidth;
  std::uint8_t LineMode;
  TColor FillColor;
  std::uint8_t FillStyle;
};

// A mark over a value: a small triangle just above (X, Y), in the chart's
// values, pointing down at it, in Color, with Label (UTF-8) beside it.
// Where the readout stands on data point Point (counted as the readout
// counts them: the points of the series not drawn behind, in list order),
// its box adds the line ReadoutText; -1 or an empty text add nothing.
struct TChartMark {
  double X = 0;
  double Y = 0;
  TColor Color = 0;
  std::string Label;
  std::int64_t Point = -1;
  std::string ReadoutText;
};

// The font of all texts: a face (UTF-8) and a height in the convention
// where a negative height is a character height in pixels.
struct TChartFont {
  std::string Face;
  std::int32_t Height = -13;
  bool Bold = false;
  bool Italic = false;
};

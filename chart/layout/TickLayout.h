#pragma once
// The ticks of one axis for one redraw, as a plain value: where its major
// and minor marks and its grid lines fall, which tick labels are kept
// after thinning, their texts and where they start. The axes and the grid
// draw from it; nothing is worked out while drawing.
//
// Where the ticks lie and what they read comes from a TTickSource. The
// chart's own source, TEqualTicks, divides the shown range into the axis's
// tick count of equal intervals; another source (round steps while zoomed,
// say) only has to answer the same questions.

#include "ChartDescription.h"
#include "ChartLimits.h"
#include "DrawSurface.h"
#include "LabelThinning.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The text of a numeric tick label (UTF-8); the control remembers them
// across repaints.
using TTickLabelText = std::function<const std::string&(std::int32_t Precision, long double Value)>;

// One axis's ticks, in pixels along the axis from its origin (the plot's
// left edge for X, its bottom edge for Y, growing upward). Any answer may
// throw EChartFault; the layout then ends where the fault was found.
class TTickSource {
public:
  virtual ~TTickSource() = default;
  // Major ticks are 0..Intervals().
  virtual std::int32_t Intervals() const = 0;
  virtual long double Major(std::int32_t I) const = 0;
  // Minor marks after major tick I (I < Intervals()), K = 0..MinorCount()-1.
  virtual std::int32_t MinorCount() const = 0;
  virtual long double Minor(std::int32_t I, std::int32_t K) const = 0;
  // The label of major tick I and where a label of that width starts.
  virtual std::string LabelText(std::int32_t I) const = 0;
  virtual long double LabelStart(std::int32_t I, std::int32_t Width) const = 0;
  // The grid lines, in drawing order (from the origin outward).
  virtual std::int64_t GridLines() const = 0;
  virtual long double GridLine(std::int64_t K) const = 0;
  // The major ticks I and the grid lines K (First..Last, both included)
  // that can land between offsets Low and High along the axis, perhaps a
  // few more; by default all of them.
  virtual TIndexRange MajorsNear(long double Low, long double High) const;
  virtual TIndexRange GridLinesNear(long double Low, long double High) const;
  // The text at the shown range's low end (High false) or high end, as the
  // labels write it; by default the labels of the first and last major
  // ticks, which stand there.
  virtual std::string EndText(bool High) const;
};

// The chart's own ticks: the axis's tick count (as many as its span has
// pixels at most) of equal intervals, linear or one decade's division each;
// linear labels from LabelText or as times of day, logarithmic ones from
// geometric steps ("0" on an axis with a non-positive end). A grid line per
// major tick on a linear axis, five per interval on a logarithmic one.
// Times of day are written in Locale's format (none: the C locale's).
class TEqualTicks : public TTickSource {
public:
  TEqualTicks(const TAxisDescription& Axis, std::int32_t Span, bool Vertical, const TTickLabelText* LabelText,
              const TChartLocale* Locale = nullptr);
  std::int32_t Intervals() const override { return FIntervals; }
  long double Major(std::int32_t I) const override;
  std::int32_t MinorCount() const override { return 9; }
  long double Minor(std::int32_t I, std::int32_t K) const override;
  std::string LabelText(std::int32_t I) const override;
  long double LabelStart(std::int32_t I, std::int32_t Width) const override;
  std::int64_t GridLines() const override;
  long double GridLine(std::int64_t K) const override;
  TIndexRange MajorsNear(long double Low, long double High) const override;
  TIndexRange GridLinesNear(long double Low, long double High) const override;

private:
  const TAxisDescription& FAxis;
  std::int32_t FSpan;
  std::int32_t FIntervals;
  bool FDates;
  const TTickLabelText* FLabelText;  // none: the layout has no labels
  const TChartLocale* FLocale;
};

struct TPlacedLabel {
  std::string Text;  // UTF-8
  TLabelExtent Extent;  // along the axis, from its origin
};

// A major or minor mark at pixel At (x for X, y for Y), or the next kept label.
struct TTickStep {
  enum TKind : std::uint8_t { MajorMark, MinorMark, Label } Kind;
  std::int32_t At;
};

struct TAxisTicks {
  // Marks and kept labels in the order they are drawn: a tick's marks, then
  // its label, so a label's opaque cell covers the marks before it.
  std::vector<TTickStep> Steps;
  std::vector<TPlacedLabel> Labels;  // the kept labels, in Steps' order
  bool Complete = true;              // false: a fault ended Steps there
  std::vector<std::int32_t> Grid;    // grid line pixels, in drawing order
  bool GridComplete = true;          // false: a fault ended Grid there
};

// Origin is the plot's left edge (X) or bottom edge (Y, offsets running
// upward from it). Labels are measured with Surface's text widths; only the
// ticks near what Surface shows are laid out. The storage of Ticks is reused.
void LayOutMarksAndLabels(const TTickSource& Source, std::int32_t Origin, bool Vertical, TDrawSurface& Surface,
                          TAxisTicks& Ticks);
void LayOutGrid(const TTickSource& Source, std::int32_t Origin, bool Vertical, TAxisTicks& Ticks);
// Only the grid lines near what Surface shows (as the marks and labels above).
void LayOutGrid(const TTickSource& Source, std::int32_t Origin, bool Vertical, const TDrawSurface& Surface,
                TAxisTicks& Ticks);

// Both axes of a redraw, from the chart's own equal-interval ticks over
// Chart's plot rectangle (bounded), or round steps on a zoomed axis: marks
// and labels only with a LabelText.
struct TChartTicks {
  TAxisTicks X;
  TAxisTicks Y;
};
void LayOutChartTicks(const TChartDescription& Chart, TDrawSurface& Surface, const TTickLabelText* LabelText,
                      TChartTicks& Ticks);

// The texts an axis writes at the two ends of the range it shows: its end
// labels, or on a zoomed axis with round steps its ends in the decimals of
// its labels (Zoomed set), which need not be ticks. Where the axis's labels
// fault, the ends as a label of its precision would read them (the
// readout's text for a value beyond every label).
struct TAxisEndTexts {
  std::string Min;  // UTF-8
  std::string Max;
  bool Zoomed = false;
};
struct TChartEndTexts {
  TAxisEndTexts X;
  TAxisEndTexts Y;
};
// Both axes' end texts over Chart's plot rectangle, from the tick sources
// LayOutChartTicks takes.
TChartEndTexts ChartEndTexts(const TChartDescription& Chart, const TTickLabelText& LabelText);

#pragma once
// TChartModel: the whole state of a two-axis chart, without any drawing.
// It holds the sixteen published properties with their rules, the
// background colour and font, the X and Y value lists, the series
// descriptors (each with an optional name, for legends), a viewport and the
// update bracket. Plain C++: no Qt; texts are UTF-8.
//
// Every change is reported through one callback with its kind: Repaint for
// a property written while no BeginUpdate bracket is open (and for
// EndUpdate), Stored for everything else (a property inside the bracket, a
// series change, clearing the values). Appending values reports nothing, as
// it never repaints: a report per value cost more than storing it. It counts
// in ValuesRevision instead, which tells an owner that the lists changed.
// The widget that owns the model turns that into its repaints; the model
// decides nothing about painting.
//
// The value lists are contiguous arrays: values stay in the order they were
// appended, and clearing keeps the storage, so refilling a chart with the
// same number of values allocates nothing.
//
// The viewport is an optional X range and an optional Y range. When set,
// the chart draws that range (axes, labels, grid, series, readout) instead
// of XMin..XMax or YMin..YMax, which keep their values: a view may go on
// writing its ranges on every Draw while a zoom stays in place.

#include "ChartTypes.h"
#include "ReadoutDescription.h"
#include "ValueList.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class TChartChange {
  Repaint,  // a live property change: the whole chart is out of date and repaints now
  Stored,   // stored only: inside the bracket, or a list change that never repaints
};

// One end-to-end range of an axis; nothing requires Min below Max.
struct TAxisRange {
  double Min;
  double Max;
  bool operator==(const TAxisRange& Other) const { return Min == Other.Min && Max == Other.Max; }
  bool operator!=(const TAxisRange& Other) const { return !(*this == Other); }
};

class TChartModel {
public:
  using TChangeHandler = std::function<void(TChartChange Change)>;
  // Called synchronously, before the rejected end is replaced.
  using TWarningHandler = std::function<void(const std::string& Text)>;

  // Text taller than this cannot fit any bitmap beside its margins; it also
  // keeps the height's squares and all margins small.
  static constexpr std::int32_t FontHeightLimit = 1000;

  // The defaults and the sample content (six points of one red line, Y
  // values random in [-10, 10)), live: AutoRepaint is set. Nothing is reported.
  explicit TChartModel(TChartFont Font = {});

  void SetChangeHandler(TChangeHandler Handler) { FChanged = std::move(Handler); }
  void SetWarningHandler(TWarningHandler Handler) { FWarning = std::move(Handler); }
  // A copy of the whole state without the handlers: changes to it are
  // nobody's business.
  TChartModel Snapshot() const;

  // Background colour (also behind every text) and font; the height is
  // kept within +-FontHeightLimit.
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  const TChartFont& Font() const { return FFont; }
  void SetFont(const std::string& Face, std::int32_t Height);

  // The sixteen published properties.
  TColor ColorAxis() const { return FColorAxis; }
  TColor ColorTicks() const { return FColorTicks; }
  const std::string& Title() const { return FTitle; }
  double XMin() const { return FXMin; }
  double XMax() const { return FXMax; }
  std::int32_t XTicks() const { return FXTicks; }
  const std::string& XName() const { return FXName; }
  bool XLog() const { return FXLog; }
  bool XDates() const { return FXDates; }
  std::int32_t XPrecision() const { return FXPrecision; }
  double YMin() const { return FYMin; }
  double YMax() const { return FYMax; }
  std::int32_t YTicks() const { return FYTicks; }
  const std::string& YName() const { return FYName; }
  bool YLog() const { return FYLog; }
  std::int32_t YPrecision() const { return FYPrecision; }

  void SetColorAxis(TColor Value);
  void SetColorTicks(TColor Value);
  void SetTitle(const std::string& Value);
  // On a logarithmic axis a value not greater than zero (NaN included) is
  // warned about, then stored as 0.001.
  void SetXMin(double Value);
  void SetXMax(double Value);
  // Values below 2 become 1.
  void SetXTicks(std::int32_t Value);
  void SetXName(const std::string& Value);
  // Turning the axis logarithmic silently lifts a non-positive end to 0.001.
  void SetXLog(bool Value);
  void SetXDates(bool Value);
  void SetXPrecision(std::int32_t Value);
  void SetYMin(double Value);
  void SetYMax(double Value);
  void SetYTicks(std::int32_t Value);
  void SetYName(const std::string& Value);
  void SetYLog(bool Value);
  void SetYPrecision(std::int32_t Value);

  // The value lists: the k-th X and the k-th Y value form the k-th point.
  // Inline: a chart's refill appends thousands of values.
  void AddX(double Value) { FX.push_back(Value); }
  void AddY(double Value) { FY.push_back(Value); }
  // Count X values and Count Y values at once, as Count AddX and AddY would.
  void AddPoints(const double* X, const double* Y, std::size_t Count);
  void ClearXY();
  // Grows with every change of the value lists (append or clear): the
  // lists' lengths count the appends, so an append writes nothing more.
  std::uint64_t ValuesRevision() const { return FValuesRevision + FX.size() + FY.size(); }
  const TValueList& XValues() const { return FX; }
  const TValueList& YValues() const { return FY; }
  bool XFilled() const { return !FX.empty(); }
  bool YFilled() const { return !FY.empty(); }

  // The series take the points in order, each its PointCount of them; a
  // negative or zero count is stored as 0. Each starts without a name.
  void AddSeries(std::int32_t PointCount, TColor LineColor, std::uint8_t LineStyle, std::int32_t LineWidth,
                 std::uint8_t LineMode, TColor FillColor, std::uint8_t FillStyle);
  void ClearSeries();
  const std::vector<TSeriesInfo>& Series() const { return FSeries; }
  std::int32_t SeriesCount() const { return static_cast<std::int32_t>(FSeries.size()); }
  // A series' name, as the legend shows it; empty for an unnamed one. A
  // chart with a named series draws a legend of them. Setting it reports
  // Stored; false for an index that has no series.
  bool SetSeriesName(std::size_t Index, const std::string& Name);
  const std::string& SeriesName(std::size_t Index) const;
  // A series drawn behind the others: all behind series first, each in
  // list order, then the rest. Each starts in front; setting it reports
  // Stored; false for an index that has no series. The points stay in list
  // order, so the first series keeps the first points.
  bool SetSeriesBehind(std::size_t Index, bool Behind);
  bool SeriesBehind(std::size_t Index) const;
  // A series drawn as stems: each point a vertical line from the plot's
  // bottom up to it, the points not joined. Each starts joined; setting it
  // reports Stored; false for an index that has no series.
  bool SetSeriesStems(std::size_t Index, bool Stems);
  bool SeriesStems(std::size_t Index) const;
  const std::vector<std::uint8_t>& SeriesStemFlags() const { return FSeriesStems; }
  // The marks drawn over the series, in front of them; ClearSeries clears
  // them too. Setting them reports Stored; their storage is kept, so a
  // redraw with as many marks allocates nothing.
  void SetMarks(const TChartMark* Marks, std::size_t Count);
  const TChartMark* Marks() const { return FMarks.data(); }
  std::size_t MarkCount() const { return FMarkCount; }
  const std::vector<std::uint8_t>& SeriesBehindFlags() const { return FSeriesBehind; }
  // Where series Index's points lie in the lists: the first and how many,
  // both within the pairs both lists hold.
  struct TPointRange {
    std::size_t First;
    std::size_t Count;
  };
  TPointRange SeriesPoints(std::size_t Index) const;

  // The viewport: a range drawn instead of XMin..XMax (YMin..YMax), or
  // none. Each write is a property change.
  const std::optional<TAxisRange>& XView() const { return FXView; }
  const std::optional<TAxisRange>& YView() const { return FYView; }
  void SetXView(const std::optional<TAxisRange>& Range);
  void SetYView(const std::optional<TAxisRange>& Range);
  // What the axes show: the viewport's range where set, else XMin..XMax.
  TAxisRange VisibleX() const { return FXView ? *FXView : TAxisRange{FXMin, FXMax}; }
  TAxisRange VisibleY() const { return FYView ? *FYView : TAxisRange{FYMin, FYMax}; }

  // Update bracket: a flag, not a counter. EndUpdate always reports Repaint.
  void BeginUpdate() { FAutoRepaint = false; }
  void EndUpdate();
  bool AutoRepaint() const { return FAutoRepaint; }

  // What the readout calls this chart's values; no picture shows it, so
  // setting it reports nothing.
  const TReadoutDescription& ReadoutDescription() const { return FReadoutDescription; }
  void SetReadoutDescription(const TReadoutDescription& Value) { FReadoutDescription = Value; }

private:
  void PropertyChanged();
  void ListChanged();
  void Report(TChartChange Change);
  void SetLogEnd(double& Field, double Value, bool Log);
  static void LiftLogEnds(bool Log, double& Min, double& Max);

  TColor FColor = clBlack;
  TChartFont FFont;
  TColor FColorAxis = clBlack;
  TColor FColorTicks = clGray;
  std::string FTitle = "Title";
  double FXMin = 0;
  double FXMax = 1000;
  std::int32_t FXTicks = 5;
  std::string FXName = "X-axis name";
  bool FXLog = false;
  bool FXDates = false;
  std::int32_t FXPrecision = 3;
  double FYMin = -10;
  double FYMax = 10;
  std::int32_t FYTicks = 5;
  std::string FYName = "Y-axis name";
  bool FYLog = false;
  std::int32_t FYPrecision = 3;
  bool FAutoRepaint = false;
  TValueList FX;
  TValueList FY;
  std::uint64_t FValuesRevision = 0;  // with the lists' lengths, ValuesRevision
  std::vector<TSeriesInfo> FSeries;
  std::vector<std::string> FSeriesNames;  // beside FSeries, one each
  std::vector<std::uint8_t> FSeriesBehind;  // beside FSeries: 1 for a series drawn behind
  std::vector<std::uint8_t> FSeriesStems;  // beside FSeries: 1 for a series drawn as stems
  std::vector<TChartMark> FMarks;  // the first FMarkCount are shown
  std::size_t FMarkCount = 0;
  std::optional<TAxisRange> FXView;
  std::optional<TAxisRange> FYView;
  TReadoutDescription FReadoutDescription;
  TChangeHandler FChanged;
  TWarningHandler FWarning;
};

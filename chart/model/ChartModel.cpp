/*
 * Stores a chart's properties, value lists, series and marks, and reports changes to its owner
 * through one callback. Property setters end in PropertyChanged, which asks for a repaint only
 * outside an update bracket; changes to series and marks, and clearing the values, go through
 * ListChanged and never do. Series hold only point counts, and SeriesPoints turns these into
 * positions in the shared value lists.
 */
#include "ChartModel.h"

#include <algorithm>
#include <random>

namespace {
constexpr double LogFloor = 0.001;  // what a non-positive end of a log axis becomes
constexpr int SampleCount = 6;
constexpr double SampleStepX = 200;
constexpr double SampleSpanY = 20;
constexpr double SampleLowY = -10;

// A value not greater than zero, unordered ones included.
bool NotPositive(double Value) { return !(Value > 0); }

std::int32_t AtLeastOne(std::int32_t Value) { return Value < 2 ? 1 : Value; }

// SeriesName returns a reference, so its answer for an index without a series needs an object that
// outlives the call.
const std::string NoName;
}  // namespace

TChartModel::TChartModel(TChartFont Font) : FFont(std::move(Font)) {
  FFont.Height = std::clamp(FFont.Height, -FontHeightLimit, FontHeightLimit);
  // Sample content, so that an unfilled chart still shows a curve.
  std::mt19937 Random(std::random_device{}());
  std::uniform_real_distribution<double> Uniform(0.0, 1.0);
  // X runs 0, 200 and so on to 1000, which fills the default X range.
  for (int I = 0; I < SampleCount; ++I) AddX(SampleStepX * I);
  for (int I = 0; I < SampleCount; ++I) AddY(Uniform(Random) * SampleSpanY + SampleLowY);
  AddSeries(SampleCount, clRed, psSolid, 1, pmCopy, clYellow, bsClear);
  FAutoRepaint = true;
}

TChartModel TChartModel::Snapshot() const {
  TChartModel Copy(*this);
  // The copied handlers would otherwise still call the owner of the original whenever the copy
  // changes.
  Copy.FChanged = nullptr;
  Copy.FWarning = nullptr;
  return Copy;
}

void TChartModel::Report(TChartChange Change) {
  // The handler runs inside this call, so the callers store their value first; a handler that
  // reads the model then sees the new state.
  if (FChanged) FChanged(Change);
}

// Every setter ends here: a live chart repaints, a batched one only stores.
void TChartModel::PropertyChanged() { Report(FAutoRepaint ? TChartChange::Repaint : TChartChange::Stored); }

void TChartModel::ListChanged() { Report(TChartChange::Stored); }

void TChartModel::SetColor(TColor Value) {
  FColor = Value;
  PropertyChanged();
}

void TChartModel::SetFont(const std::string& Face, std::int32_t Height) {
  FFont.Face = Face;
  FFont.Height = std::clamp(Height, -FontHeightLimit, FontHeightLimit);
  PropertyChanged();
}

void TChartModel::SetColorAxis(TColor Value) { FColorAxis = Value; PropertyChanged(); }
void TChartModel::SetColorTicks(TColor Value) { FColorTicks = Value; PropertyChanged(); }
void TChartModel::SetTitle(const std::string& Value) { FTitle = Value; PropertyChanged(); }
void TChartModel::SetXName(const std::string& Value) { FXName = Value; PropertyChanged(); }
void TChartModel::SetYName(const std::string& Value) { FYName = Value; PropertyChanged(); }
void TChartModel::SetXDates(bool Value) { FXDates = Value; PropertyChanged(); }
void TChartModel::SetXTicks(std::int32_t Value) { FXTicks = AtLeastOne(Value); PropertyChanged(); }
void TChartModel::SetYTicks(std::int32_t Value) { FYTicks = AtLeastOne(Value); PropertyChanged(); }
void TChartModel::SetXPrecision(std::int32_t Value) { FXPrecision = AtLeastOne(Value); PropertyChanged(); }
void TChartModel::SetYPrecision(std::int32_t Value) { FYPrecision = AtLeastOne(Value); PropertyChanged(); }

// A rejected end is replaced by 0.001, after the user has seen why.
void TChartModel::SetLogEnd(double& Field, double Value, bool Log) {
  if (Log && NotPositive(Value)) {
    // While the handler runs, Field still holds its old value.
    if (FWarning) FWarning("Only positive values in log scale");
    Field = LogFloor;
  } else {
    Field = Value;
  }
  PropertyChanged();
}

void TChartModel::SetXMin(double Value) { SetLogEnd(FXMin, Value, FXLog); }
void TChartModel::SetXMax(double Value) { SetLogEnd(FXMax, Value, FXLog); }
void TChartModel::SetYMin(double Value) { SetLogEnd(FYMin, Value, FYLog); }
void TChartModel::SetYMax(double Value) { SetLogEnd(FYMax, Value, FYLog); }

void TChartModel::LiftLogEnds(bool Log, double& Min, double& Max) {
  // A range of -10..10 becomes 0.001..10. The old end is not remembered, so switching back to
  // linear leaves 0.001 in place.
  if (Log && NotPositive(Min)) Min = LogFloor;
  if (Log && NotPositive(Max)) Max = LogFloor;
}

void TChartModel::SetXLog(bool Value) {
  FXLog = Value;
  LiftLogEnds(FXLog, FXMin, FXMax);
  PropertyChanged();
}

void TChartModel::SetYLog(bool Value) {
  FYLog = Value;
  LiftLogEnds(FYLog, FYMin, FYMax);
  PropertyChanged();
}

void TChartModel::AddPoints(const double* X, const double* Y, std::size_t Count) {
  // Each list grows at its own end, so X[0] pairs with Y[0] only if both lists were equally long
  // before.
  FX.append(X, Count);
  FY.append(Y, Count);
}

// The storage stays for the next fill.
void TChartModel::ClearXY() {
  // Must run before the lists are emptied, since it adds their lengths. With six values in each
  // list and a stored 0, the revision goes from 12 to 13, and the next append makes it 14. The
  // extra 1 makes clearing empty lists count as a change too.
  FValuesRevision += FX.size() + FY.size() + 1;  // past every revision the lists had
  FX.clear();
  FY.clear();
  ListChanged();
}

void TChartModel::AddSeries(std::int32_t PointCount, TColor LineColor, std::uint8_t LineStyle, std::int32_t LineWidth,
                            std::uint8_t LineMode, TColor FillColor, std::uint8_t FillStyle) {
  // The four vectors share one index, so a series must be added to each of them. A negative count
  // is stored as 0 because SeriesPoints converts counts to an unsigned type, where it would become
  // huge.
  FSeries.push_back({PointCount > 0 ? PointCount : 0, LineColor, LineStyle, LineWidth, LineMode, FillColor, FillStyle});
  FSeriesNames.emplace_back();
  FSeriesBehind.push_back(0);
  FSeriesStems.push_back(0);
  ListChanged();
}

void TChartModel::ClearSeries() {
  FSeries.clear();
  FSeriesNames.clear();
  FSeriesBehind.clear();
  FSeriesStems.clear();
  // Only the count is reset; the marks stay in FMarks as storage for the next SetMarks.
  FMarkCount = 0;
  ListChanged();
}

void TChartModel::SetMarks(const TChartMark* Marks, std::size_t Count) {
  // The vector only grows, so it may hold older marks past Count. Readers must go by MarkCount,
  // not by the vector's size.
  if (FMarks.size() < Count) FMarks.resize(Count);
  for (std::size_t Index = 0; Index < Count; ++Index) FMarks[Index] = Marks[Index];
  FMarkCount = Count;
  ListChanged();
}

bool TChartModel::SetSeriesName(std::size_t Index, const std::string& Name) {
  if (Index >= FSeriesNames.size()) return false;
  FSeriesNames[Index] = Name;
  ListChanged();
  return true;
}

const std::string& TChartModel::SeriesName(std::size_t Index) const {
  return Index < FSeriesNames.size() ? FSeriesNames[Index] : NoName;
}

bool TChartModel::SetSeriesBehind(std::size_t Index, bool Behind) {
  if (Index >= FSeriesBehind.size()) return false;
  FSeriesBehind[Index] = Behind ? 1 : 0;
  ListChanged();
  return true;
}

bool TChartModel::SetSeriesStems(std::size_t Index, bool Stems) {
  if (Index >= FSeriesStems.size()) return false;
  FSeriesStems[Index] = Stems ? 1 : 0;
  ListChanged();
  return true;
}

bool TChartModel::SeriesStems(std::size_t Index) const {
  return Index < FSeriesStems.size() && FSeriesStems[Index] != 0;
}

bool TChartModel::SeriesBehind(std::size_t Index) const {
  return Index < FSeriesBehind.size() && FSeriesBehind[Index] != 0;
}

TChartModel::TPointRange TChartModel::SeriesPoints(std::size_t Index) const {
  // An X without its Y, or the reverse, is not yet a point and is left out.
  const std::size_t Pairs = std::min(FX.size(), FY.size());
  std::size_t First = 0;
  for (std::size_t S = 0; S < Index && S < FSeries.size(); ++S) First += static_cast<std::size_t>(FSeries[S].PointCount);
  // Also keeps Pairs - First below from wrapping around. With counts 4, 5 and 3 but only 7 pairs,
  // the series get {0, 4}, {4, 3} and {7, 0}: the second is cut short and the third is empty.
  if (Index >= FSeries.size() || First >= Pairs) return {std::min(First, Pairs), 0};
  return {First, std::min(static_cast<std::size_t>(FSeries[Index].PointCount), Pairs - First)};
}

void TChartModel::SetXView(const std::optional<TAxisRange>& Range) {
  // An empty Range removes the zoom, and the axis shows FXMin..FXMax again.
  FXView = Range;
  PropertyChanged();
}

void TChartModel::SetYView(const std::optional<TAxisRange>& Range) {
  FYView = Range;
  PropertyChanged();
}

void TChartModel::EndUpdate() {
  // Set before the report, so a setter called from the handler already counts as live. After two
  // BeginUpdate calls, the first EndUpdate ends the bracket.
  FAutoRepaint = true;
  Report(TChartChange::Repaint);
}

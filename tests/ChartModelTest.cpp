// The chart's model without any widget: defaults and sample content, the
// setter rules, the value and series lists, the update bracket with the
// change it reports, the log-range warning, series names and the viewport.

#include "ChartModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
std::vector<double> Values(const TValueList& List) { return {List.begin(), List.end()}; }

// A model that records what it reports.
struct TRecordedModel {
  TChartModel Model;
  std::vector<TChartChange> Changes;
  std::vector<std::string> Warnings;
  TRecordedModel() {
    Model.SetChangeHandler([this](TChartChange Change) { Changes.push_back(Change); });
    Model.SetWarningHandler([this](const std::string& Text) {
      // Reported before the rejected end is replaced.
      Warnings.push_back(Text + " " + std::to_string(Model.XMin()));
    });
  }
  int Count(TChartChange Kind) const {
    int N = 0;
    for (TChartChange Change : Changes) N += Change == Kind;
    return N;
  }
};

// Every field of a series, each checked on its own.
void ExpectSeries(const TSeriesInfo& Actual, const TSeriesInfo& Expected) {
  EXPECT_EQ(Actual.PointCount, Expected.PointCount);
  EXPECT_EQ(Actual.LineColor, Expected.LineColor);
  EXPECT_EQ(Actual.LineStyle, Expected.LineStyle);
  EXPECT_EQ(Actual.LineWidth, Expected.LineWidth);
  EXPECT_EQ(Actual.LineMode, Expected.LineMode);
  EXPECT_EQ(Actual.FillColor, Expected.FillColor);
  EXPECT_EQ(Actual.FillStyle, Expected.FillStyle);
}

TEST(ChartModel, NewModelHasTheDefaultsAndASampleCurve) {
  TChartModel M(TChartFont{"Arial", -13});
  EXPECT_EQ(M.ColorAxis(), clBlack);
  EXPECT_EQ(M.ColorTicks(), clGray);
  EXPECT_EQ(M.Title(), "Title");
  EXPECT_EQ(M.XMin(), 0);
  EXPECT_EQ(M.XMax(), 1000);
  EXPECT_EQ(M.XTicks(), 5);
  EXPECT_EQ(M.XName(), "X-axis name");
  EXPECT_FALSE(M.XLog());
  EXPECT_FALSE(M.XDates());
  EXPECT_EQ(M.XPrecision(), 3);
  EXPECT_EQ(M.YMin(), -10);
  EXPECT_EQ(M.YMax(), 10);
  EXPECT_EQ(M.YTicks(), 5);
  EXPECT_EQ(M.YName(), "Y-axis name");
  EXPECT_FALSE(M.YLog());
  EXPECT_EQ(M.YPrecision(), 3);
  EXPECT_TRUE(M.AutoRepaint());
  EXPECT_EQ(M.Font().Face, "Arial");
  EXPECT_EQ(M.Font().Height, -13);
  EXPECT_EQ(Values(M.XValues()), (std::vector<double>{0, 200, 400, 600, 800, 1000}));
  ASSERT_EQ(M.YValues().size(), 6u);
  for (double V : M.YValues()) {
    EXPECT_GE(V, -10);
    EXPECT_LT(V, 10);
  }
  ASSERT_EQ(M.SeriesCount(), 1);
  ExpectSeries(M.Series()[0], {6, clRed, psSolid, 1, pmCopy, clYellow, bsClear});
  EXPECT_EQ(M.SeriesName(0), "");
  EXPECT_FALSE(M.XView());
  EXPECT_FALSE(M.YView());
}

TEST(ChartModel, CountsAndPrecisionsHaveALowerBoundOfOne) {
  TChartModel M;
  using TSetter = void (TChartModel::*)(std::int32_t);
  using TGetter = std::int32_t (TChartModel::*)() const;
  const std::pair<TSetter, TGetter> Fields[] = {{&TChartModel::SetXTicks, &TChartModel::XTicks},
                                                {&TChartModel::SetYTicks, &TChartModel::YTicks},
                                                {&TChartModel::SetXPrecision, &TChartModel::XPrecision},
                                                {&TChartModel::SetYPrecision, &TChartModel::YPrecision}};
  const std::pair<int, int> Cases[] = {{0, 1}, {1, 1}, {-7, 1}, {2, 2}, {1000, 1000}};
  for (const auto& [Set, Get] : Fields)
    for (const auto& [In, Stored] : Cases) {
      (M.*Set)(In);
      EXPECT_EQ((M.*Get)(), Stored) << In;
    }
}

TEST(ChartModel, FontHeightIsBounded) {
  TChartModel M(TChartFont{"Arial", -5000});
  EXPECT_EQ(M.Font().Height, -TChartModel::FontHeightLimit);
  const std::pair<int, int> Cases[] = {{-13, -13}, {12, 12}, {INT32_MIN, -1000}, {500000000, 1000}};
  for (const auto& [In, Stored] : Cases) {
    M.SetFont("Liberation Sans", In);
    EXPECT_EQ(M.Font().Height, Stored) << In;
  }
  EXPECT_EQ(M.Font().Face, "Liberation Sans");
}

TEST(ChartModel, LogCheckWarnsBeforeItStoresAThousandth) {
  TRecordedModel R;
  TChartModel& M = R.Model;
  M.BeginUpdate();
  M.SetXMin(-4);
  M.SetXLog(true);  // silent: -4 becomes 0.001
  EXPECT_TRUE(R.Warnings.empty());
  M.SetXMin(7);
  M.SetXMin(0);
  EXPECT_EQ(R.Warnings, std::vector<std::string>{"Only positive values in log scale 7.000000"});
  EXPECT_EQ(M.XMin(), 0.001);
  M.SetXMax(-2);
  M.SetXMin(std::nan(""));
  EXPECT_EQ(R.Warnings.size(), 3u);
  EXPECT_EQ(M.XMax(), 0.001);
  EXPECT_EQ(M.XMin(), 0.001);
  R.Warnings.clear();
  M.SetYMin(-1);  // only the X axis is logarithmic
  EXPECT_EQ(M.YMin(), -1);
  M.SetXLog(false);
  M.SetXMin(-3);
  EXPECT_EQ(M.XMin(), -3);
  EXPECT_TRUE(R.Warnings.empty());
  M.SetYLog(true);  // silent correction of the non-positive end only
  EXPECT_EQ(M.YMin(), 0.001);
  EXPECT_EQ(M.YMax(), 10);
  M.SetYMax(0);
  EXPECT_EQ(R.Warnings.size(), 1u);
  EXPECT_EQ(M.YMax(), 0.001);
}

TEST(ChartModel, LogSwitchCorrectsSilentlyAndClearingKeepsTheRange) {
  TRecordedModel R;
  TChartModel& M = R.Model;
  M.SetXMin(-10);
  M.SetXMax(-5);
  M.SetXLog(true);
  EXPECT_EQ(M.XMin(), 0.001);
  EXPECT_EQ(M.XMax(), 0.001);
  M.SetXLog(false);
  EXPECT_EQ(M.XMin(), 0.001);
  EXPECT_EQ(M.XMax(), 0.001);
  EXPECT_TRUE(R.Warnings.empty());
}

TEST(ChartModel, ListsAppendInOrderClearCompletelyAndKeepTheirStorage) {
  TChartModel M;
  M.ClearXY();
  M.ClearSeries();
  EXPECT_FALSE(M.XFilled());
  EXPECT_FALSE(M.YFilled());
  EXPECT_EQ(M.SeriesCount(), 0);
  M.ClearXY();  // on empty lists: nothing happens
  EXPECT_FALSE(M.XFilled());
  M.AddX(3);
  M.AddX(4);
  M.AddY(5);
  EXPECT_TRUE(M.XFilled());
  EXPECT_EQ(Values(M.XValues()), (std::vector<double>{3, 4}));
  EXPECT_EQ(Values(M.YValues()), (std::vector<double>{5}));
  M.ClearXY();
  M.AddX(7);
  EXPECT_EQ(Values(M.XValues()), (std::vector<double>{7}));
  M.AddSeries(-4, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  M.AddSeries(9, clRed, psDot, 3, pmXor, clLime, bsSolid);
  ASSERT_EQ(M.SeriesCount(), 2);
  EXPECT_EQ(M.Series()[0].PointCount, 0);
  ExpectSeries(M.Series()[1], {9, clRed, psDot, 3, pmXor, clLime, bsSolid});
  M.ClearSeries();
  EXPECT_EQ(M.SeriesCount(), 0);
  // A refill of the same size reuses the storage: a Draw allocates no values.
  M.ClearXY();
  for (int I = 0; I < 1024; ++I) M.AddX(I), M.AddY(-I);
  const double* X = M.XValues().data();
  const double* Y = M.YValues().data();
  M.ClearXY();
  for (int I = 0; I < 1024; ++I) M.AddX(2 * I), M.AddY(3 * I);
  EXPECT_EQ(M.XValues().data(), X);
  EXPECT_EQ(M.YValues().data(), Y);
  EXPECT_EQ(M.XValues()[1023], 2046);
}

TEST(ChartModel, SeriesNamesBelongToTheirSeries) {
  TChartModel M;
  M.ClearSeries();
  EXPECT_FALSE(M.SetSeriesName(0, "live"));
  M.AddSeries(3, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  M.AddSeries(3, clRed, psSolid, 1, pmCopy, clBlack, bsClear);
  EXPECT_TRUE(M.SetSeriesName(1, "reference A"));
  EXPECT_EQ(M.SeriesName(0), "");
  EXPECT_EQ(M.SeriesName(1), "reference A");
  EXPECT_EQ(M.SeriesName(2), "");
  M.ClearSeries();
  M.AddSeries(3, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  EXPECT_EQ(M.SeriesName(0), "");  // a new series starts unnamed
}

// Live property writes report Repaint, batched ones and the other list
// changes report Stored; appended values report nothing but move the values'
// revision, as clearing does; EndUpdate always reports Repaint; the bracket
// does not nest.
TEST(ChartModel, ChangesAreReportedWithTheirKind) {
  TRecordedModel R;
  TChartModel& M = R.Model;
  M.SetTitle("A");
  M.SetXTicks(3);
  M.SetXMin(-4);
  M.SetColor(clLime);
  M.SetFont("Arial", -12);
  EXPECT_EQ(R.Count(TChartChange::Repaint), 5);
  const double One = 1;
  std::uint64_t Revision = M.ValuesRevision();
  for (const auto& Append : {std::function<void()>([&] { M.AddX(1); }), std::function<void()>([&] { M.AddY(1); }),
                             std::function<void()>([&] { M.AddPoints(&One, &One, 1); })}) {
    Append();
    EXPECT_GT(M.ValuesRevision(), Revision);
    Revision = M.ValuesRevision();
  }
  EXPECT_EQ(R.Changes.size(), 5u);
  M.AddSeries(1, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  M.ClearXY();
  EXPECT_GT(M.ValuesRevision(), Revision);
  M.ClearSeries();
  EXPECT_EQ(R.Count(TChartChange::Repaint), 5);
  EXPECT_EQ(R.Count(TChartChange::Stored), 3);
  R.Changes.clear();
  M.BeginUpdate();
  M.BeginUpdate();  // no nesting
  EXPECT_FALSE(M.AutoRepaint());
  M.SetTitle("B");
  M.SetYMax(4);
  M.SetXView(TAxisRange{1, 2});
  EXPECT_EQ(R.Changes, std::vector<TChartChange>(3, TChartChange::Stored));
  M.EndUpdate();
  EXPECT_TRUE(M.AutoRepaint());
  EXPECT_EQ(R.Changes.back(), TChartChange::Repaint);
  M.SetTitle("C");  // the first EndUpdate ended the bracket
  EXPECT_EQ(R.Count(TChartChange::Repaint), 2);
  M.BeginUpdate();
  M.EndUpdate();  // also when nothing changed
  EXPECT_EQ(R.Count(TChartChange::Repaint), 3);
  // What the readout calls the values is in no picture: nothing is reported.
  R.Changes.clear();
  M.SetReadoutDescription({"time", false, "sample ", "", " mm/s"});
  EXPECT_TRUE(R.Changes.empty());
  EXPECT_EQ(M.ReadoutDescription().View, "time");
}

// The viewport is shown instead of the ranges, which keep their values.
TEST(ChartModel, ViewportReplacesTheShownRangeWithoutChangingIt) {
  TChartModel M;
  M.SetXMin(-10);
  M.SetXMax(-5);
  EXPECT_EQ(M.VisibleX(), (TAxisRange{-10, -5}));
  EXPECT_EQ(M.VisibleY(), (TAxisRange{-10, 10}));
  M.SetXView(TAxisRange{-8, -7});
  M.SetYView(TAxisRange{2, 3});
  EXPECT_EQ(M.VisibleX(), (TAxisRange{-8, -7}));
  EXPECT_EQ(M.VisibleY(), (TAxisRange{2, 3}));
  M.SetXMin(-20);  // a view writing its range keeps the viewport in place
  EXPECT_EQ(M.XMin(), -20);
  EXPECT_EQ(M.VisibleX(), (TAxisRange{-8, -7}));
  M.SetXView(std::nullopt);
  EXPECT_EQ(M.VisibleX(), (TAxisRange{-20, -5}));
  EXPECT_EQ(M.VisibleY(), (TAxisRange{2, 3}));
}

// A snapshot holds the state but reports nothing.
TEST(ChartModel, SnapshotCopiesTheStateWithoutTheHandlers) {
  TRecordedModel R;
  R.Model.SetTitle("kept");
  const std::size_t Reported = R.Changes.size();
  TChartModel Copy = R.Model.Snapshot();
  Copy.SetXLog(true);
  Copy.SetXMin(-1);
  EXPECT_EQ(Copy.Title(), "kept");
  EXPECT_EQ(Copy.XMin(), 0.001);
  EXPECT_EQ(R.Changes.size(), Reported);
  EXPECT_TRUE(R.Warnings.empty());
}
}  // namespace

// What a chart pane tells a screen reader, read from the chart's model.

#include "ChartSummary.h"
#include "RecordingSurface.h"
#include "TickLabel.h"
#include "TickLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

const TReadoutDescription Amplitude{"amplitude", false, "", " Hz", " mm/s"};
const TReadoutDescription AmplitudeDb{"amplitude", true, "", " Hz", " dB"};
const TReadoutDescription Power{"power", false, "", " Hz", " mm\xC2\xB2/s\xC2\xB2"};
const TReadoutDescription Rms{"rms", true, "", " Hz", " dB"};
const TReadoutDescription Phase{"phase", false, "", " Hz", "\xC2\xB0"};
const TReadoutDescription Time{"time", false, "sample ", "", " mm/s"};

// A pane's plot rectangle, about the size the window gives it.
const TPlotRect Pane = PaintPlotRect(500, 250, TChartModel().Font().Height);

// Numeric axis labels in Separator, as the chart writes them.
TTickLabelText LabelsIn(std::string Separator) {
  return [Separator, Text = std::string()](std::int32_t Precision, long double Value) mutable -> const std::string& {
    Text = FormatTickLabel(Precision, Value, Separator);
    return Text;
  };
}

// What the text says of Model drawn over Plot, labels and values in Separator.
TChartSummaryInput InputOf(const TChartModel& Model, const TPlotRect& Plot = Pane, const std::string& Separator = ".") {
  return ChartSummaryInputOf(Model, Plot, Separator, LabelsIn(Separator));
}

TEST(ChartSummary, NamesKindScaleRangesAndTheHighestLineOfASpectrum) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  // A line at 50 Hz on a linear scale, a decibel copy, and lines that tie.
  const std::vector<TDataPoint> Line50 = {{0, 0}, {49, 0.25}, {50, 1.0f}, {51, 0.25}, {52, 0}};
  const std::vector<TDataPoint> Decibel = {{0, -160}, {49, -12.041}, {50, 0}, {51, -6.0206}};
  const std::vector<TDataPoint> Tie = {{0, NaN}, {7, 2}, {8, 2}, {9, -1}};
  struct TCase {
    const char* Name;
    TReadoutDescription Description;
    TReadoutAxis X, Y;
    std::vector<TDataPoint> Points;
    const char* Separator;
    const char* Expected;
    std::vector<std::string> References = {};
  };
  const TCase Cases[] = {
      {"amplitude", Amplitude, {0, 512, false}, {0, 1.2 * 1.0f, false}, Line50, ".",
       "Amplitude spectrum, linear; 0 to 512 Hz; 0 to 1.2 mm/s; highest line 1.000 mm/s at 50 Hz"},
      {"decibel", AmplitudeDb, {0, 512, false}, {-160, 0, false}, Decibel, ".",
       "Amplitude spectrum, logarithmic; 0 to 512 Hz; \xE2\x88\x92" "160 to 0 dB; highest line 0.000 dB at 50 Hz"},
      {"German", Amplitude, {0, 512, false}, {0, 0.3, false}, {{3, 0.25}}, ",",
       "Amplitude spectrum, linear; 0 to 512 Hz; 0 to 0,300 mm/s; highest line 0,2500 mm/s at 3 Hz"},
      {"power ties go to the first, NaN is passed over", Power, {0, 512, false}, {-1, 2.4, false}, Tie, ".",
       "Power spectrum, linear; 0 to 512 Hz; \xE2\x88\x92" "1 to 2.4 mm\xC2\xB2/s\xC2\xB2; highest line 2.000 mm\xC2\xB2/s\xC2\xB2 at 7 Hz"},
      {"no finite line", Rms, {0, 512, false}, {-160, 0, false}, {{1, NaN}}, ".",
       "RMS spectrum, logarithmic; 0 to 512 Hz; \xE2\x88\x92" "160 to 0 dB"},
      {"phase: ranges only", Phase, {0, 512, false}, {0, 360, false}, Line50, ".",
       "Phase spectrum, linear; 0 to 512 Hz; 0 to 360\xC2\xB0"},
      {"time: ranges only", Time, {0, 1024, false}, {-1.1, 1.1, false}, Line50, ".",
       "Time signal, linear; samples 0 to 1024; \xE2\x88\x92" "1.1 to 1.1 mm/s"},
      {"not drawn yet", TReadoutDescription{}, {-10, -5, false}, {-10, 10, false}, {}, ".", ""},
      {"two references, named in the order kept", AmplitudeDb, {0, 512, false}, {-160, 0, false}, Decibel, ".",
       "Amplitude spectrum, logarithmic; 0 to 512 Hz; \xE2\x88\x92" "160 to 0 dB; highest line 0.000 dB at 50 Hz; "
       "reference 1: Hanning, zero padding 1024; reference 2: Rectangular, zero padding 128, kept samples",
       {"Hanning, zero padding 1024", "Rectangular, zero padding 128, kept samples"}},
      {"a reference of the time signal", Time, {0, 1024, false}, {-1.1, 1.1, false}, Line50, ".",
       "Time signal, linear; samples 0 to 1024; \xE2\x88\x92" "1.1 to 1.1 mm/s; reference 1: Hanning, zero padding 1024",
       {"Hanning, zero padding 1024"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TChartModel Model;
    Model.ClearXY();
    Model.SetReadoutDescription(Case.Description);
    Model.SetXMin(Case.X.Min);
    Model.SetXMax(Case.X.Max);
    Model.SetYMin(Case.Y.Min);
    Model.SetYMax(Case.Y.Max);
    for (const TDataPoint& Point : Case.Points) Model.AddX(Point.X), Model.AddY(Point.Y);
    // References: named series drawn behind, whose higher values are no line of the chart's own.
    if (!Case.References.empty()) {
      Model.ClearSeries();
      Model.AddSeries(static_cast<std::int32_t>(Case.Points.size()), clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
      for (const std::string& Name : Case.References) {
        Model.AddSeries(1, clRed, psSolid, 1, pmCopy, clBlack, bsClear);
        Model.SetSeriesName(Model.Series().size() - 1, Name);
        Model.SetSeriesBehind(Model.Series().size() - 1, true);
        Model.AddX(7), Model.AddY(1000);
      }
    }
    EXPECT_EQ(SummarizeChart(InputOf(Model, Pane, Case.Separator)), Case.Expected);
  }
}

// A zoomed axis gives its visible range after "zoomed to", in the decimals
// of its round-step labels (three significant digits would not tell 100.1
// from 100.9).
TEST(ChartSummary, ZoomedAxesGiveTheirVisibleRanges) {
  struct TCase {
    TReadoutDescription Description;
    TReadoutAxis X, Y;
    bool XZoomed, YZoomed;
    const char* Expected;
  };
  const TCase Cases[] = {
      {Amplitude, {40, 60, false}, {0, 1.2, false}, true, false,
       "Amplitude spectrum, linear; zoomed to 40 to 60 Hz; 0 to 1.2 mm/s; highest line 1.000 mm/s at 50 Hz"},
      {Amplitude, {100.1, 100.9, false}, {0.2, 0.6, false}, true, true,
       "Amplitude spectrum, linear; zoomed to 100.1 to 100.9 Hz; zoomed to 0.2 to 0.6 mm/s; highest line 1.000 mm/s at 50 Hz"},
      {Time, {100, 200, false}, {-0.3, 0.5, false}, true, true,
       "Time signal, linear; zoomed to samples 100 to 200; zoomed to \xE2\x88\x92" "0.3 to 0.5 mm/s"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Expected);
    TChartModel Model;
    Model.SetReadoutDescription(Case.Description);
    Model.SetXTicks(4);
    Model.SetYTicks(4);
    const auto Show = [](const TReadoutAxis& Axis, bool Zoomed, auto SetMin, auto SetMax, auto SetView) {
      if (Zoomed) return SetView(TAxisRange{Axis.Min, Axis.Max});
      SetMin(Axis.Min);
      SetMax(Axis.Max);
    };
    Show(Case.X, Case.XZoomed, [&](double V) { Model.SetXMin(V); }, [&](double V) { Model.SetXMax(V); },
         [&](TAxisRange R) { Model.SetXView(R); });
    Show(Case.Y, Case.YZoomed, [&](double V) { Model.SetYMin(V); }, [&](double V) { Model.SetYMax(V); },
         [&](TAxisRange R) { Model.SetYView(R); });
    TChartSummaryInput Input = InputOf(Model);
    Input.HasHighest = true;
    Input.Highest = {50, 1};
    EXPECT_EQ(SummarizeChart(Input), Case.Expected);
  }
}

// The ranges read as the axes write their ends, also where that is no plain
// number of the axis's precision: times of day, a logarithmic axis, many
// digits, and a zoomed axis too narrow for its tick count, whose round steps
// (and so the decimals of its labels) follow the ticks it can draw.
TEST(ChartSummary, RangesReadAsTheAxesWriteTheirEnds) {
  struct TCase {
    const char* Name;
    int Width;  // of the pane
    void (*Set)(TChartModel&);
  };
  const TCase Cases[] = {
      {"times of day", 500, [](TChartModel& M) { M.SetXDates(true), M.SetXMin(0.25), M.SetXMax(0.75); }},
      {"logarithmic", 500, [](TChartModel& M) { M.SetYLog(true), M.SetYMin(0.002), M.SetYMax(2000), M.SetYPrecision(9); }},
      {"many digits", 500, [](TChartModel& M) { M.SetXPrecision(17), M.SetXMin(0.1), M.SetXMax(0.7); }},
      {"zoomed, narrow", 120, [](TChartModel& M) { M.SetXTicks(1000), M.SetXView(TAxisRange{0.25, 1.5}); }},
  };
  const TTickLabelText LabelText = LabelsIn(".");
  const auto Decimals = [](const std::string& Text) {
    const std::size_t Point = Text.find('.');
    return Point == std::string::npos ? 0 : Text.size() - Point - 1;
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TChartModel Model;
    Model.SetReadoutDescription(Amplitude);
    Case.Set(Model);
    const TPlotRect Plot = PaintPlotRect(Case.Width, 250, Model.Font().Height);
    const TChartSummaryInput Input = InputOf(Model, Plot);
    const TChartDescription Chart =
        DescribeChart(Model, Plot, DefaultChartLocale(), Model.XView().has_value(), Model.YView().has_value());
    TRecordingSurface Surface;
    TChartTicks Ticks;
    LayOutChartTicks(Chart, Surface, &LabelText, Ticks);
    for (const auto& [Ends, Axis] : {std::pair{Input.XEnds, &Ticks.X}, std::pair{Input.YEnds, &Ticks.Y}}) {
      ASSERT_GE(Axis->Labels.size(), Ends.Zoomed ? 1u : 2u);
      if (!Ends.Zoomed) {
        EXPECT_EQ(Ends.Min, Axis->Labels.front().Text);
        EXPECT_EQ(Ends.Max, Axis->Labels.back().Text);
        continue;
      }
      // The ends need not be ticks, but they have the decimals of the labels.
      for (const TPlacedLabel& Label : Axis->Labels) {
        EXPECT_EQ(Decimals(Ends.Min), Decimals(Label.Text)) << Label.Text;
        EXPECT_EQ(Decimals(Ends.Max), Decimals(Label.Text)) << Label.Text;
      }
    }
  }
}

// Among all pairs of the lists, the first of the largest finite values;
// the ranges are those the axes show, the viewport's where set.
TEST(ChartSummary, ReadsTheHighestPairAndTheShownRangesOfTheModel) {
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  const double Inf = std::numeric_limits<double>::infinity();
  TChartModel Model;
  Model.ClearXY();
  Model.SetReadoutDescription(Amplitude);
  const TDataPoint Points[] = {{0, NaN}, {1, -Inf}, {2, 3}, {3, Inf}, {4, 3}, {5, -1}};
  for (const TDataPoint& Point : Points) Model.AddX(Point.X), Model.AddY(Point.Y);
  Model.AddX(6);  // an X without its Y is no pair
  TChartSummaryInput Input = InputOf(Model);
  ASSERT_TRUE(Input.HasHighest);
  EXPECT_EQ(Input.Highest.X, 2);
  EXPECT_EQ(Input.Highest.Y, 3);
  EXPECT_EQ(Input.X.Min, 0);
  EXPECT_EQ(Input.X.Max, 1000);
  Model.SetXView(TAxisRange{2, 4});
  Model.SetYView(TAxisRange{-1, 5});
  Input = InputOf(Model);
  EXPECT_EQ(SummarizeChart(Input), "Amplitude spectrum, linear; zoomed to 2.0 to 4.0 Hz; zoomed to \xE2\x88\x92"
                                   "1 to 5 mm/s; highest line 3.000 mm/s at 2 Hz");
  // The highest line shown: 3 at 4 Hz, not the first 3 at 2 Hz.
  Model.SetXView(TAxisRange{3.5, 6});
  EXPECT_EQ(InputOf(Model).Highest.X, 4);
  Model.ClearXY();
  Model.AddX(1), Model.AddY(NaN);
  EXPECT_FALSE(InputOf(Model).HasHighest);
}

}  // namespace

/*
 * Flattens a chart model into one description for a redraw: colours, texts, both axes' visible
 * ranges, and pointers with counts for the value and series lists.
 */
#include "ChartDescription.h"

const TChartLocale& LocaleOf(const TChartDescription& Chart) {
  return Chart.Locale ? *Chart.Locale : DefaultChartLocale();
}

TChartDescription DescribeChart(const TChartModel& M, const TPlotRect& Plot, const TChartLocale& Locale, bool XZoomed,
                                bool YZoomed) {
  TChartDescription D;
  D.Plot = Plot;
  D.Color = M.Color();
  D.ColorAxis = M.ColorAxis();
  D.ColorTicks = M.ColorTicks();
  D.Title = M.Title();
  const TAxisRange X = M.VisibleX(), Y = M.VisibleY();
  D.X = TAxisDescription{X.Min, X.Max, M.XTicks(), M.XPrecision(), M.XLog(), M.XDates(), M.XName(), XZoomed};
  // The literal false fills Dates, since time-of-day labels belong to the X axis.
  D.Y = TAxisDescription{Y.Min, Y.Max, M.YTicks(), M.YPrecision(), M.YLog(), false, M.YName(), YZoomed};
  D.XValues = M.XValues().data();
  D.XCount = M.XValues().size();
  D.YValues = M.YValues().data();
  D.YCount = M.YValues().size();
  D.Series = M.Series().data();
  D.SeriesCount = M.SeriesCount();
  D.SeriesBehind = M.SeriesBehindFlags().data();
  D.SeriesStems = M.SeriesStemFlags().data();
  // Set to an address here; LocaleOf covers a description where it stayed null.
  D.Locale = &Locale;
  return D;
}

# The chart's bounds against hostile sizes and fonts, offscreen.
quenzel_test(chart_bounds_test ChartBoundsTest.cpp ChartTestApp.cpp QT LIBS chart)

# Chart control tests; all create widgets, so all run offscreen.
set(chart_test_support RecordingSurface.cpp ChartTestApp.cpp)
quenzel_test(chart_geometry_test GeometryTest.cpp QT LIBS chart)
quenzel_test(chart_axes_test AxesTest.cpp ${chart_test_support} QT LIBS chart)
quenzel_test(chart_grid_test GridTest.cpp ${chart_test_support} QT LIBS chart)
quenzel_test(chart_series_test SeriesTest.cpp ${chart_test_support} QT LIBS chart)
quenzel_test(chart_model_test TechGraphTest.cpp ChartTestApp.cpp QT LIBS chart Qt6::Test)
quenzel_test(chart_paint_test PaintTest.cpp ${chart_test_support} QT LIBS chart Qt6::Test)
quenzel_test(chart_double_map_test DoubleAxisMapTest.cpp QT LIBS views appcore Qt6::Widgets)

# Charts at device pixel ratios other than 1, offscreen with two screens.
quenzel_test(chart_device_ratio_test DeviceRatioTest.cpp ChartTestApp.cpp QT LIBS chart Qt6::Test)

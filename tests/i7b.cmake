# Time-of-day labels over every locale Qt knows.
quenzel_test(chart_time_label_test TimeLabelTest.cpp LIBS chart)
# Hostile property values: bounded, painted, one warning where one is due.
quenzel_test(chart_hostile_test HostileChartTest.cpp RecordingSurface.cpp ChartTestApp.cpp QT LIBS chart)
# Our scanline fill against Qt's polygon fill, pixel for pixel.
quenzel_test(chart_scanline_fill_test ScanlineFillTest.cpp ChartTestApp.cpp QT LIBS chart)

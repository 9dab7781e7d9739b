# Zoom and pan of the charts.
quenzel_test(viewport_zoom_test ViewportZoomTest.cpp LIBS chartzoom)
quenzel_test(window_clip_test WindowClipTest.cpp LIBS chartzoom)
quenzel_test(round_ticks_test RoundTicksTest.cpp LIBS chartzoom)
quenzel_test(zoomed_ticks_test ZoomedTicksTest.cpp LIBS chart)
quenzel_test(chart_zoom_test ChartZoomTest.cpp QT LIBS appui Qt6::Test)

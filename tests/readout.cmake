# The readout under the mouse: picking and texts (plain C++), then the
# texts of every pane kind through the real views.
quenzel_test(readout_test ReadoutTest.cpp LIBS chart)
quenzel_test(readout_views_test ReadoutViewsTest.cpp QT LIBS views appcore Qt6::Widgets)
quenzel_test(readout_overlay_test ReadoutOverlayTest.cpp ChartTestApp.cpp QT LIBS chart Qt6::Test)

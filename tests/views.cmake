# The graph views against a live chart, offscreen.
quenzel_test(GraphsTest GraphsTest.cpp QT LIBS views Qt6::Widgets)

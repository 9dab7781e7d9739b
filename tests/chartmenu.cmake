# The charts' context menu, its data and image files and their failures.
quenzel_test(chart_menu_test ChartMenuTest.cpp QT LIBS appui Qt6::Test)

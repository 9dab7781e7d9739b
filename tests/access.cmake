# The main window's keyboard, accessibility, limits and look.
quenzel_test(WindowAccessTest WindowAccessTest.cpp QT LIBS appui Qt6::Test)
quenzel_test(ChartSummaryTest ChartSummaryTest.cpp LIBS appsummary)

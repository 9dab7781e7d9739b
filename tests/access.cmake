# The main window's keyboard, accessibility, limits and look.
quenzel_test(WindowAccessTest WindowAccessTest.cpp QT LIBS appui Qt6::Test)
target_compile_definitions(WindowAccessTest PRIVATE QUENZEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
quenzel_test(ChartSummaryTest ChartSummaryTest.cpp LIBS appsummary)
# The options for zero padding and comparing windows, in the window.
quenzel_test(TraceOptionsTest TraceOptionsTest.cpp QT LIBS appui Qt6::Test)

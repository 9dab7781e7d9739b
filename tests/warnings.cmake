# One warning box at a time: the guard alone, a chart and the main window.
quenzel_test(WarningGuardTest WarningGuardTest.cpp QT LIBS appui Qt6::Test)

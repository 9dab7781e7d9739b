# The main window's limits and the look of its controls' states, on two
# offscreen screens: a large one and 1080p at scale 2.
quenzel_test(WindowLimitsTest WindowLimitsTest.cpp QT LIBS appui Qt6::Test)

quenzel_test(TickLabelTest ${CMAKE_CURRENT_SOURCE_DIR}/TickLabelTest.cpp LIBS chart)

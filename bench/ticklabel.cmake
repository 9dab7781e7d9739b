# Cost of one tick label, as the chart pays it on every full repaint.
quenzel_bench(bench_ticklabel ${CMAKE_CURRENT_SOURCE_DIR}/TickLabelBench.cpp LIBS chart)

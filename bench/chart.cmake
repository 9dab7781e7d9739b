# Paint and Replot of one pane (run offscreen: QT_QPA_PLATFORM=offscreen).
quenzel_bench(bench_chart ChartBench.cpp LIBS chart)

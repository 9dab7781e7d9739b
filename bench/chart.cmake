# Paint and Replot of one pane at ratio 1 and 2, and the chart's bounds for
# hostile sizes and fonts (offscreen, two screens: see QtBenchMain.cpp).
quenzel_bench(bench_chart ChartBench.cpp AllocationCount.cpp QtBenchMain.cpp LIBS chart)
# Both panes redrawn with new data against filling their screen images alone,
# at ratio 1 or 2 (one process per ratio).
quenzel_bench(bench_floor FloorBench.cpp AllocationCount.cpp QtBenchMain.cpp LIBS chart)

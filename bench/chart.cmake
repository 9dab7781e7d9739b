# Paint and Replot of one pane at ratio 1 and 2, and the chart's bounds for
# hostile sizes and fonts (offscreen, two screens: see QtBenchMain.cpp).
quenzel_bench(bench_chart ChartBench.cpp QtBenchMain.cpp LIBS chart)

# Paint and Replot at 4096 x 4096 under hostile values, and heavy series.
quenzel_bench(bench_hostile_chart HostileChartBench.cpp QtBenchMain.cpp LIBS chart)

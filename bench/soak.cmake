# 100,000 window cycles with Run down, settings and sizes changing: cycle
# time and live heap at start, middle and end.
quenzel_bench(bench_soak SoakBench.cpp QtBenchMain.cpp LIBS appui)

# One full cycle at the start settings, alone and in the shown window.
quenzel_bench(bench_cycle CycleBench.cpp QtBenchMain.cpp LIBS appui)

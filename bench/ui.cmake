# One full cycle at the start settings, alone and in the shown window at
# several sizes and ratios 1 and 2, beside filling and copying the bitmaps alone.
quenzel_bench(bench_cycle CycleBench.cpp QtBenchMain.cpp LIBS appui)

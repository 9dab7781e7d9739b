# Speed of the transform and of one generation-plus-analysis cycle.
quenzel_bench(bench_core CoreBench.cpp AllocationCount.cpp LIBS appcore)

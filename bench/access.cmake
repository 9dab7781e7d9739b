# The screen-reader text of a chart, beside the window cycle it is part of.
quenzel_bench(bench_access AccessBench.cpp LIBS appsummary)

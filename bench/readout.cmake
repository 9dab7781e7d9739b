# The readout under the mouse beside a chart Paint, and the menu's files.
quenzel_bench(bench_readout ReadoutBench.cpp QtBenchMain.cpp LIBS appui)

# One Draw of each graph view into a chart of its pane's size.
quenzel_bench(bench_views ViewsBench.cpp AllocationCount.cpp QtBenchMain.cpp LIBS views Qt6::Widgets)

# Time-of-day labels over every locale Qt knows.
quenzel_test(chart_time_label_test TimeLabelTest.cpp LIBS chart)

# Tests of the records, the numeric routines, the generator and the analysis.
quenzel_test(dsp_test DspTest.cpp LIBS dsp)
quenzel_test(generator_test GeneratorTest.cpp LIBS appcore)
quenzel_test(analysis_test AnalysisTest.cpp LIBS appcore)
quenzel_test(records_test RecordsTest.cpp LIBS signal)
quenzel_test(continuous_spectrum_test ContinuousSpectrumTest.cpp LIBS appcore)
quenzel_test(reference_traces_test ReferenceTracesTest.cpp LIBS apptraces)

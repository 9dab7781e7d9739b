# The fuzz targets built with g++ and fed their seed corpus (fuzz/corpus).
set(fuzz_dir ${PROJECT_SOURCE_DIR}/fuzz)
quenzel_test(fuzz_core_replay FuzzReplayTest.cpp ${fuzz_dir}/CoreFuzz.cpp ${fuzz_dir}/FuzzInput.cpp LIBS appcore)
target_include_directories(fuzz_core_replay PRIVATE ${fuzz_dir})
target_compile_definitions(fuzz_core_replay PRIVATE FUZZ_CORPUS="${fuzz_dir}/corpus/core" FUZZ_SUITE=CoreCorpusReplay)
quenzel_test(fuzz_chart_replay FuzzReplayTest.cpp ${fuzz_dir}/ChartFuzz.cpp ${fuzz_dir}/FuzzInput.cpp QT LIBS chart)
target_include_directories(fuzz_chart_replay PRIVATE ${fuzz_dir})
target_compile_definitions(fuzz_chart_replay PRIVATE FUZZ_CORPUS="${fuzz_dir}/corpus/chart" FUZZ_SUITE=ChartCorpusReplay FUZZ_REPLAY_QT)

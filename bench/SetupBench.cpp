// Reading and writing a setup file: opening a setup must leave nearly all
// of its 30 ms to drawing both panes, so reading is to stay well under 1 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "SetupLessons.h"
#include "SetupReader.h"
#include "SetupWriter.h"

namespace {

// The largest lesson, and the same setup as this program writes it (every
// key present).
const std::string& LessonFile() {
  static const std::string Text(LessonText(2));
  return Text;
}

const std::string& WrittenFile() {
  static const std::string Text = WriteSetup(LessonSetup(2), "1.1");
  return Text;
}

void BM_ReadLesson(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(ReadSetup(LessonFile()));
}
BENCHMARK(BM_ReadLesson)->Unit(benchmark::kMicrosecond);

void BM_ReadWrittenSetup(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(ReadSetup(WrittenFile()));
}
BENCHMARK(BM_ReadWrittenSetup)->Unit(benchmark::kMicrosecond);

void BM_WriteSetup(benchmark::State& State) {
  const TSetup Setup = LessonSetup(2);
  for (auto _ : State) benchmark::DoNotOptimize(WriteSetup(Setup, "1.1"));
}
BENCHMARK(BM_WriteSetup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

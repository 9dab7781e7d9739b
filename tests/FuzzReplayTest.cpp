// Replays a fuzz target's seed corpus in the ordinary build, so that the
// suite runs every seed through the target's checks (a failed check aborts
// the program with its reason). The target and its corpus directory are
// chosen by the build: FUZZ_CORPUS names the directory, FUZZ_SUITE the tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

std::vector<std::filesystem::path> Seeds() {
  std::vector<std::filesystem::path> Files;
  for (const auto& Entry : std::filesystem::directory_iterator(FUZZ_CORPUS))
    if (Entry.is_regular_file()) Files.push_back(Entry.path());
  std::sort(Files.begin(), Files.end());
  return Files;
}

void Replay(const std::vector<std::uint8_t>& Bytes) { EXPECT_EQ(LLVMFuzzerTestOneInput(Bytes.data(), Bytes.size()), 0); }

TEST(FUZZ_SUITE, EverySeedPassesTheTargetsChecks) {
  const std::vector<std::filesystem::path> Files = Seeds();
  ASSERT_FALSE(Files.empty()) << "no seeds in " << FUZZ_CORPUS;
  for (const std::filesystem::path& File : Files) {
    std::fprintf(stderr, "replaying %s\n", File.filename().c_str());  // names the seed if it aborts
    std::ifstream In(File, std::ios::binary);
    Replay(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(In), {}));
  }
}

TEST(FUZZ_SUITE, EmptyAndOneByteInputs) {
  Replay({});
  for (int Byte = 0; Byte < 256; ++Byte) Replay({static_cast<std::uint8_t>(Byte)});
}

}  // namespace

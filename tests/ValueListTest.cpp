// A chart's value list against a vector filled alongside: appends one by
// one and in blocks across its growth, clearing that keeps the storage, and
// copies that hold the values in storage of their own.

#include "ValueList.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {
std::vector<double> Values(const TValueList& List) { return {List.begin(), List.end()}; }

std::vector<double> Ramp(std::size_t Count, double First) {
  std::vector<double> Ramp(Count);
  std::iota(Ramp.begin(), Ramp.end(), First);
  return Ramp;
}
}  // namespace

TEST(ValueList, AppendsInOrderAcrossItsGrowth) {
  // Each step appends Count values, one by one or as a block.
  struct TStep {
    std::size_t Count;
    bool Block;
  };
  const TStep Steps[] = {{1, false}, {20, false}, {0, true}, {3, true}, {100, true}, {1, true}, {500, false}, {4096, true}};
  TValueList List;
  std::vector<double> Expected;
  EXPECT_TRUE(List.empty());
  for (const TStep& Step : Steps) {
    const std::vector<double> More = Ramp(Step.Count, static_cast<double>(Expected.size()) + 0.5);
    if (Step.Block) List.append(More.data(), More.size());
    else
      for (const double Value : More) List.push_back(Value);
    Expected.insert(Expected.end(), More.begin(), More.end());
    ASSERT_EQ(Values(List), Expected) << Step.Count << (Step.Block ? " as a block" : " one by one");
    ASSERT_EQ(List.size(), Expected.size());
    ASSERT_GE(List.capacity(), List.size());
    ASSERT_EQ(List[List.size() - 1], Expected.back());
  }
}

TEST(ValueList, ClearingKeepsTheStorageForARefill) {
  TValueList List;
  const std::vector<double> First = Ramp(1536, 0), Second = Ramp(1536, -7);
  List.append(First.data(), First.size());
  const double* Storage = List.data();
  const std::size_t Capacity = List.capacity();
  List.clear();
  EXPECT_TRUE(List.empty());
  for (const double Value : Second) List.push_back(Value);
  EXPECT_EQ(List.data(), Storage);
  EXPECT_EQ(List.capacity(), Capacity);
  EXPECT_EQ(Values(List), Second);
}

TEST(ValueList, CopiesHoldTheValuesInStorageOfTheirOwn) {
  const std::vector<double> Long = Ramp(300, 1), Short = Ramp(5, 1000);
  TValueList Source;
  Source.append(Long.data(), Long.size());
  TValueList Copy(Source);
  TValueList Assigned;
  Assigned = Source;
  TValueList Roomy;
  const std::vector<double> Room = Ramp(4000, 0);
  Roomy.append(Room.data(), Room.size());
  const double* RoomyStorage = Roomy.data();
  Roomy = Source;  // a list with room enough keeps its storage
  for (const TValueList* List : {&Copy, &Assigned, &Roomy}) {
    EXPECT_EQ(Values(*List), Long);
    EXPECT_NE(List->data(), Source.data());
  }
  EXPECT_EQ(Roomy.data(), RoomyStorage);
  Source.clear();
  Source.append(Short.data(), Short.size());
  EXPECT_EQ(Values(Copy), Long);  // the source's changes are its own
  const TValueList& Same = Copy;
  Copy = Same;
  EXPECT_EQ(Values(Copy), Long);
  const TValueList Empty;
  TValueList EmptyCopy(Empty);
  EXPECT_TRUE(EmptyCopy.empty());
  EmptyCopy.push_back(2);
  EXPECT_EQ(Values(EmptyCopy), std::vector<double>{2});
}

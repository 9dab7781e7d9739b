/*
 * Tests the store of reference traces and the legend texts that name them. The helpers build short
 * series and keep them under a key of view and scale; the tests then ask what is shown for a key
 * and check order, colours and the limit of three, which counts across all keys together.
 */
#include "ReferenceTraces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first two keys differ only in the decibel flag, so scale can be tested apart from view.
const TTraceKey AmplitudeLinear{"amplitude", false};
const TTraceKey AmplitudeDecibel{"amplitude", true};
const TTraceKey Time{"time", false};

// Y rises with the index: Series(1) gives (0,1), (1,2), (2,3), (3,4).
std::vector<TTracePoint> Series(double Y, int Count = 4) {
  std::vector<TTracePoint> Points;
  for (int i = 0; i < Count; ++i) Points.push_back({double(i), Y + i});
  return Points;
}

// The series is destroyed on return, so tests that read X and Y later depend on the store holding
// its own copy.
void Keep(TReferenceStore& Store, const TTraceKey& Key, const std::string& Legend, double Y) {
  const std::vector<TTracePoint> Points = Series(Y);
  Store.Keep(Key, Legend, Points.data(), Points.size());
}

// Keeps the store's order, so comparing the result also checks that older traces come first.
std::vector<std::string> ShownLegends(const TReferenceStore& Store, const TTraceKey& Key) {
  std::vector<std::string> Legends;
  const TReferenceStore::TShown Shown = Store.ShownFor(Key);
  for (int i = 0; i < Shown.Count; ++i) Legends.push_back(Shown.Traces[i]->Legend);
  return Legends;
}

TEST(ReferenceStore, AReferenceShowsOnlyWithTheViewAndScaleItWasKeptFrom) {
  TReferenceStore Store;
  Keep(Store, AmplitudeLinear, "Hanning, zero padding 1024", 1);
  const TReferenceStore::TShown Shown = Store.ShownFor(AmplitudeLinear);
  ASSERT_EQ(Shown.Count, 1);
  EXPECT_EQ(Shown.Traces[0]->Key, AmplitudeLinear);
  EXPECT_EQ(Shown.Traces[0]->Colour, 0);
  ASSERT_EQ(Shown.Traces[0]->Y.size(), 4u);
  EXPECT_EQ(Shown.Traces[0]->X[3], 3.0);
  EXPECT_EQ(Shown.Traces[0]->Y[3], 4.0);
  EXPECT_EQ(Store.ShownFor(AmplitudeDecibel).Count, 0) << "another scale";
  EXPECT_EQ(Store.ShownFor(Time).Count, 0) << "another view";
  EXPECT_EQ(Store.ShownFor({"rms", false}).Count, 0);
  EXPECT_EQ(Store.ShownFor(AmplitudeLinear).Count, 1) << "back on its view, it shows again";
}

// Colours run 0, 1, 2 in order of keeping. The fourth takes the place and colour 0 of "first"; the
// fifth takes colour 1 from "second", although that belongs to the time view: age decides, not the
// key.
TEST(ReferenceStore, AFourthReplacesTheOldestAndTakesItsColour) {
  TReferenceStore Store;
  Keep(Store, AmplitudeLinear, "first", 1);
  Keep(Store, Time, "second", 2);
  Keep(Store, AmplitudeLinear, "third", 3);
  EXPECT_EQ(ShownLegends(Store, AmplitudeLinear), (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(Store.ShownFor(AmplitudeLinear).Traces[1]->Colour, 2);
  Keep(Store, AmplitudeLinear, "fourth", 4);
  EXPECT_EQ(Store.Count(), 3);
  EXPECT_EQ(ShownLegends(Store, AmplitudeLinear), (std::vector<std::string>{"third", "fourth"}));
  EXPECT_EQ(Store.ShownFor(AmplitudeLinear).Traces[1]->Colour, 0) << "the colour of the one it replaced";
  Keep(Store, AmplitudeLinear, "fifth", 5);
  EXPECT_EQ(ShownLegends(Store, AmplitudeLinear), (std::vector<std::string>{"third", "fourth", "fifth"}));
  EXPECT_EQ(Store.ShownFor(Time).Count, 0);
  EXPECT_EQ(Store.ShownFor(AmplitudeLinear).Traces[2]->Colour, 1);
}

// Without the restart the third trace kept here would have colour 2 instead of 0.
TEST(ReferenceStore, ClearRemovesAllAndColoursStartAgain) {
  TReferenceStore Store;
  Keep(Store, AmplitudeLinear, "a", 1);
  Keep(Store, Time, "b", 2);
  Store.Clear();
  EXPECT_EQ(Store.Count(), 0);
  EXPECT_EQ(Store.ShownFor(AmplitudeLinear).Count, 0);
  EXPECT_EQ(Store.ShownFor(Time).Count, 0);
  Keep(Store, Time, "c", 3);
  EXPECT_EQ(Store.ShownFor(Time).Traces[0]->Colour, 0);
}

TEST(ReferenceStore, AnEmptySeriesIsNotKept) {
  TReferenceStore Store;
  Store.Keep(AmplitudeLinear, "empty", nullptr, 0);
  EXPECT_EQ(Store.Count(), 0);
}

// The live legend is the reference text behind "now: "; the kept samples ending appears only when
// KeptOnly is set.
TEST(TraceLegend, NamesWindowZeroPaddingAndKeptSamples) {
  const struct {
    const char* Window;
    int Kept;
    bool KeptOnly;
    const char* Reference;
    const char* Live;
  } Cases[] = {
      {"Hanning", 1024, false, "Hanning, zero padding 1024", "now: Hanning, zero padding 1024"},
      {"Rectangular", 128, true, "Rectangular, zero padding 128, kept samples",
       "now: Rectangular, zero padding 128, kept samples"},
      {"Exponent down", 2, false, "Exponent down, zero padding 2", "now: Exponent down, zero padding 2"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(TraceLegend(C.Window, C.Kept, C.KeptOnly), C.Reference);
    EXPECT_EQ(LiveLegend(C.Window, C.Kept, C.KeptOnly), C.Live);
  }
}

}  // namespace

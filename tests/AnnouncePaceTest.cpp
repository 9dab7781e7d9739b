// The pace of a chart's screen-reader descriptions while "Run" animates it:
// one a second at most, counted from the last one told, with whatever is
// held back owed until the next one is told.

#include "AnnouncePace.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
constexpr std::int64_t Interval = TAnnouncePace::IntervalMs;
constexpr std::int64_t Start = 86'400'000;  // a steady clock's reading need not start at 0

TEST(AnnouncePace, TheIntervalFromTheLastToldIsTheBoundary) {
  struct TCase {
    std::int64_t After;
    bool Running;
    bool MayTell;
  };
  for (const TCase C : {TCase{Interval - 1, true, false}, {Interval, true, true}, {Interval + 1, true, true},
                        {0, true, false}, {0, false, true}, {Interval - 1, false, true}}) {
    TAnnouncePace Pace;
    Pace.Told(Start);
    EXPECT_EQ(Pace.MayTell(Start + C.After, C.Running), C.MayTell) << C.After << (C.Running ? " running" : "");
    EXPECT_EQ(Pace.Owed(), !C.MayTell) << C.After << (C.Running ? " running" : "");
  }
}

TEST(AnnouncePace, TheFirstDescriptionIsToldAtOnceEvenWhileRunning) {
  for (const std::int64_t Now : {std::int64_t{0}, Start}) {
    TAnnouncePace Pace;
    EXPECT_TRUE(Pace.MayTell(Now, true)) << Now;
    EXPECT_FALSE(Pace.Owed()) << Now;
  }
}

// Held-back attempts do not move the interval, and the debt lasts until a
// description is told, which the animation's stop allows at once.
TEST(AnnouncePace, AHeldBackDescriptionStaysOwedUntilOneIsTold) {
  TAnnouncePace Pace;
  Pace.Told(Start);
  EXPECT_FALSE(Pace.MayTell(Start + 50, true));
  EXPECT_FALSE(Pace.MayTell(Start + Interval - 1, true));
  EXPECT_TRUE(Pace.Owed());
  EXPECT_TRUE(Pace.MayTell(Start + Interval, true));
  EXPECT_TRUE(Pace.Owed());  // allowed, not yet told
  Pace.Told(Start + Interval);
  EXPECT_FALSE(Pace.Owed());

  EXPECT_FALSE(Pace.MayTell(Start + Interval + 50, true));
  EXPECT_TRUE(Pace.MayTell(Start + Interval + 60, false));  // Run released
  EXPECT_TRUE(Pace.Owed());
  Pace.Told(Start + Interval + 60);
  EXPECT_FALSE(Pace.Owed());
  EXPECT_FALSE(Pace.MayTell(Start + 2 * Interval + 59, true));  // counted from the new one
  EXPECT_TRUE(Pace.MayTell(Start + 2 * Interval + 60, true));
}
}  // namespace

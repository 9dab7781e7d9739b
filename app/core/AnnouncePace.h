#pragma once
// How often a chart's description may change while "Run" animates it: at
// most once a second, so that a screen reader can finish one before the
// next, where the highest line may move on every 50 ms tick. A description
// held back is owed, and told once the animation stops. Plain C++; times
// are milliseconds of any steady clock.

#include <cstdint>

class TAnnouncePace {
public:
  static constexpr std::int64_t IntervalMs = 1000;

  // Whether a new description may be told at Now; if not, it is owed.
  bool MayTell(std::int64_t Now, bool Running);
  // A new description was told at Now.
  void Told(std::int64_t Now);
  // A description was held back since the last one told.
  bool Owed() const { return FOwed; }

private:
  bool FToldBefore = false;
  std::int64_t FTold = 0;
  bool FOwed = false;
};

/*
 * Counts from the last Told: after Told(5000) a running animation waits at 5999 and passes at
 * 6000.
 */
#include "AnnouncePace.h"

bool TAnnouncePace::MayTell(std::int64_t Now, bool Running) {
  if (!Running || !FToldBefore || Now - FTold >= IntervalMs) return true;
  FOwed = true;
  return false;
}

void TAnnouncePace::Told(std::int64_t Now) {
  FToldBefore = true;
  FTold = Now;
  FOwed = false;
}

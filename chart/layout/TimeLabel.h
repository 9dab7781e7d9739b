#pragma once
// Time-of-day tick labels in the user's long time format, without the time
// zone: a chart value counts days, and its zone would only mislead. Plain
// C++: the format and the digits come with the locale's values.

#include "ChartLocale.h"

#include <cstdint>
#include <string>

// The time of day MsecsOfDay (0 .. 86,399,999) in Locale's long time format.
std::string TimeOfDayText(std::int32_t MsecsOfDay, const TChartLocale& Locale);

// The time of day of Days (whole part days, fraction the time), rounded to
// the millisecond, in Locale's long time format.
std::string TimeOfDayLabel(long double Days, const TChartLocale& Locale);

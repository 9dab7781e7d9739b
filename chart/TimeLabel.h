#pragma once
// Time-of-day tick labels in the user's long time format, without the time
// zone: a chart value counts days, and its zone would only mislead.

#include <QLocale>
#include <QString>

// Format with its time-zone field ("t") removed, together with the brackets
// around it and the blanks and commas that only separated it from the rest,
// at either end. Quoted literal text stays as it is.
QString TimeFormatWithoutZone(const QString& Format);

// The time of day of Days (whole part days, fraction the time), rounded to
// the millisecond, in Locale's long time format without a time zone.
QString TimeOfDayLabel(long double Days, const QLocale& Locale = QLocale::system());

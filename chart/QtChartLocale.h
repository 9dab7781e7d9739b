#pragma once
// The chart's locale values (ChartLocale.h) filled from a QLocale, and the
// numeric tick label in the user's decimal separator, in Qt's terms.

#include "ChartLocale.h"

#include <QLocale>
#include <QString>
#include <string>

// Format with its time-zone field ("t") removed, together with the brackets
// around it and the blanks and commas that only separated it from the rest,
// at either end. Quoted literal text stays as it is.
QString TimeFormatWithoutZone(const QString& Format);

// Locale's decimal separator, its long time format without a time zone,
// its digits and its day-half texts; or those with TimeFormat instead.
TChartLocale ChartLocaleOf(const QLocale& Locale);
TChartLocale ChartLocaleOf(const QLocale& Locale, const QString& TimeFormat);
// The system's, as the process found it first.
const TChartLocale& SystemChartLocale();

// The user's decimal separator, as UTF-8.
std::string LocaleDecimalSeparator();
// The text of a numeric tick label in the user's decimal separator.
QString LocaleTickLabel(int Precision, long double Value);

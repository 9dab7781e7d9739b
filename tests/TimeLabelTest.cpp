// Time-of-day labels: the locale's long time format without its time zone,
// for the formats the locales write and for every locale Qt knows, taken
// from QLocale as the widget takes them and written without Qt.

#include "QtChartLocale.h"
#include "TimeLabel.h"

#include <QCoreApplication>
#include <QTime>
#include <gtest/gtest.h>

namespace {
// The chart's label of Days with Locale's values.
QString TimeOfDayLabel(long double Days, const QLocale& Locale) {
  return QString::fromStdString(TimeOfDayLabel(Days, ChartLocaleOf(Locale)));
}

TEST(TimeLabel, ZoneGoesWithItsBracketsCommasAndBlanks) {
  const std::pair<const char*, const char*> Cases[] = {
      {"HH:mm:ss t", "HH:mm:ss"},
      {"h:mm:ss AP, t", "h:mm:ss AP"},  // sq_AL
      {"HH:mm:ss (t)", "HH:mm:ss"},
      {"APh:mm:ss [t]", "APh:mm:ss"},
      {"t ah:mm:ss", "ah:mm:ss"},  // zh_CN: the zone first
      {"t HH:mm:ss", "HH:mm:ss"},
      {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
      {"H:mm:ss 'ч'. t", "H:mm:ss 'ч'."},
      {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
      {"HH 'at' mm t", "HH 'at' mm"},   // a quoted t is text
      {"HH 'it''s' mm", "HH 'it''s' mm"},  // so is a quoted quote
      {"HH:mm:ss", "HH:mm:ss"},
      {"HH, t, mm", "HH, mm"},  // in the middle one separator run stays
  };
  for (const auto& [Format, Expected] : Cases)
    EXPECT_EQ(TimeFormatWithoutZone(QString::fromUtf8(Format)), QString::fromUtf8(Expected)) << Format;
}

// Every locale: no zone text, no empty brackets, nothing hanging at the ends.
TEST(TimeLabel, EveryLocaleShowsATimeWithoutZone) {
  const QList<QLocale> All = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GE(All.size(), 600);
  for (const QLocale& Locale : All) {
    const QString Zone = Locale.toString(QTime(18, 0), QStringLiteral("t"));
    const QString Morning = TimeOfDayLabel(0.25L, Locale);
    const QString Evening = TimeOfDayLabel(0.75L, Locale);
    EXPECT_NE(Morning, Evening) << Locale.name().toStdString();
    for (const QString& Label : {Morning, Evening}) {
      const std::string Where = Locale.name().toStdString() + ": " + Label.toStdString();
      ASSERT_FALSE(Label.isEmpty()) << Where;
      EXPECT_TRUE(Zone.isEmpty() || !Label.contains(Zone)) << Where;
      EXPECT_FALSE(Label.contains(QLatin1String("()")) || Label.contains(QLatin1String("[]"))) << Where;
      EXPECT_FALSE(Label.contains(QLatin1String(",,")) || Label.contains(QLatin1String(", ,"))) << Where;
      for (const QChar End : {Label.front(), Label.back()})
        EXPECT_FALSE(End == QLatin1Char(',') || End.isSpace() || End == QLatin1Char('(') || End == QLatin1Char(')'))
            << Where;
    }
  }
}

// Every locale, at times that show each field: the same text as Qt's own
// formatting of the time in that format, digits and day-half texts included.
TEST(TimeLabel, EveryLocaleWritesAsQtDoes) {
  const QList<QLocale> All = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  const QTime Times[] = {QTime(0, 0), QTime(0, 5, 7), QTime(9, 30, 0, 250), QTime(12, 0), QTime(13, 4, 5, 6),
                         QTime(23, 59, 59, 999)};
  for (const QLocale& Locale : All) {
    const TChartLocale Values = ChartLocaleOf(Locale);
    const QString Format = TimeFormatWithoutZone(Locale.timeFormat(QLocale::LongFormat));
    for (const QTime& Time : Times)
      EXPECT_EQ(TimeOfDayText(Time.msecsSinceStartOfDay(), Values), Locale.toString(Time, Format).toStdString())
          << Locale.name().toStdString() << ", " << Format.toStdString();
  }
}

// Formats with every field the letters name, against Qt's formatting.
TEST(TimeLabel, FieldsAsQtWritesThem) {
  const char* const Formats[] = {"h:mm:ss AP", "hh:m:s ap", "H.mm.ss.zzz", "HH:mm:ss.z", "a h 'o''clock' mm",
                                 "Ap h:mm", "aP hhh:mmm", "'unclosed", "'' HH ''", "HH 'h' mm 'min' ss 's'",
                                 "dd.MM.yyyy HH:mm"};
  const QTime Times[] = {QTime(0, 0), QTime(9, 5, 7, 40), QTime(12, 30), QTime(18, 0, 0, 300), QTime(23, 59, 59, 999)};
  for (const QLocale& Locale : {QLocale::c(), QLocale(QLocale::Greek), QLocale(QLocale::Arabic, QLocale::Egypt)})
    for (const char* Format : Formats) {
      const TChartLocale Values = ChartLocaleOf(Locale, QString::fromUtf8(Format));
      for (const QTime& Time : Times)
        EXPECT_EQ(TimeOfDayText(Time.msecsSinceStartOfDay(), Values),
                  Locale.toString(Time, QString::fromUtf8(Format)).toStdString())
            << Locale.name().toStdString() << ", " << Format;
    }
}

TEST(TimeLabel, WholeDaysAreMidnightAndMillisecondsRound) {
  const QLocale C = QLocale::c();
  EXPECT_EQ(TimeOfDayLabel(0, C), QStringLiteral("00:00:00"));
  EXPECT_EQ(TimeOfDayLabel(3, C), QStringLiteral("00:00:00"));
  EXPECT_EQ(TimeOfDayLabel(0.75L, C), QStringLiteral("18:00:00"));
  EXPECT_EQ(TimeOfDayLabel(1 - 1e-12L, C), QStringLiteral("00:00:00"));  // rounds to a full day
  EXPECT_EQ(TimeOfDayLabel(-0.25L, C), QStringLiteral("06:00:00"));
}
}  // namespace

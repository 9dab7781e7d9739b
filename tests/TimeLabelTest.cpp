// Time-of-day labels: the locale's long time format without its time zone,
// for the formats the locales write and for every locale Qt knows.

#include "TimeLabel.h"

#include <QCoreApplication>
#include <QTime>
#include <gtest/gtest.h>

namespace {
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

TEST(TimeLabel, WholeDaysAreMidnightAndMillisecondsRound) {
  const QLocale C = QLocale::c();
  EXPECT_EQ(TimeOfDayLabel(0, C), QStringLiteral("00:00:00"));
  EXPECT_EQ(TimeOfDayLabel(3, C), QStringLiteral("00:00:00"));
  EXPECT_EQ(TimeOfDayLabel(0.75L, C), QStringLiteral("18:00:00"));
  EXPECT_EQ(TimeOfDayLabel(1 - 1e-12L, C), QStringLiteral("00:00:00"));  // rounds to a full day
  EXPECT_EQ(TimeOfDayLabel(-0.25L, C), QStringLiteral("06:00:00"));
}
}  // namespace

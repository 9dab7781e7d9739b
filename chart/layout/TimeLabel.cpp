/*
 * Writes the time of day of a chart value counted in days, in the locale's long format.
 * TimeOfDayLabel reduces the value to whole milliseconds of its day; TimeOfDayText splits those
 * into fields and walks the locale's pieces in order. Numbers are built from the locale's digit
 * strings, so a digit may take several bytes.
 */
#include "TimeLabel.h"

#include <cmath>

namespace {
constexpr long double MsecsPerDay = 86400000.0L;

// Value in the locale's digits, zero-padded to Width.
void AppendNumber(std::string& Out, std::int32_t Value, std::int32_t Width, const TChartLocale& Locale) {
  // Filled lowest digit first and written back from the end. The do loop gives 0 its one digit;
  // with Width 2, 7 becomes 07.
  char Decimal[12];
  std::int32_t Count = 0;
  do {
    Decimal[Count++] = static_cast<char>(Value % 10);
    Value /= 10;
  } while (Value > 0);
  for (std::int32_t Pad = Count; Pad < Width; ++Pad) Out += Locale.Digits[0];
  while (Count > 0) Out += Locale.Digits[static_cast<std::size_t>(Decimal[--Count])];
}

// The milliseconds as the decimals of the seconds: three digits, or for a
// single letter without their trailing zeros (at most two dropped).
void AppendMilliseconds(std::string& Out, std::int32_t Msec, std::int32_t Width, const TChartLocale& Locale) {
  const std::size_t Start = Out.size();
  AppendNumber(Out, Msec, 3, Locale);
  if (Width != 1) return;
  const std::string& Zero = Locale.Digits[0];
  // Cuts whole digits, by the zero's length in bytes. 120 becomes 12 and 500 becomes 5; the limit
  // of two leaves 000 one digit.
  for (int Drop = 0; Drop < 2 && Out.size() >= Start + Zero.size() &&
                     Out.compare(Out.size() - Zero.size(), Zero.size(), Zero) == 0;
       ++Drop)
    Out.resize(Out.size() - Zero.size());
}
}  // namespace

std::string TimeOfDayText(std::int32_t MsecsOfDay, const TChartLocale& Locale) {
  const std::int32_t Hour = MsecsOfDay / 3600000, Minute = MsecsOfDay / 60000 % 60;
  const std::int32_t Second = MsecsOfDay / 1000 % 60, Msec = MsecsOfDay % 1000;
  const std::int32_t Hour12 = Hour % 12 == 0 ? 12 : Hour % 12;
  std::string Out;
  for (const TTimePiece& Piece : Locale.LongTime) {
    switch (Piece.Kind) {
      case TTimePiece::Text: Out += Piece.Literal; break;
      case TTimePiece::Hour: AppendNumber(Out, Locale.TwelveHour ? Hour12 : Hour, Piece.Width, Locale); break;
      case TTimePiece::Hour24: AppendNumber(Out, Hour, Piece.Width, Locale); break;
      case TTimePiece::Minute: AppendNumber(Out, Minute, Piece.Width, Locale); break;
      case TTimePiece::Second: AppendNumber(Out, Second, Piece.Width, Locale); break;
      case TTimePiece::Millisecond: AppendMilliseconds(Out, Msec, Piece.Width, Locale); break;
      case TTimePiece::DayHalf: Out += Hour < 12 ? Piece.Am : Piece.Pm; break;
    }
  }
  return Out;
}

// The fraction of a day, rounded to the millisecond; a full day is midnight.
std::string TimeOfDayLabel(long double Days, const TChartLocale& Locale) {
  // The sign is dropped, so -1.25 days reads as 06:00, a quarter of a day.
  const long double Fraction = std::fabs(Days - std::trunc(Days));
  // Rounding just below midnight can reach 86400000, which the remainder turns into 0 instead of
  // hour 24.
  const auto Msecs = static_cast<std::int32_t>(std::llround(Fraction * MsecsPerDay) % static_cast<long long>(MsecsPerDay));
  return TimeOfDayText(Msecs, Locale);
}

#pragma once
// The user's locale as the chart's texts need it, as plain values: the
// decimal separator of numeric labels, and the long time format of the
// time-of-day labels in its pieces, with the locale's digits and day-half
// texts. The widget fills one from the system's locale (QtChartLocale.h);
// a default one writes as the C locale does. All texts are UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One piece of a time format: literal text, or a field of the time of day.
struct TTimePiece {
  enum TKind : std::uint8_t { Text, Hour, Hour24, Minute, Second, Millisecond, DayHalf };
  // How a day-half field writes the locale's text: upper case ("AP", "A"),
  // lower case ("ap", "a") or as the locale has it ("Ap", "aP").
  enum TCase : std::uint8_t { AsIs, Upper, Lower };
  TKind Kind = Text;
  // Digits of a number field: 1 (as many as needed) or 2 (zero-padded); of
  // the milliseconds 3, or 1 for as many as needed without trailing zeros.
  std::int32_t Width = 1;
  TCase Case = AsIs;
  std::string Literal;  // a text piece's text
  std::string Am, Pm;   // a day-half field's texts, in its case
};

struct TChartLocale {
  std::string DecimalSeparator = ".";
  // The long time format without its time zone; "HH:mm:ss" by default.
  std::vector<TTimePiece> LongTime;
  // Whether the format has a day-half field: its hours then run 1..12.
  bool TwelveHour = false;
  std::array<std::string, 10> Digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

  TChartLocale();
};

// The C locale's values, those of a default TChartLocale.
const TChartLocale& DefaultChartLocale();

// The pieces of Format in Qt's date-time format letters (h, hh, H, HH, m,
// mm, s, ss, z, zzz, AP, ap, A, a, quoted text): any other character is
// text. A time-zone field writes nothing. Day-half pieces are left without
// texts, for the caller to fill in their case.
std::vector<TTimePiece> TimeFormatPieces(std::string_view Format);
// Whether Format has a day-half field outside quoted text.
bool HasDayHalf(std::string_view Format);

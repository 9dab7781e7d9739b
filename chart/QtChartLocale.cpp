/*
 * Fills the chart's locale values from a QLocale and writes numeric tick labels. A long time
 * format is cut into tokens, loses its zone fields and is joined again. The resulting text is then
 * split into the chart's time pieces, and the day-half pieces among them receive the locale's
 * texts.
 */
#include "QtChartLocale.h"

#include "TickLabel.h"

#include <vector>

namespace {
constexpr QChar Quote = QLatin1Char('\'');
constexpr QChar ZoneLetter = QLatin1Char('t');

// A piece of a time format: a quoted literal, a run of one field letter, or
// any other single character.
struct TToken {
  enum TKind { Literal, Field, Other };
  TKind Kind;
  QString Text;
};

// Each character of Format ends up in exactly one token, so joining the texts gives Format back.
// "h:mm t" becomes h, :, mm, a blank and t.
std::vector<TToken> Tokens(const QString& Format) {
  std::vector<TToken> Result;
  for (qsizetype I = 0; I < Format.size();) {
    const QChar C = Format[I];
    qsizetype End = I + 1;
    TToken::TKind Kind = TToken::Other;
    if (C == Quote) {
      Kind = TToken::Literal;
      // '' inside quotes is a quote character, not the end
      while (End < Format.size()) {
        if (Format[End] == Quote && (End + 1 >= Format.size() || Format[End + 1] != Quote)) break;
        End += Format[End] == Quote ? 2 : 1;
      }
      // Takes in the closing quote; a literal that is never closed ends with the format.
      End = std::min(End + 1, Format.size());
    } else if (C.isLetter()) {
      Kind = TToken::Field;
      while (End < Format.size() && Format[End] == C) ++End;
    }
    Result.push_back({Kind, Format.mid(I, End - I)});
    I = End;
  }
  return Result;
}

// A field repeats one letter, so its first character decides for "t" and "tttt" alike; a quoted t
// is a Literal and stays.
bool IsZone(const TToken& T) { return T.Kind == TToken::Field && T.Text[0] == ZoneLetter; }

// Blanks of any width and commas (Latin, Arabic, full-width) only separate.
bool IsSeparator(const TToken& T) {
  if (T.Kind != TToken::Other) return false;
  const QChar C = T.Text[0];
  return C.isSpace() || C == QChar(0x00A0) || C == QChar(0x202F) || C == QLatin1Char(',') || C == QChar(0x060C) ||
         C == QChar(0xFF0C);
}

bool IsOpening(const TToken& T) { return T.Kind == TToken::Other && (T.Text == QLatin1String("(") || T.Text == QLatin1String("[")); }
bool Closes(const TToken& Open, const TToken& T) {
  if (T.Kind != TToken::Other) return false;
  return (Open.Text == QLatin1String("(") && T.Text == QLatin1String(")")) ||
         (Open.Text == QLatin1String("[") && T.Text == QLatin1String("]"));
}

// Removes Tokens[First..Last] and the separators on the side that faces the
// rest of the format (the following ones, or the preceding ones at the end).
void RemoveWithSeparators(std::vector<TToken>& T, std::size_t First, std::size_t Last) {
  std::size_t After = Last + 1;
  while (After < T.size() && IsSeparator(T[After])) ++After;
  // Only the following separators go here, so the blank before the zone still parts its
  // neighbours: "h:mm t a" becomes "h:mm a", and "t h:mm" becomes "h:mm".
  if (After < T.size()) {
    T.erase(T.begin() + static_cast<std::ptrdiff_t>(First), T.begin() + static_cast<std::ptrdiff_t>(After));
    return;
  }
  // Nothing but separators follows, so the preceding ones go too, or "h:mm t" would keep a
  // trailing blank.
  std::size_t Before = First;
  while (Before > 0 && IsSeparator(T[Before - 1])) --Before;
  T.erase(T.begin() + static_cast<std::ptrdiff_t>(Before), T.end());
}

// The zone field, widened to the brackets that enclose nothing else.
void RemoveZone(std::vector<TToken>& T, std::size_t Zone) {
  std::size_t First = Zone, Last = Zone;
  // Left and Right step over blanks only, to look at the nearest other token on both sides. In
  // "h:mm (t)" these are a matching pair and go with the zone; in "(t a)" the a stands between, so
  // the brackets stay.
  std::size_t Left = First, Right = Last + 1;
  while (Left > 0 && T[Left - 1].Kind == TToken::Other && T[Left - 1].Text[0].isSpace()) --Left;
  while (Right < T.size() && T[Right].Kind == TToken::Other && T[Right].Text[0].isSpace()) ++Right;
  if (Left > 0 && Right < T.size() && IsOpening(T[Left - 1]) && Closes(T[Left - 1], T[Right])) {
    First = Left - 1;
    Last = Right;
  }
  RemoveWithSeparators(T, First, Last);
}
}  // namespace

QString TimeFormatWithoutZone(const QString& Format) {
  std::vector<TToken> T = Tokens(Format);
  for (std::size_t I = 0; I < T.size();) {
    if (!IsZone(T[I])) {
      ++I;
      continue;
    }
    RemoveZone(T, I);
    // The removal shifts the indices and can reach back before I, so the scan starts over. It ends
    // because each removal takes at least the zone token.
    I = 0;
  }
  QString Result;
  for (const TToken& Token : T) Result += Token.Text;
  return Result;
}

namespace {
// Day-half texts in the case the piece asks for.
void FillDayHalf(TTimePiece& Piece, const QLocale& Locale) {
  // A piece that asks for neither case keeps the locale's own spelling.
  const auto Cased = [&Piece](const QString& Text) {
    if (Piece.Case == TTimePiece::Upper) return Text.toUpper().toStdString();
    if (Piece.Case == TTimePiece::Lower) return Text.toLower().toStdString();
    return Text.toStdString();
  };
  Piece.Am = Cased(Locale.amText());
  Piece.Pm = Cased(Locale.pmText());
}
}  // namespace

TChartLocale ChartLocaleOf(const QLocale& Locale) {
  return ChartLocaleOf(Locale, TimeFormatWithoutZone(Locale.timeFormat(QLocale::LongFormat)));
}

// TimeFormat is used as given: the zone is stripped only by the overload above, so a caller who
// wants it gone passes the format through TimeFormatWithoutZone first.
TChartLocale ChartLocaleOf(const QLocale& Locale, const QString& TimeFormat) {
  TChartLocale Values;
  Values.DecimalSeparator = Locale.decimalPoint().toStdString();
  const std::string Format = TimeFormat.toStdString();
  Values.LongTime = TimeFormatPieces(Format);
  Values.TwelveHour = HasDayHalf(Format);
  for (TTimePiece& Piece : Values.LongTime)
    if (Piece.Kind == TTimePiece::DayHalf) FillDayHalf(Piece, Locale);
  // Digits are kept as strings because a locale's digit can take several bytes in UTF-8, as the
  // Arabic-Indic ones do.
  for (int Digit = 0; Digit < 10; ++Digit)
    Values.Digits[static_cast<std::size_t>(Digit)] = Locale.toString(Digit).toStdString();
  return Values;
}

const TChartLocale& SystemChartLocale() {
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid and a later change of locale does not show in it.
  static const TChartLocale System = ChartLocaleOf(QLocale::system());
  return System;
}

// Asks the system locale at every call, unlike the kept values above.
std::string LocaleDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

QString LocaleTickLabel(int Precision, long double Value) {
  return QString::fromStdString(FormatTickLabel(Precision, Value, LocaleDecimalSeparator()));
}

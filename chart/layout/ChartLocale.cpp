/*
 * Splits a time format into fields and literal text in one pass from left to right. The quote
 * reader moves the shared index itself, while the other branches report how many characters they
 * used. Neighbouring literals are merged into one piece. The default locale gets its long time
 * format from the same parser.
 */
#include "ChartLocale.h"

#include <algorithm>

namespace {
constexpr char Quote = '\'';

std::size_t RepeatCount(std::string_view Format, std::size_t I) {
  std::size_t End = I + 1;
  while (End < Format.size() && Format[End] == Format[I]) ++End;
  return End - I;
}

// Quoted text from the quote at I on: "''" stands for a quote, inside and
// outside quotes; an unclosed quote runs to the end.
std::string QuotedText(std::string_view Format, std::size_t& I) {
  // The index ends up past whatever was consumed, so callers continue from it without adding
  // anything.
  ++I;
  if (I == Format.size()) return {};
  if (Format[I] == Quote) {
    ++I;
    return "'";
  }
  std::string Text;
  while (I < Format.size()) {
    if (Format[I] != Quote) {
      Text += Format[I++];
    } else if (I + 1 < Format.size() && Format[I + 1] == Quote) {
      // A doubled quote stays inside the text: 'o''clock' yields o'clock.
      Text += Quote;
      I += 2;
    } else {
      break;
    }
  }
  // Steps over the closing quote; after an unclosed one the index is already at the end.
  if (I < Format.size()) ++I;
  return Text;
}

void AddText(std::vector<TTimePiece>& Pieces, std::string_view Text) {
  if (Text.empty()) return;
  // A new piece starts only after a field or at the beginning, so quoted and plain text side by
  // side share one piece.
  if (Pieces.empty() || Pieces.back().Kind != TTimePiece::Text) Pieces.push_back({});
  Pieces.back().Literal += Text;
}

TTimePiece NumberPiece(TTimePiece::TKind Kind, std::int32_t Width) {
  TTimePiece Piece;
  Piece.Kind = Kind;
  Piece.Width = Width;
  return Piece;
}

// "A" or "a", perhaps followed by "p" or "P": the case follows the letters
// where they agree, else the locale's own text.
TTimePiece DayHalfPiece(std::string_view Format, std::size_t I, std::size_t& Used) {
  const char Letter = Format[I];
  const bool WithP = I + 1 < Format.size() && (Format[I + 1] == 'p' || Format[I + 1] == 'P');
  Used = WithP ? 2 : 1;
  TTimePiece Piece;
  Piece.Kind = TTimePiece::DayHalf;
  // Mixed letters such as "Ap" or "aP" match neither test and leave Case at AsIs.
  if (Letter == 'A' && (!WithP || Format[I + 1] == 'P')) Piece.Case = TTimePiece::Upper;
  else if (Letter == 'a' && (!WithP || Format[I + 1] == 'p')) Piece.Case = TTimePiece::Lower;
  return Piece;
}
}  // namespace

TChartLocale::TChartLocale() : LongTime(TimeFormatPieces("HH:mm:ss")) {}

const TChartLocale& DefaultChartLocale() {
  // Built on the first call and kept until the program ends, so the returned reference stays good.
  static const TChartLocale C;
  return C;
}

bool HasDayHalf(std::string_view Format) {
  for (std::size_t I = 0; I < Format.size();) {
    if (Format[I] == Quote) {
      // Called just to move the index; the text is dropped, so an "a" within quotes does not
      // count.
      QuotedText(Format, I);
      continue;
    }
    if (Format[I] == 'a' || Format[I] == 'A') return true;
    ++I;
  }
  return false;
}

// Number fields take at most two letters (three for milliseconds); the
// letters beyond start the next field.
std::vector<TTimePiece> TimeFormatPieces(std::string_view Format) {
  std::vector<TTimePiece> Pieces;
  for (std::size_t I = 0; I < Format.size();) {
    const char C = Format[I];
    if (C == Quote) {
      AddText(Pieces, QuotedText(Format, I));
      continue;
    }
    const std::size_t Repeat = RepeatCount(Format, I);
    const auto Width = static_cast<std::int32_t>(std::min<std::size_t>(Repeat, 2));
    // "hhh" becomes a field of width 2 and then one of width 1.
    std::size_t Used = static_cast<std::size_t>(Width);
    switch (C) {
      case 'h': Pieces.push_back(NumberPiece(TTimePiece::Hour, Width)); break;
      case 'H': Pieces.push_back(NumberPiece(TTimePiece::Hour24, Width)); break;
      case 'm': Pieces.push_back(NumberPiece(TTimePiece::Minute, Width)); break;
      case 's': Pieces.push_back(NumberPiece(TTimePiece::Second, Width)); break;
      case 'z':
        // "zz" gives two fields of width 1, and "zzzz" one of width 3 followed by one of width 1.
        Used = Repeat >= 3 ? 3 : 1;
        Pieces.push_back(NumberPiece(TTimePiece::Millisecond, static_cast<std::int32_t>(Used)));
        break;
      case 'A':
      case 'a': Pieces.push_back(DayHalfPiece(Format, I, Used)); break;
      case 't': Used = 1; break;
      default:
        // The bytes of a multi-byte UTF-8 character all land here and are joined again by AddText.
        Used = Repeat;
        AddText(Pieces, Format.substr(I, Repeat));
    }
    I += Used;
  }
  return Pieces;
}

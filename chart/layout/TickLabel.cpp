#include "TickLabel.h"

#include "ChartLimits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Labels never show more significant digits than this, nor fewer than the
// minimum, whatever precision the axis asks for.
constexpr int kMaxDigits = 18;
constexpr int kMinPrecision = 2;

// Values this close below 10^P (in decades) still count as P + 1 integer
// digits wide, so e.g. 999.99 keeps all its digits at precision 3.
constexpr long double kDecadeTolerance = -0.0001L;

// Below 10^kFixedMinDecade fixed decimals stop making sense.
constexpr long double kFixedMinDecade = -6.0L;

// Room for "d.<17 digits>e-4951" and the terminating spare.
constexpr int kConversionBuffer = 40;

// The absolute value as a decimal digit string: |x| = 0.Digits * 10^Exponent.
struct TDecimal {
  char Digits[kMaxDigits];
  int Count;     // significant digits in use, no trailing zeros
  int Exponent;  // E = 1 for 1 <= |x| < 10
  bool Negative;
};

int EffectivePrecision(long long Precision) {
  return static_cast<int>(std::clamp<long long>(Precision, kMinPrecision, kMaxDigits));
}

void DropTrailingZeros(TDecimal& D) {
  while (D.Count > 0 && D.Digits[D.Count - 1] == '0') --D.Count;
}

// Writes a finite, non-zero Value with 18 significant digits. to_chars rounds
// the binary value correctly and ignores the C locale, so the text is always
// "d.ddddddddddddddddde[+-]x".
TDecimal SignificantDigits(long double Value) {
  char text[kConversionBuffer];
  const auto result = std::to_chars(text, text + sizeof text - 1, std::fabs(Value),
                                    std::chars_format::scientific, kMaxDigits - 1);
  *result.ptr = '\0';
  TDecimal d{};
  d.Negative = std::signbit(Value);
  d.Digits[0] = text[0];
  std::copy(text + 2, text + 1 + kMaxDigits, d.Digits + 1);
  d.Count = kMaxDigits;
  d.Exponent = std::atoi(text + 2 + kMaxDigits) + 1;
  DropTrailingZeros(d);
  return d;
}

// Rounds to Count significant digits, a half upward in magnitude, on the
// decimal digits rather than on the binary value (0.125 -> 0.13).
void RoundDigits(TDecimal& D, long long Count) {
  if (Count >= D.Count) return;
  if (Count <= 0) {
    // Only the digit right below the first kept place can still round up.
    const bool roundsUp = Count == 0 && D.Digits[0] >= '5';
    D.Count = roundsUp ? 1 : 0;
    D.Digits[0] = '1';
    if (roundsUp) ++D.Exponent;
    return;
  }
  D.Count = static_cast<int>(Count);
  if (D.Digits[D.Count] >= '5') {
    int i = D.Count - 1;
    while (i >= 0 && D.Digits[i] == '9') D.Digits[i--] = '0';
    if (i >= 0) {
      ++D.Digits[i];
    } else {  // 9.99 -> 10.0: one digit more to the left
      D.Digits[0] = '1';
      D.Count = 1;
      ++D.Exponent;
    }
  }
  DropTrailingZeros(D);
}

void AppendDigits(std::string& Out, const TDecimal& D, int From, int To) {
  if (To > From) Out.append(D.Digits + From, static_cast<std::size_t>(To - From));
}

void AppendSign(std::string& Out, const TDecimal& D) {
  if (D.Negative && D.Count > 0) Out += '-';
}

// "E", the sign ("+" only when asked for) and the power without leading zeros.
void AppendExponent(std::string& Out, int Power, bool PlusSign) {
  Out += 'E';
  if (Power < 0) {
    Out += '-';
  } else if (PlusSign) {
    Out += '+';
  }
  char text[kConversionBuffer];
  const auto result = std::to_chars(text, text + sizeof text, std::abs(Power));
  Out.append(text, result.ptr);
}

// Plain notation of the general format: 0.00ddd, ddd00, ddd.ddd.
void AppendPlain(std::string& Out, const TDecimal& D, std::string_view Separator) {
  if (D.Exponent <= 0) {
    Out += '0';
    Out += Separator;
    Out.append(static_cast<std::size_t>(-D.Exponent), '0');
    AppendDigits(Out, D, 0, D.Count);
    return;
  }
  const int integerDigits = std::min(D.Exponent, D.Count);
  AppendDigits(Out, D, 0, integerDigits);
  Out.append(static_cast<std::size_t>(D.Exponent - integerDigits), '0');
  if (D.Count > D.Exponent) {
    Out += Separator;
    AppendDigits(Out, D, D.Exponent, D.Count);
  }
}

std::string FormatGeneral(TDecimal D, long long Precision, std::string_view Separator) {
  const int precision = EffectivePrecision(Precision);
  RoundDigits(D, precision);
  std::string out;
  AppendSign(out, D);
  if (D.Exponent >= -3 && D.Exponent <= precision) {
    AppendPlain(out, D, Separator);
    return out;
  }
  out += D.Digits[0];
  if (D.Count > 1) {
    out += Separator;
    AppendDigits(out, D, 1, D.Count);
  }
  AppendExponent(out, D.Exponent - 1, false);
  return out;
}

// Exactly Decimals digits after the separator; rounded at the last of them
// or at the precision's last significant digit, whichever comes first.
std::string FormatFixed(const TDecimal& Exact, long long Precision, int Decimals,
                        std::string_view Separator) {
  const int precision = EffectivePrecision(Precision);
  TDecimal d = Exact;
  RoundDigits(d, std::min<long long>(precision, static_cast<long long>(Exact.Exponent) + Decimals));
  if (d.Exponent > precision) return FormatGeneral(Exact, Precision, Separator);
  std::string out;
  AppendSign(out, d);
  const int integerDigits = std::clamp(d.Exponent, 0, d.Count);
  if (d.Exponent <= 0) {
    out += '0';
  } else {
    AppendDigits(out, d, 0, integerDigits);
    out.append(static_cast<std::size_t>(d.Exponent - integerDigits), '0');
  }
  out += Separator;
  const long long leadingZeros = std::clamp<long long>(-static_cast<long long>(d.Exponent), 0, Decimals);
  out.append(static_cast<std::size_t>(leadingZeros), '0');
  const long long fraction = std::min<long long>(d.Count - integerDigits, Decimals - leadingZeros);
  AppendDigits(out, d, integerDigits, integerDigits + static_cast<int>(fraction));
  out.append(static_cast<std::size_t>(Decimals - leadingZeros - fraction), '0');
  return out;
}

// d.dd...E[+-]x with exactly precision significant digits.
std::string FormatScientific(TDecimal D, long long Precision, std::string_view Separator) {
  const int precision = EffectivePrecision(Precision);
  RoundDigits(D, precision);
  std::string out;
  AppendSign(out, D);
  out += D.Digits[0];
  out += Separator;
  AppendDigits(out, D, 1, D.Count);
  out.append(static_cast<std::size_t>(precision - std::max(D.Count, 1)), '0');
  AppendExponent(out, D.Exponent - 1, true);
  return out;
}

std::string NonFiniteLabel(long double Value) {
  if (std::isnan(Value)) return "NAN";
  return Value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatTickLabel(int Precision, long double Value, std::string_view DecimalSeparator) {
  if (Value == 0) return "0";
  if (!std::isfinite(Value)) return NonFiniteLabel(Value);
  const TDecimal digits = SignificantDigits(Value);
  const long double m = std::log10(std::fabs(Value));
  // 64-bit arithmetic on the precision: P + 2 and P - 1 must not overflow.
  const long long p = Precision;
  const long double widthOverPrecision = m - static_cast<long double>(p);
  if (widthOverPrecision >= kDecadeTolerance && widthOverPrecision < 2) {
    return FormatGeneral(digits, p + 2, DecimalSeparator);
  }
  if (kFixedMinDecade < m && m < kDecadeTolerance) {
    const long long decade = static_cast<long long>(m);  // toward zero: -2.7 -> -2
    if (p + decade > 0) {
      const int decimals = static_cast<int>(std::min<long long>(p, MaxFixedDecimals));
      return FormatFixed(digits, p - 1, decimals, DecimalSeparator);
    }
    return FormatScientific(digits, p, DecimalSeparator);
  }
  return FormatGeneral(digits, p, DecimalSeparator);
}

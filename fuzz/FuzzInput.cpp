/*
 * Turns a fuzzer's raw bytes into typed values and aborts the run when a checked property fails.
 * The readers draw on Byte, which holds the one read position, so the order of calls decides which
 * bytes become which value. Once the input is used up the numbers read as zeros, while Text and
 * Field end early.
 */
#include "FuzzInput.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();
const double SpecialValues[] = {0.0,     -0.0,     1.0,      -1.0,     0.001,     10.0,     -10.0,   1000.0,
                                1e-300,  1e300,    DBL_MAX,  -DBL_MAX, Infinity,  -Infinity, NAN,    5e-324,
                                2147483647.0, -2147483648.0, 4294967296.0, 1e18, 0.5, 3.4e38, -1e-9, 512.0};
constexpr int SpecialCount = sizeof(SpecialValues) / sizeof(SpecialValues[0]);
}  // namespace

std::uint8_t TFuzzInput::Byte() { return FPos < FSize ? FData[FPos++] : 0; }

std::uint32_t TFuzzInput::UInt32() {
  std::uint32_t Value = 0;
  for (int I = 0; I < 4; ++I) Value = Value << 8 | Byte();
  return Value;
}

std::int32_t TFuzzInput::IntIn(std::int32_t Low, std::int32_t High) {
  // 64-bit arithmetic keeps the full 32-bit range, a span of 2^32, from overflowing. For -10 to 10
  // the span is 21, and byte 200 gives 200 % 21 = 11, so 1.
  const std::uint64_t Span = static_cast<std::uint64_t>(static_cast<std::int64_t>(High) - Low) + 1;
  std::uint64_t Raw = Byte();
  if (Span > 256) Raw = Raw << 8 | Byte();
  if (Span > 65536) Raw = Raw << 16 | (static_cast<std::uint64_t>(Byte()) << 8 | Byte());
  return static_cast<std::int32_t>(Low + static_cast<std::int64_t>(Raw % Span));
}

double TFuzzInput::Double() {
  const std::uint8_t Kind = Byte();
  // The 24 entries make the limit 96; kind 25 gives -0.0 without reading further bytes.
  if (Kind < 4 * SpecialCount) return SpecialValues[Kind % SpecialCount];
  std::uint64_t Bits = 0;
  for (int I = 0; I < 8; ++I) Bits = Bits << 8 | Byte();
  double Value;
  std::memcpy(&Value, &Bits, sizeof Value);
  return Value;
}

std::string TFuzzInput::Text(std::size_t MaxLength) {
  const std::size_t Length = Byte() % (MaxLength + 1);
  std::string Result;
  for (std::size_t I = 0; I < Length && !Empty(); ++I) Result += static_cast<char>(Byte());
  return Result;
}

std::string TFuzzInput::Field(char Separator) {
  std::string Result;
  while (!Empty()) {
    const char Ch = static_cast<char>(Byte());
    if (Ch == Separator) break;
    Result += Ch;
  }
  return Result;
}

void FuzzCheck(bool Holds, const char* What) {
  if (Holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", What);
  std::abort();
}

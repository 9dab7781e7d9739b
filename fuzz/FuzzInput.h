#pragma once
// Decodes a fuzzer's bytes into the values a target needs. Every read
// succeeds: past the end it returns zero bytes, so any input is a valid
// program for the target. Plain C++.

#include <cstddef>
#include <cstdint>
#include <string>

class TFuzzInput {
public:
  TFuzzInput(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}

  bool Empty() const { return FPos >= FSize; }
  std::uint8_t Byte();
  std::uint32_t UInt32();
  std::int32_t Int32() { return static_cast<std::int32_t>(UInt32()); }
  bool Bool() { return Byte() & 1; }
  // A whole number in [Low, High], from as few bytes as the range needs.
  std::int32_t IntIn(std::int32_t Low, std::int32_t High);
  // Mostly one of the values that break arithmetic (zeros, extremes,
  // infinities, NaN, the log floor), else any 64-bit pattern.
  double Double();
  // Up to MaxLength raw bytes, the length first.
  std::string Text(std::size_t MaxLength);
  // The rest of the input up to the next Separator (dropped) or the end.
  std::string Field(char Separator);

private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FPos = 0;
};

// Stops the run when a property of the program does not hold: the fuzzer
// reports it as a crash with its input, the corpus replay test fails.
void FuzzCheck(bool Holds, const char* What);

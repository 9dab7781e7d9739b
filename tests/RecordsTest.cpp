/*
 * Checks that the signal and spectrum records start out zeroed even on memory filled with a
 * non-zero pattern, and that their arrays are large enough for the highest index in use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "Spectrum.h"
#include "TimeSignal.h"

namespace {

bool AllZero(const float* values, int count) {
  for (int i = 0; i < count; ++i)
    if (values[i] != 0.0f) return false;
  return true;
}

// Creation zeroes every field and entry, whatever the memory held before.
template <typename Record>
Record* CreateOnDirtyMemory() {
  // Static, so the returned pointer outlives the call; there is one buffer per record type, and a
  // second call for the same type overwrites the first record.
  alignas(Record) static unsigned char storage[sizeof(Record)];
  std::memset(storage, 0xA5, sizeof storage);
  // The empty parentheses matter: without them, fields that have no initialiser of their own would
  // keep the 0xA5 bytes.
  return new (storage) Record();
}

TEST(Records, CreatedZeroed) {
  const TTImeSignal* signal = CreateOnDirtyMemory<TTImeSignal>();
  EXPECT_EQ(signal->MaxAbs, 0.0f);
  EXPECT_EQ(signal->Count, 0);
  EXPECT_EQ(signal->Rate, 0);
  EXPECT_EQ(signal->Duration, 0.0);
  EXPECT_TRUE(AllZero(signal->Samples, SignalCapacity));

  const TSpectrum* spectrum = CreateOnDirtyMemory<TSpectrum>();
  EXPECT_TRUE(AllZero(spectrum->Magnitude, SignalCapacity));
  EXPECT_TRUE(AllZero(spectrum->Phase, SignalCapacity));
  EXPECT_EQ(spectrum->Lines, 0);
  EXPECT_EQ(spectrum->TopFrequency, 0);
  EXPECT_EQ(spectrum->Maximum, 0.0f);
  EXPECT_EQ(spectrum->Minimum, 0.0f);
}

// Index 8200 needs 8201 elements, since counting starts at 0.
TEST(Records, ArraysHoldIndex8200) {
  EXPECT_EQ(sizeof(TTImeSignal::Samples) / sizeof(float), 8201u);
  EXPECT_EQ(sizeof(TSpectrum::Magnitude) / sizeof(float), 8201u);
  EXPECT_EQ(sizeof(TSpectrum::Phase) / sizeof(float), 8201u);
}

}  // namespace

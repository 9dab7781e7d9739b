/*
 * Checks the store of kept reference spectra and the texts that describe a trace. The store tests
 * feed it traces built by Spectrum and read back order, colour and count through its public
 * methods. The caption and legend tests are tables of inputs with the exact text expected, so a
 * change of wording, rounding or punctuation shows up here.
 */
#include "ReferenceTraces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Magnitude and Phase get exactly Lines entries, so the trace agrees with itself; a test that
// wants a broken one shortens an array afterwards. Level tells the traces apart.
TReferenceTrace Spectrum(const std::string& Legend, float Level, int Lines = 4) {
  TReferenceTrace Trace;
  Trace.Legend = Legend;
  Trace.Lines = Lines;
  Trace.TopFrequency = Lines;
  Trace.Magnitude.assign(static_cast<std::size_t>(Lines), Level);
  Trace.Phase.assign(static_cast<std::size_t>(Lines), 90.0f);
  return Trace;
}

std::vector<std::string> Legends(const TReferenceStore& Store) {
  std::vector<std::string> Result;
  for (int i = 0; i < Store.Count(); ++i) Result.push_back(Store.Trace(i).Legend);
  return Result;
}

// A colour stays with its trace and not with its position. The first three take 0, 1 and 2;
// "fourth" pushes out "first" and takes 0, then "fifth" pushes out "second" and takes 1, though
// both arrive at index 2.
TEST(ReferenceStore, KeepsTheSpectrumAndAFourthReplacesTheOldestTakingItsColour) {
  TReferenceStore Store;
  Store.Keep(Spectrum("first", 1));
  ASSERT_EQ(Store.Count(), 1);
  EXPECT_EQ(Store.Trace(0).Colour, 0);
  EXPECT_EQ(Store.Trace(0).Magnitude, (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(Store.Trace(0).Phase, (std::vector<float>{90, 90, 90, 90}));
  Store.Keep(Spectrum("second", 2));
  Store.Keep(Spectrum("third", 3));
  EXPECT_EQ(Store.Trace(2).Colour, 2);
  Store.Keep(Spectrum("fourth", 4));
  EXPECT_EQ(Store.Count(), 3);
  EXPECT_EQ(Legends(Store), (std::vector<std::string>{"second", "third", "fourth"}));
  EXPECT_EQ(Store.Trace(2).Colour, 0) << "the colour of the one it replaced";
  Store.Keep(Spectrum("fifth", 5));
  EXPECT_EQ(Store.Trace(2).Colour, 1);
}

TEST(ReferenceStore, ClearRemovesAllAndColoursStartAgain) {
  TReferenceStore Store;
  Store.Keep(Spectrum("a", 1));
  Store.Keep(Spectrum("b", 2));
  Store.Clear();
  EXPECT_EQ(Store.Count(), 0);
  Store.Keep(Spectrum("c", 3));
  EXPECT_EQ(Store.Trace(0).Colour, 0);
}

TEST(ReferenceStore, ASpectrumWithoutItsLinesIsNotKept) {
  TReferenceStore Store;
  Store.Keep(Spectrum("empty", 1, 0));
  // Claims four lines but holds three magnitudes; the phases still number four, so one short array
  // is enough for refusal.
  TReferenceTrace Short = Spectrum("short", 1);
  Short.Magnitude.pop_back();
  Store.Keep(Short);
  EXPECT_EQ(Store.Count(), 0);
}

// Frequencies and divider are texts, which lets a case pass one that is no number, such as "x".
TSignalSettings Sine(const char* F1, const char* Divide = "1") {
  TSignalSettings Settings;
  Settings.Signal1Frequency = F1;
  Settings.FreqDivide = Divide;
  return Settings;
}

// The divided frequency shows at most three decimals and no trailing zeros: 101 / 2 gives "50.5",
// 100 / 3 gives "33.333". With TiedFrequency set, the second tone reads 20, twice the first, and
// its own "37" is ignored. An unreadable frequency gives an empty caption.
TEST(SignalCaption, NamesTheTypeAndTheFrequenciesAfterTheDivider) {
  TSignalSettings TwoTones = Sine("50");
  TwoTones.Signal2Frequency = "120";
  TwoTones.Signal2Amplitude = "1";
  TSignalSettings Harmonic = Sine("10");
  Harmonic.TiedFrequency = true;
  Harmonic.Signal2Frequency = "37";
  Harmonic.Signal2Amplitude = "2";
  TSignalSettings Silent = Sine("50");
  Silent.Signal2Frequency = "120";  // no amplitude: it does not sound
  TSignalSettings Square = Sine("10", "3");
  Square.SignalType = stSquare;  // the divider is not used
  TSignalSettings Impuls = Sine("10");
  Impuls.SignalType = stImpuls;
  TSignalSettings Bad = Sine("x");
  const struct {
    TSignalSettings Settings;
    const char* Caption;
  } Cases[] = {
      {Sine("1"), "1 Hz"},
      {Sine("101", "2"), "50.5 Hz"},
      {Sine("100", "3"), "33.333 Hz"},
      {TwoTones, "50 + 120 Hz"},
      {Harmonic, "10 + 20 Hz"},
      {Silent, "50 Hz"},
      {Square, "Square 10 Hz"},
      {Impuls, "Impuls"},
      {Bad, ""},
  };
  for (const auto& C : Cases) EXPECT_EQ(SignalCaption(C.Settings), C.Caption) << C.Caption;
  EXPECT_EQ(SignalCaption(Sine("101", "2"), ","), "50,5 Hz");
}

// The Z part appears only when Kept is below the 1024 samples, and the note on windowing only
// together with it: the second row sets KeptOnly with all samples kept and reads the same as the
// first.
TEST(TraceLegend, NamesWindowSignalAndAZeroPaddingBelowAllSamples) {
  const struct {
    const char* Window;
    int Kept;
    bool KeptOnly;
    const char* Reference;
  } Cases[] = {
      {"Hanning", 1024, false, "Hanning, 50.5 Hz"},
      {"Hanning", 1024, true, "Hanning, 50.5 Hz"},
      {"Rectangular", 128, true, "Rectangular, 50.5 Hz, Z 128, kept samples windowed"},
      {"Exponent down", 2, false, "Exponent down, 50.5 Hz, Z 2"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(TraceLegend(C.Window, "50.5 Hz", C.Kept, 1024, C.KeptOnly), C.Reference);
    EXPECT_EQ(LiveLegend(C.Window, "50.5 Hz", C.Kept, 1024, C.KeptOnly), std::string("now: ") + C.Reference);
  }
}

}  // namespace

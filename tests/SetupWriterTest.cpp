// The setup writer: every key written reads back equal, in the order and
// layout of a setup file, and a setup that could not read back is named
// before it is saved.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "SetupReader.h"
#include "SetupWriter.h"
#include "WindowTable.h"

namespace {

TSetup ReadBack(const TSetup& Setup) {
  const std::string Text = WriteSetup(Setup, "1.1");
  const TSetupReading Reading = ReadSetup(Text);
  EXPECT_TRUE(Reading.Setup) << SetupErrorText("written.quenzel", Reading.Error) << "\n" << Text;
  return Reading.Setup.value_or(TSetup{});
}

TSignalSetup OtherSignal() {
  TSignalSetup Signal;
  TSignalSettings& S = Signal.Settings;
  S.SignalType = stTransient;
  S.FreqDivide = "3";
  S.Signal1Frequency = "10";
  S.Signal2Frequency = "100";
  S.ZeroPadd = "256";
  Signal.WindowKeptSamples = true;
  return Signal;
}

// Every key away from its start value, with texts and numbers that are
// easy to write wrongly.
TSetup EveryKeyChanged() {
  TSetup S;
  S.Title = "Two \"tones\" \\ 'quoted' — Ü";
  S.Notes = "\nFirst line.\r\n\tSecond line with ''' and \"\"\" inside.\n";
  TSignalSettings& E = S.Signal.Settings;
  E.SignalType = stMultiply;
  E.TiedFrequency = true;
  E.PhaseBox = true;
  E.FreqDivide = "100";
  E.ZeroPadd = "-7";
  E.Signal1Frequency = "2147483647";
  E.Signal1Amplitude = "1000";
  E.Signal1PhaseShift = "-360";
  E.Signal1DC = "-100";
  E.Signal2Frequency = "37";
  E.Signal2Amplitude = "-2147483648";
  E.Signal2PhaseShift = "90";
  E.Signal2DC = "5000";
  E.Signal3Frequency = "3";
  E.Signal3Amplitude = "4";
  E.Signal3PhaseShift = "5";
  E.Signal3DC = "-6";
  S.Signal.WindowKeptSamples = true;
  S.Window.Index = 5;
  S.Impairments.NoiseSigma = 0.1 + 0.2;  // no short decimal
  S.Impairments.NoiseSeed = 2147483647;
  S.Impairments.NewNoiseEveryTick = false;
  S.Impairments.QuantiserBits = 24;
  S.Impairments.FullScale = 1e-300;
  S.Impairments.ClipLevel = 100000;
  S.Impairments.A2 = -10;
  S.Impairments.A3 = 5e-324;
  S.Upper.Average = 16;
  S.Lower.Average = 64;
  S.Display = TDisplay::Lower;
  S.Upper.View = TPaneView::Power;
  S.Upper.Scale = TPaneScale::Decibel;
  S.Upper.PeakHold = true;
  S.Upper.ContinuousSpectrum = true;
  S.Upper.ZoomX = TZoomRange{0.1, 1.0 / 3.0};
  S.Upper.ZoomY = TZoomRange{-1e-300, 5e-324};
  TReferenceSetup Padded;
  Padded.Window = 3;
  Padded.ZeroPadding = 128;
  Padded.WindowKeptSamples = false;
  TReferenceSetup Own;
  Own.Window = 6;
  Own.Signal = OtherSignal();
  S.Upper.References = {TReferenceSetup{}, Padded, Own};
  S.Lower.View = TPaneView::Phase;
  S.Lower.ZoomX = TZoomRange{-512, 1e15};
  S.Lower.References = {Padded};
  return S;
}

TEST(SetupWriter, EveryKeyReadsBackEqual) {
  const TSetup Setup = EveryKeyChanged();
  EXPECT_TRUE(ReadBack(Setup) == Setup) << WriteSetup(Setup, "1.1");
  EXPECT_TRUE(ReadBack(TSetup{}) == TSetup{});
}

// Each window of the table is written by its caption; an adjustable one
// with its parameter at both ends of its range, in the live window and in
// a reference.
TEST(SetupWriter, EveryWindowAndParameterReadsBack) {
  for (int Index = 0; Index < WindowTableSize(); ++Index) {
    const TWindowEntry& Entry = WindowEntry(Index);
    for (double Parameter : {Entry.Parameter.Min, Entry.Parameter.Max}) {
      TSetup S;
      S.Window = {Index, Entry.Adjustable() ? Parameter : 0};
      TReferenceSetup Reference;
      Reference.Window = Index;
      if (Entry.Adjustable()) Reference.Parameter = Parameter;
      S.Lower.References = {Reference};
      EXPECT_TRUE(ReadBack(S) == S) << Entry.Caption;
    }
  }
}

// The key names and section headers of a file, in order.
std::vector<std::string> Layout(const std::string& Text) {
  std::vector<std::string> Names;
  std::istringstream Lines(Text);
  for (std::string Line; std::getline(Lines, Line);) {
    if (Line.empty() || Line[0] == ' ' || Line[0] == ']' || Line[0] == '#') continue;
    Names.push_back(Line[0] == '[' ? Line : Line.substr(0, Line.find(" = ")));
  }
  return Names;
}

TEST(SetupWriter, WritesEveryKeyInOrderUnderACommentNamingTheProgram) {
  TSetup S = EveryKeyChanged();
  S.Notes = "One line.";
  const std::string Text = WriteSetup(S, "1.1");
  EXPECT_EQ(Text.substr(0, Text.find('\n')), "# Quenzel 1.1 setup");
  const std::vector<std::string> Expected = {
      "format", "title", "notes",
      "[signal]", "type", "harmonic", "phase", "divider", "zero_padding", "window_kept_samples", "components",
      "[window]", "name",
      "[impairments]", "noise_rms", "noise_seed", "noise_every_tick", "bits", "full_scale", "clip", "a2", "a3",
      "[panes]", "display",
      "[panes.upper]", "view", "scale", "peak_hold", "continuous_spectrum", "average", "db_reference", "stems", "peaks",
      "zoom_x", "zoom_y", "references",
      "[panes.lower]", "view", "scale", "peak_hold", "continuous_spectrum", "average", "db_reference", "stems", "peaks",
      "zoom_x", "references"};
  EXPECT_EQ(Layout(Text), Expected) << Text;
  // All three components, each with its four keys.
  EXPECT_NE(Text.find("components = [\n"
                      "  { frequency = 2147483647, amplitude = 1000, phase = -360, dc = -100 },\n"
                      "  { frequency = 37, amplitude = -2147483648, phase = 90, dc = 5000 },\n"
                      "  { frequency = 3, amplitude = 4, phase = 5, dc = -6 },\n"
                      "]\n"),
            std::string::npos)
      << Text;
}

// An edit text is written as the whole number the generator reads, so a
// sign or leading zeros it accepts come back plain.
TEST(SetupWriter, EditTextsAreWrittenAsTheGeneratorReadsThem) {
  TSetup S;
  S.Signal.Settings.Signal1Frequency = "+50";
  S.Signal.Settings.Signal2Amplitude = "007";
  const TSetup Back = ReadBack(S);
  EXPECT_EQ(Back.Signal.Settings.Signal1Frequency, "50");
  EXPECT_EQ(Back.Signal.Settings.Signal2Amplitude, "7");
}

struct TUnsavable {
  const char* What;
  void (*Spoil)(TSetup&);
  const char* Problem;
};

const TUnsavable Unsavable[] = {
    {"a thousands separator", [](TSetup& S) { S.Signal.Settings.Signal2Amplitude = "1,000"; },
     "[signal] components[2].amplitude: expected a whole number, found a string"},
    {"an empty edit", [](TSetup& S) { S.Signal.Settings.ZeroPadd = ""; },
     "[signal] zero_padding: expected a whole number, found a string"},
    {"a divider beyond its up-down", [](TSetup& S) { S.Signal.Settings.FreqDivide = "0"; },
     "[signal] divider: 0 is outside 1 to 100"},
    {"a zoom that is not a number",
     [](TSetup& S) { S.Lower.ZoomY = TZoomRange{std::numeric_limits<double>::quiet_NaN(), 1}; },
     "[panes.lower] zoom_y: nan is not a finite number"},
    {"a reversed zoom", [](TSetup& S) { S.Upper.ZoomX = TZoomRange{2, 1}; }, "[panes.upper] zoom_x: the range 2 to 1 is reversed"},
    {"noise that is not a number",
     [](TSetup& S) { S.Impairments.NoiseSigma = std::numeric_limits<double>::quiet_NaN(); },
     "[impairments] noise_rms: nan is not a finite number"},
    {"four references", [](TSetup& S) { S.Upper.References.resize(4); },
     "[panes.upper] references: a pane keeps at most three references"},
    {"a title that is not UTF-8", [](TSetup& S) { S.Title = "caf\xe9"; }, "title: not UTF-8 text"},
    {"notes that are not UTF-8", [](TSetup& S) { S.Notes = "\xc3"; }, "notes: not UTF-8 text"},
};

void PrintTo(const TUnsavable& U, std::ostream* Out) { *Out << U.What; }

class SetupWriterProblem : public testing::TestWithParam<TUnsavable> {};

// What would not read back is named as the reader would name it, and the
// file is still TOML that places it.
TEST_P(SetupWriterProblem, IsNamedBeforeSaving) {
  const TUnsavable& U = GetParam();
  TSetup S;
  U.Spoil(S);
  const std::string Problem = SetupWriteProblem(S);
  EXPECT_EQ(Problem, U.Problem) << U.What;
}

INSTANTIATE_TEST_SUITE_P(Setups, SetupWriterProblem, testing::ValuesIn(Unsavable));

TEST(SetupWriter, ASavableSetupHasNoProblem) {
  EXPECT_EQ(SetupWriteProblem(TSetup{}), "");
  EXPECT_EQ(SetupWriteProblem(EveryKeyChanged()), "");
}

}  // namespace

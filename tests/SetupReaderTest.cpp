// The setup reader: what a file may leave out, what it may hold, and every
// kind of fault it is refused for, each placed at its line, column and key.

#include <gtest/gtest.h>

#include <string>

#include "SetupReader.h"

namespace {

// Feeds short setup texts to ReadSetup and compares either the setup or the error that comes back.
// Texts meant to be accepted go through this helper: a refusal is recorded as a failure with its
// placed message, and a default TSetup is returned, so the caller's checks run on without reading
// an empty optional. Tests of refused texts call ReadSetup themselves and look at Setup before
// Error. Faults that differ just in text and place are rows of one table, run through a single
// parameterised body. The tests share nothing but that constant table, so they can run in any
// order.
TSetup MustRead(const std::string& Text) {
  const TSetupReading Reading = ReadSetup(Text);
  EXPECT_TRUE(Reading.Setup) << SetupErrorText("test.quenzel", Reading.Error);
  return Reading.Setup.value_or(TSetup{});
}

TEST(SetupReader, MissingKeysTakeTheWindowsStartValues) {
  // The format key alone makes a valid file, so whatever the setup holds here comes from defaults.
  const TSetup Start = MustRead("format = 1\n");
  const TSignalSettings Form;  // the edits' texts as the window starts
  // Numbers are compared as text because the settings hold the strings of the edits, not converted
  // values.
  EXPECT_EQ(Start.Signal.Settings.FreqDivide, "1");
  EXPECT_EQ(Start.Signal.Settings.Signal1Frequency, "1");
  EXPECT_EQ(Start.Signal.Settings.Signal1Amplitude, "1");
  EXPECT_EQ(Start.Signal.Settings.Signal2Amplitude, "0");
  EXPECT_EQ(Start.Signal.Settings.ZeroPadd, "1024");
  EXPECT_EQ(Start.Signal.Settings.SignalType, stSinus);
  EXPECT_FALSE(Start.Signal.Settings.TiedFrequency || Start.Signal.Settings.PhaseBox || Start.Signal.WindowKeptSamples);
  EXPECT_EQ(Start.Window.Index, 0);
  EXPECT_EQ(Start.Display, TDisplay::Both);
  EXPECT_EQ(Start.Upper.View, TPaneView::Amplitude);
  EXPECT_EQ(Start.Lower.View, TPaneView::Time);
  EXPECT_TRUE(Start.Title.empty() && Start.Notes.empty());
  // Comparing with a default TSetup also covers the fields not named above, as far as its
  // operator== compares them. The separate checks pin the default values themselves, which this
  // line alone would let drift on both sides together.
  EXPECT_TRUE(Start == TSetup{});

  // One frequency: the other keys of component 1 and the other components
  // keep their start values.
  const TSetup One = MustRead("format = 1\n[signal]\ncomponents = [ { frequency = 50 } ]\n");
  // Starting from the defaults and changing one field makes the comparison catch a reader that
  // touches anything else while it reads component 1.
  TSetup Expected;
  Expected.Signal.Settings.Signal1Frequency = "50";
  EXPECT_TRUE(One == Expected);

  // A second component given alone by its frequency keeps amplitude 0.
  const TSetup Two = MustRead("format = 1\n[signal]\ncomponents = [ {}, { frequency = 7 } ]\n");
  // The position in the array picks the component: the empty table holds place 1 and changes
  // nothing, so the 7 lands in Signal2Frequency.
  EXPECT_EQ(Two.Signal.Settings.Signal1Frequency, "1");
  EXPECT_EQ(Two.Signal.Settings.Signal2Frequency, "7");
  EXPECT_EQ(Two.Signal.Settings.Signal2Amplitude, "0");

  // A pane given without a view keeps its own start view.
  const TSetup Lower = MustRead("format = 1\n[panes.lower]\nscale = \"decibel\"\n");
  // The two panes start with different views, Amplitude above and Time below. A reader that used
  // one common default for both would fail here.
  EXPECT_EQ(Lower.Lower.View, TPaneView::Time);
  EXPECT_EQ(Lower.Lower.Scale, TPaneScale::Decibel);
}

// Whatever the window takes typed in, a file may hold, and the edit gets
// the text the generator reads: digits without a thousands separator.
TEST(SetupReader, AcceptsWhatTheWindowAcceptsTypedIn) {
  // The values sit at the edges: divider 100 and DC -100 are the limits of their ranges, and the
  // first frequency and phase are the largest and smallest 32-bit integers. The range of -100 to
  // 100 holds for the DC of component 1; component 2 takes 5000.
  const TSetup S = MustRead(
      "format = 1\n"
      "[signal]\n"
      "divider = 100\n"
      "zero_padding = -5\n"
      "components = [ { frequency = 2147483647, amplitude = 1000, phase = -2147483648, dc = -100 },\n"
      "               { frequency = 0x10, amplitude = 123456, dc = 5000 } ]\n"
      "[panes.upper]\n"
      "zoom_x = [40, 60.5]\n");
  const TSignalSettings& E = S.Signal.Settings;
  EXPECT_EQ(E.FreqDivide, "100");
  EXPECT_EQ(E.ZeroPadd, "-5");
  EXPECT_EQ(E.Signal1Frequency, "2147483647");
  EXPECT_EQ(E.Signal1Amplitude, "1000");
  EXPECT_EQ(E.Signal1PhaseShift, "-2147483648");
  EXPECT_EQ(E.Signal1DC, "-100");
  // The file's hexadecimal 0x10 arrives as decimal text, since the reader stores the number's
  // value and not its spelling.
  EXPECT_EQ(E.Signal2Frequency, "16");
  EXPECT_EQ(E.Signal2Amplitude, "123456");
  EXPECT_EQ(E.Signal2DC, "5000");
  // Asserted, not expected, because the next two lines dereference the optional. The file mixes a
  // whole number and a fraction, and both must arrive as floating-point limits.
  ASSERT_TRUE(S.Upper.ZoomX);
  EXPECT_EQ(S.Upper.ZoomX->Min, 40.0);
  EXPECT_EQ(S.Upper.ZoomX->Max, 60.5);

  // Every text read converts as the generator converts it.
  for (const std::string* Text : {&E.Signal1Frequency, &E.Signal1PhaseShift, &E.Signal2Amplitude}) {
    // The 32-bit target matters: the first two texts are the extremes that just fit. The third,
    // 123456, is long enough to show up a thousands separator, which would make the conversion
    // fail.
    std::int32_t Value = 0;
    EXPECT_TRUE(TryStrToInt(*Text, Value)) << *Text;
  }
}

TEST(SetupReader, ReadsTheImpairmentsAndEachPanesAverage) {
  // The seed is the top of its range, and full_scale and a3 are written without a point to show
  // that a whole number is accepted where a fraction is allowed.
  const TSetup S = MustRead(
      "format = 1\n"
      "[impairments]\n"
      "noise_rms = 0.001\nnoise_seed = 2147483647\nnoise_every_tick = false\n"
      "bits = 12\nfull_scale = 2\nclip = 0.5\na2 = 6e-5\na3 = -1\n"
      "[panes.upper]\naverage = 64\n");
  const TImpairments& I = S.Impairments;
  // Exact equality is intended: the file's decimal text must give the same double as the C++
  // literal, with no tolerance for a rounding slip.
  EXPECT_EQ(I.NoiseSigma, 0.001);
  EXPECT_EQ(I.NoiseSeed, 2147483647);
  EXPECT_FALSE(I.NewNoiseEveryTick);
  EXPECT_EQ(I.QuantiserBits, 12);
  EXPECT_EQ(I.FullScale, 2.0);
  EXPECT_EQ(I.ClipLevel, 0.5);
  EXPECT_EQ(I.A2, 6e-5);
  EXPECT_EQ(I.A3, -1.0);
  EXPECT_EQ(S.Upper.Average, 64);
  // The file has no lower pane section, so an average set for the upper pane must not spill over
  // to this one.
  EXPECT_EQ(S.Lower.Average, 0);
  // Left out, every impairment is off.
  EXPECT_TRUE(SameImpairments(MustRead("format = 1\n[impairments]\n").Impairments, TImpairments{}));
  EXPECT_FALSE(TImpairments{}.Active());
}

TEST(SetupReader, ReferencesKeepWhatTheyWereMadeFrom) {
  // The three references go from least to most of their own: a window alone, a window with two
  // changed signal settings, and a window with a whole signal. MakingOf resolves each against the
  // setup that holds it.
  const TSetup S = MustRead(
      "format = 1\n"
      "[signal]\n"
      "zero_padding = 512\n"
      "components = [ { frequency = 50 } ]\n"
      "[window]\n"
      "name = \"Hanning\"\n"
      "[panes.upper]\n"
      "references = [ { window = \"Rectangular\" },\n"
      "  { window = \"Flat top\", zero_padding = 128, window_kept_samples = true },\n"
      "  { window = \"Blackmann\", signal = { divider = 2, components = [ { frequency = 101 } ] } } ]\n");
  // Stops the test on a wrong count, since the indexing below would otherwise run past the end of
  // the vector.
  ASSERT_EQ(S.Upper.References.size(), 3u);

  const TReferenceMaking Plain = MakingOf(S, S.Upper.References[0]);
  EXPECT_EQ(Plain.Window.Index, 0);
  // With nothing but a window given, the whole signal is taken from the setup, while the window is
  // the reference's Rectangular and not the file's Hanning.
  EXPECT_TRUE(Plain.Signal == S.Signal);

  const TReferenceMaking Padded = MakingOf(S, S.Upper.References[1]);
  EXPECT_EQ(Padded.Window.Index, 3);
  EXPECT_EQ(Padded.Signal.Settings.ZeroPadd, "128");
  EXPECT_TRUE(Padded.Signal.WindowKeptSamples);
  // The padding and the flag are the reference's own, but the frequency still comes from the
  // file's signal. Settings given beside the window change single values and do not replace the
  // signal.
  EXPECT_EQ(Padded.Signal.Settings.Signal1Frequency, "50");

  // Its own signal starts from the window's start values, not the file's.
  const TReferenceMaking Own = MakingOf(S, S.Upper.References[2]);
  EXPECT_EQ(Own.Window.Index, 5);
  EXPECT_EQ(Own.Signal.Settings.FreqDivide, "2");
  EXPECT_EQ(Own.Signal.Settings.Signal1Frequency, "101");
  // The file says 512 and the reference's signal leaves the key out. Getting 1024 shows that a
  // signal table cuts the link to the file's signal, unlike the settings given beside the window
  // in the second reference.
  EXPECT_EQ(Own.Signal.Settings.ZeroPadd, "1024");
}

TEST(SetupReader, ANewerFormatIsNamedBeforeItsUnknownKeys) {
  const TSetupReading Reading = ReadSetup("title = \"later\"\nformat = 2\n[signal.noise]\nlevel = 3\n");
  ASSERT_FALSE(Reading.Setup);
  EXPECT_EQ(Reading.Error.Line, 2u);
  EXPECT_EQ(Reading.Error.Key, "format");
  EXPECT_EQ(Reading.Error.Message, "made by a newer Quenzel (format 2); this one reads format 1");
}

TEST(SetupReader, TheMessageNamesFileLineColumnAndKey) {
  const TSetupReading Reading = ReadSetup("format = 1\n\n[signal]\ntype = \"Sinus\"\n\n\ndivider =  0\n");
  ASSERT_FALSE(Reading.Setup);
  EXPECT_EQ(SetupErrorText("lesson.quenzel", Reading.Error),
            "lesson.quenzel:7:12: [signal] divider: 0 is outside 1 to 100");
}

// One refused file and the error expected for it. Line and Column count from 1.
struct TFaultyFile {
  const char* What;
  const char* Text;  // follows "format = 1\n", so line 1 is the format
  std::uint32_t Line;
  std::uint32_t Column;
  // Compared whole, and empty where the text fails before a key can be judged, as with broken
  // syntax, a duplicate key or a character outside ASCII.
  const char* Key;
  // Looked for inside the message; an empty string matches any message, so such a row checks the
  // place alone.
  const char* Message;  // a part of the message
};

const TFaultyFile FaultyFiles[] = {
    {"divider below its up-down", "[signal]\ndivider = 0\n", 3, 11, "[signal] divider", "0 is outside 1 to 100"},
    {"divider above its up-down", "[signal]\ndivider = 101\n", 3, 11, "[signal] divider", "101 is outside 1 to 100"},
    {"DC 1 above its up-down", "[signal]\ncomponents = [ { dc = 101 } ]\n", 3, 23, "[signal] components[1].dc",
     "101 is outside -100 to 100"},
    {"not a whole number", "[signal]\ncomponents = [ {}, { frequency = 50.5 } ]\n", 3, 34,
     "[signal] components[2].frequency", "50.5 is not a whole number"},
    {"beyond 32 bits", "[signal]\nzero_padding = 2147483648\n", 3, 16, "[signal] zero_padding",
     "2147483648 is outside -2147483648 to 2147483647"},
    {"unknown signal type", "[signal]\ntype = \"Multiplie 1&&2\"\n", 3, 8, "[signal] type", "is not one of"},
    {"unknown window", "[window]\nname = \"Hann\"\n", 3, 8, "[window] name", "\"Hann\" is not a window"},
    {"unknown view", "[panes.upper]\nview = \"spectrum\"\n", 3, 8, "[panes.upper] view", "is not one of"},
    {"unknown scale", "[panes.lower]\nscale = \"log\"\n", 3, 9, "[panes.lower] scale", "is not one of"},
    {"unknown decibel reference", "[panes.upper]\ndb_reference = \"1 V\"\n", 3, 16, "[panes.upper] db_reference", "is not one of"},
    {"unknown display", "[panes]\ndisplay = \"upper\"\n", 3, 11, "[panes] display", "is not one of"},
    {"not a number", "[panes.upper]\nzoom_x = [nan, 60.0]\n", 3, 11, "[panes.upper] zoom_x", "nan is not a finite number"},
    {"infinite", "[panes.upper]\nzoom_y = [-100.0, inf]\n", 3, 19, "[panes.upper] zoom_y", "inf is not a finite number"},
    {"reversed zoom", "[panes.upper]\nzoom_x = [60.0, 40.0]\n", 3, 10, "[panes.upper] zoom_x", "is reversed"},
    {"empty zoom", "[panes.lower]\nzoom_y = [1, 1]\n", 3, 10, "[panes.lower] zoom_y", "is empty"},
    {"zoom of one number", "[panes.upper]\nzoom_x = [40.0]\n", 3, 10, "[panes.upper] zoom_x", "two numbers"},
    {"flag of the wrong type", "[signal]\nharmonic = \"yes\"\n", 3, 12, "[signal] harmonic",
     "expected true or false, found a string"},
    {"number of the wrong type", "[signal]\ndivider = \"2\"\n", 3, 11, "[signal] divider",
     "expected a whole number, found a string"},
    {"title of the wrong type", "title = 5\n", 2, 9, "title", "expected a string, found a whole number"},
    {"section of the wrong type", "signal = 5\n", 2, 10, "[signal]", "expected a table"},
    {"unknown key", "[signal]\nfrequency = 50\n", 3, 1, "[signal] frequency", "unknown key"},
    {"unknown key in a component", "[signal]\ncomponents = [ { freq = 50 } ]\n", 3, 18,
     "[signal] components[1].freq", "unknown key"},
    {"unknown section", "[display]\nlower = true\n", 2, 2, "display", "unknown key"},
    {"duplicate key", "[signal]\ndivider = 2\ndivider = 3\n", 4, 11, "", "divider"},
    {"broken file", "[signal\ndivider = 2\n", 2, 8, "", ""},
    {"beyond ASCII outside a string", "[signal]\ndivider = 2 \xC3\xA9\n", 3, 13, "", "beyond ASCII"},
    {"beyond ASCII in a dotted key", "arm.\xEF\xBB\xB6tsile\n", 2, 5, "", "beyond ASCII"},
    {"beyond ASCII in a quoted key", "[signal]\n\"t\xC3\xBFpe\" = \"Sinus\"\n", 3, 3, "", "only ASCII"},
    {"beyond ASCII after quotes inside a number", "zoom = 0x1D='''a\xC3\xA9'''\n", 2, 17, "", "beyond ASCII"},
    {"beyond ASCII after a line-ending backslash", "notes = \"\"\"a \\\n  \xC3\xA9\"\"\"\n", 3, 3, "",
     "backslash"},
    {"no components", "[signal]\ncomponents = []\n", 3, 14, "[signal] components", "one to three"},
    {"four components", "[signal]\ncomponents = [ {}, {}, {}, {} ]\n", 3, 14, "[signal] components", "one to three"},
    {"four references", "[panes.upper]\nreferences = [ { window = \"Hanning\" }, { window = \"Hanning\" },\n"
     "  { window = \"Hanning\" }, { window = \"Hanning\" } ]\n", 3, 14, "[panes.upper] references", "at most three"},
    {"reference without a window", "[panes.lower]\nreferences = [ { zero_padding = 128 } ]\n", 3, 16,
     "[panes.lower] references[1]", "needs its window"},
    {"reference signal out of range", "[panes.upper]\nreferences = [ { window = \"Hanning\", signal = { divider = 0 } } ]\n",
     3, 59, "[panes.upper] references[1].signal.divider", "0 is outside 1 to 100"},
    {"noise above its range", "[impairments]\nnoise_rms = 1000.5\n", 3, 13, "[impairments] noise_rms",
     "1000.5 is outside 0 to 1000"},
    {"negative seed", "[impairments]\nnoise_seed = -1\n", 3, 14, "[impairments] noise_seed",
     "-1 is outside 0 to 2147483647"},
    {"seed not whole", "[impairments]\nnoise_seed = 1.5\n", 3, 14, "[impairments] noise_seed", "not a whole number"},
    {"25 bits", "[impairments]\nbits = 25\n", 3, 8, "[impairments] bits", "25 is outside 0 to 24"},
    {"full scale of 0", "[impairments]\nfull_scale = 0\n", 3, 14, "[impairments] full_scale",
     "0 is outside above 0 up to 100000"},
    {"clip of the wrong type", "[impairments]\nclip = true\n", 3, 8, "[impairments] clip", "expected a number"},
    {"a3 not finite", "[impairments]\na3 = -inf\n", 3, 6, "[impairments] a3", "-inf is not a finite number"},
    {"a2 beyond 10", "[impairments]\na2 = 10.01\n", 3, 6, "[impairments] a2", "10.01 is outside -10 to 10"},
    {"every tick of the wrong type", "[impairments]\nnoise_every_tick = 1\n", 3, 20,
     "[impairments] noise_every_tick", "expected true or false"},
    {"unknown impairment", "[impairments]\nnoise = 0.1\n", 3, 1, "[impairments] noise", "unknown key"},
    {"average of 8", "[panes.upper]\naverage = 8\n", 3, 11, "[panes.upper] average", "8 is not one of 0, 4, 16 or 64"},
    {"average of the wrong type", "[panes.lower]\naverage = \"16\"\n", 3, 11, "[panes.lower] average",
     "expected a whole number"},
    {"parameter of a window without one", "[window]\nname = \"Hanning\"\nparameter = 0.5\n", 4, 13,
     "[window] parameter", "Hanning has no parameter"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TFaultyFile. Without it a failing row would be printed as raw bytes instead of its description.
void PrintTo(const TFaultyFile& F, std::ostream* Out) { *Out << F.What; }

class SetupReaderFault : public testing::TestWithParam<TFaultyFile> {};

// Each fault is refused whole, placed where it is, and names its key.
TEST_P(SetupReaderFault, IsRefusedAtItsPlace) {
  const TFaultyFile& F = GetParam();
  // The prefix is one full line, which is why the lines in the table start at 2. Changing it would
  // shift each expected line.
  const TSetupReading Reading = ReadSetup(std::string("format = 1\n") + F.Text);
  ASSERT_FALSE(Reading.Setup) << F.What;
  EXPECT_EQ(Reading.Error.Line, F.Line) << F.What << ": " << Reading.Error.Message;
  EXPECT_EQ(Reading.Error.Column, F.Column) << F.What << ": " << Reading.Error.Message;
  EXPECT_EQ(Reading.Error.Key, F.Key) << F.What;
  EXPECT_NE(Reading.Error.Message.find(F.Message), std::string::npos) << F.What << ": " << Reading.Error.Message;
  // Needed beside the search above, because finding an empty string succeeds even in an empty
  // message.
  EXPECT_FALSE(Reading.Error.Message.empty()) << F.What;
}

// Makes a separate test of each row, so one failing row does not hide the others, and a new row
// needs no further code.
INSTANTIATE_TEST_SUITE_P(Files, SetupReaderFault, testing::ValuesIn(FaultyFiles));

// Strings and comments are UTF-8; a byte-order mark may open the file.
TEST(SetupReader, TextsAndCommentsMayHoldAnyCharacter) {
  // The first three bytes are the byte-order mark. The later EF BB B6 shares its first two bytes
  // but is ordinary text, so a check that looked at less than the full mark would go wrong.
  const TSetup S = MustRead(
      "\xEF\xBB\xBF# Caf\xC3\xA9 \xEF\xBB\xB6\n"
      "format = 1 # \xE2\x80\x94\n"
      "title = \"\xC3\x9C \\\" \xEF\xBB\xB6\"\n"
      "notes = '''\n\xE2\x80\x94 '' '''''\n"
      "[panes.upper]\n"
      "references = [ { window = \"Hanning\" } ] # \xC3\xA9\n");
  EXPECT_EQ(S.Title, "\xC3\x9C \" \xEF\xBB\xB6");
  // The line break right after the opening quotes is dropped. Of the five quotes at the end, the
  // last three close the string and the first two belong to it, so the text ends in two quotes.
  EXPECT_EQ(S.Notes, "\xE2\x80\x94 '' ''");
  EXPECT_EQ(S.Upper.References.size(), 1u);
  // A line-ending backslash then the end of a multi-line string.
  EXPECT_EQ(MustRead("format = 1\nnotes = \"\"\"a\\\n  \"\"\"\ntitle = \"\xC3\xA9\"\n").Title, "\xC3\xA9");
}

TEST(SetupReader, AFileWithoutItsFormatIsRefused) {
  // The cases are an empty file, a file with other keys only, a number too low, a string and a
  // floating-point 1.0. The last shows that the format must be written as a whole number, though
  // its value is equal to 1.
  for (const char* Text : {"", "title = \"x\"\n", "format = 0\n", "format = \"1\"\n", "format = 1.0\n"}) {
    const TSetupReading Reading = ReadSetup(Text);
    EXPECT_FALSE(Reading.Setup) << Text;
    // The key is named even when the file does not contain it, so the message can tell the user
    // what to add.
    EXPECT_EQ(Reading.Error.Key, "format") << Text;
  }
}

}  // namespace

// The built-in lessons: each reads, has its title and a few sentences of
// notes, writes back equal, and shows what its notes say it shows.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "Analysis.h"
#include "SetupLessons.h"
#include "SetupReader.h"
#include "SetupWriter.h"
#include "Spectrum.h"
#include "TimeSignal.h"
#include "WindowTable.h"

namespace {

// Sentences end in '.', '!' or '?' before a blank or the end; the point of
// "50.5" ends none.
int Sentences(const std::string& Text) {
  int Count = 0;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const bool End = Text[I] == '.' || Text[I] == '!' || Text[I] == '?';
    if (End && (I + 1 == Text.size() || std::isspace(static_cast<unsigned char>(Text[I + 1])))) ++Count;
  }
  return Count;
}

TEST(SetupLessons, EachReadsWithItsTitleAndNotesAndWritesBackEqual) {
  const char* Titles[LessonCount] = {"Leakage: a line between two bins", "Resolving two close tones",
                                     "Dynamic range and side lobes", "Zero padding is not resolution",
                                     "Flat top for amplitude"};
  for (int I = 0; I < LessonCount; ++I) {
    const TSetupReading Reading = ReadSetup(LessonText(I));
    ASSERT_TRUE(Reading.Setup) << SetupErrorText(LessonFileName(I), Reading.Error);
    const TSetup& Lesson = *Reading.Setup;
    EXPECT_EQ(Lesson.Title, Titles[I]);
    const int Count = Sentences(Lesson.Notes);
    EXPECT_TRUE(Count >= 3 && Count <= 6) << Lesson.Title << ": " << Count << " sentences";
    EXPECT_FALSE(Lesson.Upper.References.empty()) << Lesson.Title;
    EXPECT_TRUE(LessonSetup(I) == Lesson);
    const TSetupReading Back = ReadSetup(WriteSetup(Lesson, "1.1"));
    ASSERT_TRUE(Back.Setup) << Lesson.Title;
    EXPECT_TRUE(*Back.Setup == Lesson) << Lesson.Title;
    EXPECT_NE(std::string(LessonFileName(I)).find(".quenzel"), std::string::npos);
  }
  EXPECT_THROW(LessonText(LessonCount), std::out_of_range);
}

TEST(SetupLessons, ReferencesOfTheLessonsUseTheWindowsTheirNotesName) {
  const auto Windows = [](const TSetup& S) {
    std::string Names;
    for (const TReferenceSetup& R : S.Upper.References) Names += std::string(WindowCaption(R.Window)) + ";";
    return Names;
  };
  EXPECT_EQ(Windows(LessonSetup(0)), "Rectangular;Hanning;");
  EXPECT_EQ(Windows(LessonSetup(1)), "Rectangular;");
  EXPECT_EQ(Windows(LessonSetup(2)), "Rectangular;Hanning;Blackmann;");
  EXPECT_EQ(Windows(LessonSetup(3)), "Hanning;");
  EXPECT_EQ(Windows(LessonSetup(4)), "Hanning;");
}

// A lesson's signal and window analysed as the window analyses them.
class TLessonSpectrum {
public:
  TLessonSpectrum(const TSignalSetup& Signal, int Window) {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
    const TGenerationOutcome Outcome = GenerateSignal(Signal.Settings, *FSignal);
    EXPECT_TRUE(Outcome.Ok);
    AnalyzeTimeSignal(*FSignal, *FSpectrum, Window, Signal.WindowKeptSamples ? Outcome.KeptSamples : FSignal->Count);
  }
  double Line(int K) const { return FSpectrum->Magnitude[K]; }
  double Highest(int From, int To) const {
    double Top = 0;
    for (int K = From; K <= To; ++K) Top = std::max(Top, Line(K));
    return Top;
  }
  // A line above both neighbours: a peak the eye can find.
  bool Peak(int K) const { return Line(K) > Line(K - 1) && Line(K) > Line(K + 1); }

private:
  std::unique_ptr<TTImeSignal> FSignal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> FSpectrum = std::make_unique<TSpectrum>();
};

TEST(SetupLessons, FlatTopReadsTheAmplitudeThatHanningLosesToScalloping) {
  const TSetup Lesson = LessonSetup(4);
  const TReferenceMaking Hanning = MakingOf(Lesson, Lesson.Upper.References[0]);
  // Hanning's scalloping loss half-way between two lines is 1.42 dB
  // (Harris, 1978): the sine of amplitude 1 reads 0.849.
  EXPECT_NEAR(TLessonSpectrum(Hanning.Signal, Hanning.Window.Index).Highest(90, 111), 0.849, 0.002);
  EXPECT_NEAR(TLessonSpectrum(Lesson.Signal, Lesson.Window.Index).Highest(90, 111), 1.0, 0.005);
}

TEST(SetupLessons, TheWeakToneIsFoundWithBlackmannAndLostUnderRectangular) {
  for (int Index : {1, 2}) {
    const TSetup Lesson = LessonSetup(Index);
    const TReferenceMaking Rectangular = MakingOf(Lesson, Lesson.Upper.References[0]);
    const TLessonSpectrum Blackmann(Lesson.Signal, FindWindow("Blackmann"));
    const TLessonSpectrum Under(Rectangular.Signal, Rectangular.Window.Index);
    // 56.5 Hz falls between lines 56 and 57.
    EXPECT_TRUE(Blackmann.Peak(56) || Blackmann.Peak(57)) << Lesson.Title;
    EXPECT_FALSE(Under.Peak(56) || Under.Peak(57)) << Lesson.Title;
  }
}

TEST(SetupLessons, ZeroPaddingMergesTheTonesThatAllTheSamplesResolve) {
  const TSetup Lesson = LessonSetup(3);
  const TReferenceMaking Full = MakingOf(Lesson, Lesson.Upper.References[0]);
  const TLessonSpectrum Padded(Lesson.Signal, Lesson.Window.Index);
  const TLessonSpectrum Resolved(Full.Signal, Full.Window.Index);
  // One lobe over 50 and 54 Hz with 128 samples; two peaks and a null
  // between them with 1024.
  EXPECT_TRUE(Padded.Peak(52));
  EXPECT_FALSE(Padded.Peak(50) || Padded.Peak(54));
  EXPECT_TRUE(Resolved.Peak(50) && Resolved.Peak(54));
  EXPECT_LT(Resolved.Line(52), 1e-3);
}

}  // namespace

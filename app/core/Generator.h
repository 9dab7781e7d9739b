#pragma once
// The core room (app/core, target appcore): what the window computes, as
// plain C++ over the records and plain values, with no Qt: the generator,
// the analysis, the window figures table, where the window goes on a screen,
// the pace of the charts' announcements and the reference traces a pane
// keeps. It uses signal and dsp only. Beside it, appsummary turns a chart's
// values into its screen-reader text.
//
// The test-signal generator: turns the user's settings into the samples of a
// time-signal record. Plain C++; the main window only gathers its control
// texts into a TSignalSettings and shows the outcome in its status bar.

#include <cstdint>
#include <exception>
#include <string>

#include "Impairments.h"
#include "TimeSignal.h"

// Raised for an invalid entry: a component 1 that can produce no signal, and
// inside GenerateSignal also a text that is not a whole number or a divisor
// of 0. GenerateSignal catches it and reports the failure in its outcome.
class EEntryInvalid : public std::exception {
public:
  const char* what() const noexcept override { return ""; }
};

// Samples per second, seconds of signal and the sample time of sample 0.
extern std::int32_t SampleRate;
extern std::int32_t SignalSeconds;
extern std::int32_t SampleOffset;

enum TSignalType : int {
  stSinus = 0,
  stImpuls = 1,
  stTriangle = 2,
  stSquare = 3,
  stTransient = 4,
  stMultiply = 5,
};

// The settings as the controls hold them: the fourteen texts and the states.
struct TSignalSettings {
  std::string FreqDivide = "1";
  std::string Signal1Frequency = "1", Signal1PhaseShift = "0", Signal1Amplitude = "1", Signal1DC = "0";
  std::string Signal2Frequency = "0", Signal2PhaseShift = "0", Signal2Amplitude = "0", Signal2DC = "0";
  std::string Signal3Frequency = "0", Signal3PhaseShift = "0", Signal3Amplitude = "0", Signal3DC = "0";
  std::string ZeroPadd = "1024";
  int SignalType = stSinus;
  bool TiedFrequency = false;  // "Harmonic"
  bool PhaseBox = false;       // "Phase"
  bool TimerEnabled = false;
};

// Colours are 24-bit RGB with red in the low byte.
constexpr std::uint32_t StatusBlack = 0x000000;
constexpr std::uint32_t StatusRed = 0x0000FF;

struct TGenerationOutcome {
  bool Ok;
  const char* StatusText;      // " Ok!" or " Invalid data entry!"
  std::uint32_t StatusColor;   // StatusBlack or StatusRed
  int KeptSamples = 0;         // on success: the samples the zero padding kept, 2..N
};

// The outcome of a failed check: " Invalid data entry!" in red. The window
// gives it for an entry it checks itself before any generation.
TGenerationOutcome InvalidEntryOutcome();

// Strict whole-number conversion: optional sign, decimal digits, 32-bit range.
// Returns false for anything else (empty, spaces, separators, letters) and
// then leaves Value alone.
bool TryStrToInt(const std::string& Text, std::int32_t& Value);

// How many leading samples of Count a zero padding of ZeroPadd keeps: it is
// raised to 2 if smaller, and a ZeroPadd of Count or more keeps them all.
int KeptSamples(std::int32_t ZeroPadd, int Count);

// Raises EEntryInvalid when component 1 has neither amplitude nor DC, or
// neither frequency nor DC.
void ValidateComponentOne(float Amplitude, float Frequency, float DC);

// Fills Signal from Settings with N = SampleRate * SignalSeconds samples
// (1 <= N <= SignalCapacity), advances or resets SampleOffset and, with
// "Phase", adds 0.001 to the last sample. On a failure (a text that is not a
// whole number, an invalid component 1, a divisor of 0 for the sine-based
// types) the samples and SampleOffset keep their values and "Phase" is not
// applied; only Count, Rate and Duration are rewritten. Allocates nothing on
// success.
TGenerationOutcome GenerateSignal(const TSignalSettings& Settings, TTImeSignal& Signal);

// The same with the impairments that are on applied to the samples the
// signal type computed, before the zero padding and "Phase"; RunTick picks
// the noise (NoiseSeedAt). Impairments that are not valid fail the
// generation as an invalid text does. A failed generation applies nothing.
TGenerationOutcome GenerateSignal(const TSignalSettings& Settings, const TImpairments& Impairments,
                                  std::uint64_t RunTick, TTImeSignal& Signal);

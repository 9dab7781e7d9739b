// Fuzz target: the strict whole-number conversion, the generator and the
// analysis. Input: a type byte, a flags byte ("Harmonic", "Phase", Run), a
// window byte, three bytes of sample offset, then the fourteen setting texts
// separated by newlines, in the order of the form (missing ones keep the
// form's defaults).

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Analysis.h"
#include "FuzzInput.h"
#include "Generator.h"
#include "WindowTable.h"

namespace {

constexpr std::int32_t ProgramRate = 1024;
constexpr std::int32_t ProgramSeconds = 1;
constexpr int N = ProgramRate * ProgramSeconds;
constexpr std::int32_t OffsetWrap = 2000000;

// An independent reading of a whole number: the characters checked here,
// the value read by the C library.
bool ReferenceWholeNumber(const std::string& Text, std::int32_t& Value) {
  std::size_t First = Text.empty() || (Text[0] != '+' && Text[0] != '-') ? 0 : 1;
  if (First == Text.size()) return false;
  for (std::size_t I = First; I < Text.size(); ++I)
    if (Text[I] < '0' || Text[I] > '9') return false;
  errno = 0;
  const long long Read = std::strtoll(Text.c_str(), nullptr, 10);
  if (errno == ERANGE || Read < INT32_MIN || Read > INT32_MAX) return false;
  Value = static_cast<std::int32_t>(Read);
  return true;
}

// Every text converts as the reference reads it, and a failure leaves the
// target alone.
bool CheckConversion(const std::string& Text) {
  std::int32_t Expected = 0;
  const bool ExpectedOk = ReferenceWholeNumber(Text, Expected);
  std::int32_t Value = 0x5A5A5A5A;
  const bool Ok = TryStrToInt(Text, Value);
  FuzzCheck(Ok == ExpectedOk, "TryStrToInt accepts exactly the whole numbers in 32 bits");
  FuzzCheck(Ok ? Value == Expected : Value == 0x5A5A5A5A, "TryStrToInt value, or the target left alone");
  return Ok;
}

TSignalSettings DecodeSettings(TFuzzInput& In) {
  TSignalSettings S;
  S.SignalType = In.Byte() % 7;  // 6 lies outside the six types
  const std::uint8_t Flags = In.Byte();
  S.TiedFrequency = Flags & 1;
  S.PhaseBox = Flags & 2;
  S.TimerEnabled = Flags & 4;
  return S;
}

std::vector<std::string*> TextsOf(TSignalSettings& S) {
  return {&S.FreqDivide,        &S.Signal1Frequency, &S.Signal1PhaseShift, &S.Signal1Amplitude, &S.Signal1DC,
          &S.Signal2Frequency,  &S.Signal2PhaseShift, &S.Signal2Amplitude, &S.Signal2DC,        &S.Signal3Frequency,
          &S.Signal3PhaseShift, &S.Signal3Amplitude, &S.Signal3DC,        &S.ZeroPadd};
}

// Whether the generator must accept the settings: all texts whole numbers,
// component 1 able to give a signal, a divisor for the sine-based types.
bool ShouldSucceed(TSignalSettings& S) {
  std::int32_t V[14] = {};
  int K = 0;
  bool AllWhole = true;
  for (std::string* Text : TextsOf(S)) {
    AllWhole = CheckConversion(*Text) && AllWhole;
    ReferenceWholeNumber(*Text, V[K++]);
  }
  if (!AllWhole) return false;
  const float Frequency = static_cast<float>(V[1]), Amplitude = static_cast<float>(V[3]), DC = static_cast<float>(V[4]);
  if (Amplitude == 0 && DC == 0) return false;
  if (Frequency == 0 && DC == 0) return false;
  const bool UsesDivide = S.SignalType == stSinus || S.SignalType == stImpuls || S.SignalType == stMultiply;
  return !(V[0] == 0 && UsesDivide);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TFuzzInput In(Data, Size);
  TSignalSettings Settings = DecodeSettings(In);
  const int Window = In.Byte() % (WindowTableSize() + 1);  // the last lies past the window table
  const std::int32_t Offset = static_cast<std::int32_t>((In.Byte() << 16 | In.Byte() << 8 | In.Byte()) % (OffsetWrap + N));
  for (std::string* Text : TextsOf(Settings)) {
    if (In.Empty()) break;
    *Text = In.Field('\n');
  }
  const bool Expected = ShouldSucceed(Settings);

  SampleRate = ProgramRate;
  SignalSeconds = ProgramSeconds;
  SampleOffset = Offset;
  static TTImeSignal Signal;
  static TSpectrum Spectrum;
  std::vector<float> Before(Signal.Samples, Signal.Samples + N);
  const TGenerationOutcome Outcome = GenerateSignal(Settings, Signal);
  FuzzCheck(Signal.Count == N && Signal.Rate == ProgramRate && Signal.Duration == ProgramSeconds,
            "Count, Rate and Duration always written");
  FuzzCheck(Outcome.Ok == Expected, "the generator accepts exactly the valid settings");
  if (Outcome.Ok) {
    FuzzCheck(std::strcmp(Outcome.StatusText, " Ok!") == 0 && Outcome.StatusColor == StatusBlack, "success shown in black");
    std::int32_t Next = Settings.TimerEnabled ? Offset + N - 1 : 0;
    if (Next > OffsetWrap) Next = 0;
    FuzzCheck(SampleOffset == Next, "the offset advances by N - 1 while running, else goes back to 0");
  } else {
    FuzzCheck(std::strcmp(Outcome.StatusText, " Invalid data entry!") == 0 && Outcome.StatusColor == StatusRed,
              "failure shown in red");
    FuzzCheck(SampleOffset == Offset, "a failed generation keeps the offset");
    FuzzCheck(std::memcmp(Before.data(), Signal.Samples, N * sizeof(float)) == 0, "a failed generation keeps the samples");
    return 0;
  }
  AnalyzeTimeSignal(Signal, Spectrum, Window);
  FuzzCheck(Spectrum.Lines == N / 2 && Spectrum.TopFrequency == N / 2, "512 lines up to 512 Hz");
  return 0;
}

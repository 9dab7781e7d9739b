#include "Generator.h"

#include <climits>
#include <cmath>

std::int32_t SampleRate = 0;
std::int32_t SignalSeconds = 0;
std::int32_t SampleOffset = 0;

namespace {

constexpr double Pi = 3.141592653589793;
constexpr std::int32_t OffsetWrap = 2000000;  // beyond this the animation time starts again at 0
constexpr std::int32_t MinZeroPadd = 2;       // at least two samples are kept
constexpr double PhaseMark = 0.001;           // what "Phase" adds to the last sample

const char* const StatusOk = " Ok!";
const char* const StatusInvalid = " Invalid data entry!";

struct TComponent {
  float Frequency, PhaseShift, Amplitude, DC;
};

// The settings once converted: whole numbers, the signal values as floats.
struct TSignalValues {
  std::int32_t Divide;
  TComponent C[3];
  std::int32_t ZeroPadd;
};

// Everything one sample formula needs besides the index.
struct TSampleFrame {
  int N;
  double Duration;
  std::int32_t Offset;
  double CycleBase;  // N * D, in double so that a large D does not wrap
};

std::int32_t ConvertSetting(const std::string& Text) {
  std::int32_t value = 0;
  if (!TryStrToInt(Text, value)) throw EEntryInvalid();
  return value;
}

void ConvertComponent(const TSignalSettings& S, int k, TComponent& C) {
  const std::string* texts[3][4] = {
      {&S.Signal1Frequency, &S.Signal1PhaseShift, &S.Signal1Amplitude, &S.Signal1DC},
      {&S.Signal2Frequency, &S.Signal2PhaseShift, &S.Signal2Amplitude, &S.Signal2DC},
      {&S.Signal3Frequency, &S.Signal3PhaseShift, &S.Signal3Amplitude, &S.Signal3DC},
  };
  C.Frequency = static_cast<float>(ConvertSetting(*texts[k][0]));
  C.PhaseShift = static_cast<float>(ConvertSetting(*texts[k][1]));
  C.Amplitude = static_cast<float>(ConvertSetting(*texts[k][2]));
  C.DC = static_cast<float>(ConvertSetting(*texts[k][3]));
}

// Converts the fourteen texts in the order of the form; the first bad text
// ends the conversion, the ones after it are not read.
TSignalValues ConvertSettings(const TSignalSettings& S) {
  TSignalValues v{};
  v.Divide = ConvertSetting(S.FreqDivide);
  for (int k = 0; k < 3; ++k) ConvertComponent(S, k, v.C[k]);
  v.ZeroPadd = ConvertSetting(S.ZeroPadd);
  return v;
}

bool UsesDivide(int Type) { return Type == stSinus || Type == stImpuls || Type == stMultiply; }

// The angle of a component at time t: pi * (2 f t / (N D) + p / 180).
double Angle(const TSampleFrame& F, double Frequency, double PhaseShift, double t) {
  return Pi * (2.0 * Frequency * t / F.CycleBase + PhaseShift / 180.0);
}

double DCSum(const TSignalValues& v) {
  return static_cast<double>(v.C[0].DC) + v.C[1].DC + v.C[2].DC;
}

// A component of amplitude 0 adds a signed zero; leaving it out cannot
// change a sample, because the DC sum (+0 or non-zero) is always added last.
void GenerateSinus(const TSignalValues& v, bool Tied, const TSampleFrame& F, float Samples[]) {
  double f[3] = {v.C[0].Frequency, v.C[1].Frequency, v.C[2].Frequency};
  if (Tied) {
    f[1] = 2.0 * f[0];
    f[2] = 3.0 * f[0];
  }
  int active[3];
  int count = 0;
  for (int k = 0; k < 3; ++k)
    if (v.C[k].Amplitude != 0.0f) active[count++] = k;
  const double dc = DCSum(v);
  for (int i = 0; i < F.N; ++i) {
    const double t = static_cast<double>(F.Offset) + i;
    double x = 0.0;
    for (int a = 0; a < count; ++a) {
      const TComponent& c = v.C[active[a]];
      x += c.Amplitude * std::sin(Angle(F, f[active[a]], c.PhaseShift, t));
    }
    Samples[i] = static_cast<float>(x + dc);
  }
}

double ImpulsValue(const TSignalValues& v, const double f[3], const TSampleFrame& F, int i) {
  const double t = static_cast<double>(F.Offset) + i;
  double x = 0.0;
  for (int k = 0; k < 3; ++k) {
    const TComponent& c = v.C[k];
    if (c.Amplitude == 0.0f) continue;  // adds a signed zero, see GenerateSinus
    const double numerator = c.Amplitude * std::sin(Angle(F, (k + 1) * f[0], c.PhaseShift, t));
    x += numerator / Angle(F, f[k], 0.0, t);
  }
  return x + DCSum(v);
}

// sin(k w1 + pk) / wk summed over the components; sample 0 repeats sample 1.
void GenerateImpuls(const TSignalValues& v, const TSampleFrame& F, float Samples[]) {
  double f[3];
  for (int k = 0; k < 3; ++k) f[k] = v.C[k].Frequency == 0.0f ? 1.0 : v.C[k].Frequency;
  for (int i = 1; i < F.N; ++i) Samples[i] = static_cast<float>(ImpulsValue(v, f, F, i));
  if (F.N > 0) Samples[0] = F.N > 1 ? Samples[1] : static_cast<float>(ImpulsValue(v, f, F, 1));
}

// Angle of component 1 in degrees, reduced into [0, 360).
double ReducedDegrees(const TComponent& c, const TSampleFrame& F, int i) {
  const double t = static_cast<double>(F.Offset) + i;
  const double theta = 360.0 * F.Duration * c.Frequency * t / F.N + c.PhaseShift;
  return theta - 360.0 * std::floor(theta / 360.0);
}

void GenerateTriangle(const TComponent& c, const TSampleFrame& F, float Samples[]) {
  const double A = c.Amplitude;
  for (int i = 0; i < F.N; ++i) {
    const double r = ReducedDegrees(c, F, i);
    double x;
    if (r < 90.0) x = A * r / 90.0;
    else if (r < 270.0) x = A * 2.0 * (1.0 - r / 180.0);
    else x = A * 2.0 * (r / 180.0 - 2.0);
    Samples[i] = static_cast<float>(x);
  }
}

void GenerateSquare(const TComponent& c, const TSampleFrame& F, float Samples[]) {
  for (int i = 0; i < F.N; ++i) Samples[i] = ReducedDegrees(c, F, i) < 180.0 ? c.Amplitude : -c.Amplitude;
}

// A linear sweep from f1 to f2 over the index, independent of the offset.
void GenerateTransient(const TSignalValues& v, const TSampleFrame& F, float Samples[]) {
  const double f1 = v.C[0].Frequency, f2 = v.C[1].Frequency;
  const double N = F.N;
  const double c0 = 2.0 * Pi * f1 * F.Duration / N;
  const double c1 = 2.0 * Pi * F.Duration * (f2 - f1) / (N * N);
  const double A = v.C[0].Amplitude;
  for (int i = 0; i < F.N; ++i) Samples[i] = static_cast<float>(A * std::sin(i * (c0 + c1 * i / 2.0)));
}

double ComponentValue(const TComponent& c, const TSampleFrame& F, double t) {
  return c.Amplitude * std::sin(Angle(F, c.Frequency, c.PhaseShift, t));
}

void GenerateMultiply(const TSignalValues& v, const TSampleFrame& F, float Samples[]) {
  const TComponent& c1 = v.C[0];
  const TComponent& c2 = v.C[1];
  const bool only1 = c2.Amplitude == 0.0f || c2.Frequency == 0.0f;
  const bool only2 = !only1 && (c1.Amplitude == 0.0f || c1.Frequency == 0.0f);
  for (int i = 0; i < F.N; ++i) {
    const double t = static_cast<double>(F.Offset) + i;
    double x;
    if (only1) {
      x = ComponentValue(c1, F, t);
    } else if (only2) {
      x = ComponentValue(c2, F, t);
    } else {
      const double s1 = ComponentValue(c1, F, t), s2 = ComponentValue(c2, F, t);
      x = s1 * s2 + s1 + s2;
    }
    Samples[i] = static_cast<float>(x);
  }
}

void GenerateSamples(const TSignalSettings& S, const TSignalValues& v, const TSampleFrame& F, float Samples[]) {
  switch (S.SignalType) {
    case stSinus: GenerateSinus(v, S.TiedFrequency, F, Samples); break;
    case stImpuls: GenerateImpuls(v, F, Samples); break;
    case stTriangle: GenerateTriangle(v.C[0], F, Samples); break;
    case stSquare: GenerateSquare(v.C[0], F, Samples); break;
    case stTransient: GenerateTransient(v, F, Samples); break;
    case stMultiply: GenerateMultiply(v, F, Samples); break;
    default: break;  // an unknown type leaves the samples as they are
  }
}

void ApplyZeroPadding(std::int32_t ZeroPadd, int N, float Samples[]) {
  for (int i = KeptSamples(ZeroPadd, N); i < N; ++i) Samples[i] = 0.0f;
}

// While the animation runs, the next signal starts at the time of this
// signal's last sample.
void AdvanceOffset(bool TimerEnabled, int N) {
  if (!TimerEnabled) {
    SampleOffset = 0;
    return;
  }
  SampleOffset += N - 1;
  if (SampleOffset > OffsetWrap) SampleOffset = 0;
}

}  // namespace

int KeptSamples(std::int32_t ZeroPadd, int Count) {
  const std::int32_t Kept = ZeroPadd < MinZeroPadd ? MinZeroPadd : ZeroPadd;
  return Kept < Count ? static_cast<int>(Kept) : Count;
}

TGenerationOutcome InvalidEntryOutcome() { return {false, StatusInvalid, StatusRed}; }

bool TryStrToInt(const std::string& Text, std::int32_t& Value) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < Text.size() && (Text[pos] == '+' || Text[pos] == '-')) negative = Text[pos++] == '-';
  if (pos == Text.size()) return false;
  // Accumulate as a negative number: its range holds INT32_MIN.
  std::int64_t magnitude = 0;
  for (; pos < Text.size(); ++pos) {
    const char ch = Text[pos];
    if (ch < '0' || ch > '9') return false;
    magnitude = magnitude * 10 + (ch - '0');
    if (magnitude > static_cast<std::int64_t>(INT32_MAX) + 1) return false;
  }
  if (!negative && magnitude > INT32_MAX) return false;
  Value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

void ValidateComponentOne(float Amplitude, float Frequency, float DC) {
  if (Amplitude == 0.0f && DC == 0.0f) throw EEntryInvalid();
  if (Frequency == 0.0f && DC == 0.0f) throw EEntryInvalid();
}

TGenerationOutcome GenerateSignal(const TSignalSettings& Settings, TTImeSignal& Signal) {
  return GenerateSignal(Settings, TImpairments{}, 0, Signal);
}

TGenerationOutcome GenerateSignal(const TSignalSettings& Settings, const TImpairments& Impairments,
                                  std::uint64_t RunTick, TTImeSignal& Signal) {
  const int N = SampleRate * SignalSeconds;
  Signal.Count = N;
  Signal.Duration = SignalSeconds;
  Signal.Rate = SampleRate;
  int kept = N;
  try {
    const TSignalValues v = ConvertSettings(Settings);
    ValidateComponentOne(v.C[0].Amplitude, v.C[0].Frequency, v.C[0].DC);
    // The sine-based types divide by N * D: a D of 0 is a division by zero,
    // found before any sample is written.
    if (v.Divide == 0 && UsesDivide(Settings.SignalType)) throw EEntryInvalid();
    if (!ValidImpairments(Impairments)) throw EEntryInvalid();
    const TSampleFrame frame{N, Signal.Duration, SampleOffset, static_cast<double>(N) * v.Divide};
    GenerateSamples(Settings, v, frame, Signal.Samples);
    ApplyImpairments(Impairments, RunTick, N, Signal.Samples);
    ApplyZeroPadding(v.ZeroPadd, N, Signal.Samples);
    kept = KeptSamples(v.ZeroPadd, N);
    AdvanceOffset(Settings.TimerEnabled, N);
  } catch (const EEntryInvalid&) {
    return {false, StatusInvalid, StatusRed};
  }
  // "Phase" marks the last sample of a new signal only: applied to the kept
  // samples of a failed run it would add up cycle after cycle.
  if (Settings.PhaseBox && N > 0)
    Signal.Samples[N - 1] = static_cast<float>(Signal.Samples[N - 1] + PhaseMark);
  return {true, StatusOk, StatusBlack, kept};
}

#include "Graphs.h"

#include <QString>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "Dsp.h"

namespace {

// The one look of every view's series: a solid yellow line of one pixel,
// drawn in copy mode, with nothing filled under it.
constexpr int SeriesLineWidth = 1;

// Decibel display: the floor of the Y axis, and the factors of an amplitude
// ratio and of a power ratio.
constexpr double DecibelFloor = -160;
constexpr double DecibelOfZero = -140;  // where an exact 0 is shown
constexpr float AmplitudeDecibelFactor = 20.0f;
constexpr float PowerDecibelFactor = 10.0f;

// Head room above the largest value, and how far the largest value may fall
// below the top before the range is tightened.
constexpr double TimeHeadRoom = 1.1;
constexpr double TimeShrinkLimit = 2.0;
constexpr double SpectrumHeadRoom = 1.2;
constexpr double SpectrumGrowLimit = 1.1;
constexpr double SpectrumShrinkLimit = 1.8;

constexpr double PhaseTop = 360;

// The continuous spectrum: a dim amber, the yellow lines' own hue at about
// half their brightness, apart from the axes' lime and the grid's gray.
constexpr TColor ContinuousColor = 0x246078;
constexpr int ContinuousLineWidth = 1;

const QString TimeTitle = QStringLiteral("Time signal");
const QString TimeXName = QStringLiteral("Time in msec");
const QString TimeYName = QStringLiteral("Amplitude in mm/s");
const QString FrequencyName = QStringLiteral("Frequency in Hz");
const QString PhaseTitle = QStringLiteral("Phase spectrum");
const QString PhaseYName = QStringLiteral("Phase in degrees");

// Title and Y names of one kind of the amplitude view; the decibels relative
// to the largest line or to 1 mm/s.
struct TKindNames {
  const char* Kind;
  QString Title;
  QString LinearName;
  QString DecibelName;
  QString AbsoluteDecibelName;
};

const TKindNames KindNames[] = {
    {"Rms", QStringLiteral("RMS frequency spectrum"), QStringLiteral("Amplitude in mm/s Rms"),
     QStringLiteral("Rms [dB]"), QStringLiteral("Rms [dB re 1 mm/s]")},
    {"Power", QStringLiteral("Power frequency spectrum"), QStringLiteral("Power"),
     QStringLiteral("Power [dB]"), QString::fromUtf8("Power [dB re 1 (mm/s)\xC2\xB2]")},
    {"Amplitude", QStringLiteral("Frequency spectrum"), QStringLiteral("Amplitude in mm/s"),
     QStringLiteral("Amplitude [dB]"), QStringLiteral("Amplitude [dB re 1 mm/s]")},
};

// The decibel axis keeps its 0 dB top while nothing shown stands higher
// than this (a tone of 1 reads 1 only to 32-bit precision); above, its top
// goes up in steps of 20 dB.
constexpr double DecibelTopTolerance = 0.01;
constexpr double DecibelTopStep = 20;

double DecibelTopOver(double Largest) {
  if (!(Largest > DecibelTopTolerance)) return 0;
  return std::ceil(Largest / DecibelTopStep) * DecibelTopStep;
}

// The largest of Count values, whatever their sign; the first for a start.
float LargestOf(int Count, const float Values[]) {
  float Largest = Count > 0 ? Values[0] : 0.0f;
  for (int i = 1; i < Count; ++i)
    if (Values[i] > Largest) Largest = Values[i];
  return Largest;
}

const TKindNames* NamesOf(const std::string& Kind) {
  for (const TKindNames& Names : KindNames)
    if (Kind == Names.Kind) return &Names;
  return nullptr;
}

// Protocol steps 1 to 3: empty lists and the one series of Count points.
void StartDraw(TGraph& Graph, int Count) {
  Graph.Changed = false;
  Graph.TechGraph->ClearXY();
  Graph.TechGraph->ClearSeries();
  Graph.TechGraph->AddSeries(Count, clYellow, psSolid, SeriesLineWidth, pmCopy, clBlack, bsClear);
}

// Opens the update bracket before the first setting of this Draw is written.
void EnterGroup(TGraph& Graph) {
  if (!Graph.Changed) Graph.TechGraph->BeginUpdate();
  Graph.Changed = true;
}

// One full repaint with the new settings, or the plot area over the old axes;
// the window's traces are added last, after the view's own, and drawn behind them.
void FinishDraw(TGraph& Graph, int ShownSpectra) {
  if (Graph.BackTraces) Graph.BackTraces->AddTo(*Graph.TechGraph, ShownSpectra);
  if (Graph.Changed)
    Graph.TechGraph->EndUpdate();
  else
    Graph.TechGraph->Replot();
}

// Power: each value squared in double and clamped to the largest float, so
// an extreme magnitude shows at the top instead of reaching the chart as inf
// (and, in decibels, as NaN).
void SquareInRange(int Count, float Values[]) {
  constexpr double Largest = std::numeric_limits<float>::max();
  for (int i = 0; i < Count; ++i) {
    const double Square = static_cast<double>(Values[i]) * Values[i];
    Values[i] = static_cast<float>(Square > Largest ? Largest : Square);
  }
}

// The lines' decibels for a curve of thousands of points: the same rules as
// ToDecibel (an exact 0 at -140, a floor at -160), the logarithm taken in
// 32 bits, which ToDecibel holds it in anyway.
void CurveToDecibel(int Count, float Values[], float Reference, float Factor) {
  const float Inverse = 1.0f / Reference;
  for (int i = 0; i < Count; ++i) {
    const float v = Values[i];
    const float db = v == 0.0f ? static_cast<float>(DecibelOfZero) : Factor * std::log10(v * Inverse);
    Values[i] = db < DecibelFloor ? static_cast<float>(DecibelFloor) : db;
  }
}

// Line i lies at i * TopFrequency / Lines Hz; the product is whole, so it is
// exact in double.
double LineFrequency(int Line, const TSpectrum& Spectrum) {
  return static_cast<double>(Line) * Spectrum.TopFrequency / Spectrum.Lines;
}

// What the readout calls each view's values: the time axis counts samples,
// the spectra are over frequency; the axis names cannot tell the units.
const TReadoutDescription TimeReadout{"time", false, "sample ", "", " mm/s"};
const TReadoutDescription PhaseReadout{"phase", false, "", " Hz", "\xC2\xB0"};

TReadoutDescription SpectrumReadout(const std::string& Kind, bool Decibel) {
  if (Kind == "Power") return {"power", Decibel, "", " Hz", Decibel ? " dB" : " mm\xC2\xB2/s\xC2\xB2"};
  return {Kind == "Rms" ? "rms" : "amplitude", Decibel, "", " Hz", Decibel ? " dB" : " mm/s"};
}

}  // namespace

// ---- time signal ----

void TTimeGraph::Draw() {
  const int Count = Signal->Count;
  StartDraw(*this, Count);
  TechGraph->SetReadoutDescription(TimeReadout);
  MaxAbsValue(Count, Signal->Samples, Signal->MaxAbs);
  SetAxis();
  SetRange(Signal->MaxAbs);

  const double SampleSpan = Signal->Duration * Count;
  for (int i = 0; i < Count; ++i) {
    TechGraph->AddX(static_cast<double>(i) * Signal->Rate / SampleSpan);
    TechGraph->AddY(Signal->Samples[i]);
  }

  if (TechGraph->YLog()) {
    EnterGroup(*this);
    TechGraph->SetYLog(false);
  }
  FinishDraw(*this, 0);
}

void TTimeGraph::SetAxis() {
  if (TechGraph->Title() == TimeTitle && TechGraph->XMax() == Signal->Count && TechGraph->XMin() == 0)
    return;
  EnterGroup(*this);
  TechGraph->SetTitle(TimeTitle);
  TechGraph->SetXName(TimeXName);
  TechGraph->SetYName(TimeYName);
  TechGraph->SetXMin(0);
  TechGraph->SetXMax(Signal->Count);
}

// Symmetric range around 0 with a tenth of head room. A non-zero top is
// rewritten on every Draw; with peak scale each end only moves outwards.
void TTimeGraph::SetRange(double Peak) {
  const double Top = TimeHeadRoom * Peak;
  const double YMax = TechGraph->YMax();
  if (!(Top > YMax || TimeShrinkLimit * Peak < YMax || YMax != 0)) return;
  EnterGroup(*this);
  if (!PeakScale) {
    TechGraph->SetYMax(Top);
    TechGraph->SetYMin(-Top);
    return;
  }
  if (Top > TechGraph->YMax()) TechGraph->SetYMax(Top);
  if (-Top < TechGraph->YMin()) TechGraph->SetYMin(-Top);
}

// ---- amplitude, RMS and power spectrum ----

void TAmpltGraph::Draw() {
  const int Count = Spectrum->Lines;
  StartDraw(*this, Count);
  TechGraph->SetReadoutDescription(SpectrumReadout(Kind, LogScale));
  if (Stems) TechGraph->SetSeriesStems(0, true);
  DeriveValues(Count);
  if (Continuous) DeriveContinuous();
  DeriveBackSpectra();
  SetNames();
  SetFrequencyAxis();
  SetRange();
  SetDecibelFloor();
  SetLinearAxis();
  for (int i = 0; i < Count; ++i) {
    TechGraph->AddX(LineFrequency(i, *Spectrum));
    TechGraph->AddY(Values[i]);
  }
  if (Continuous) AddContinuous();
  AddBackSpectra();
  FinishDraw(*this, FBackCount);
}

namespace {

// Values of one kind from Count amplitudes: RMS, power (squares) or as they are.
void DeriveKind(int Count, const float Source[], float Target[], const std::string& Kind) {
  CopyValues(Count, Source, Target);
  if (Kind == "Rms")
    PeakToRms(Count, Target);
  else if (Kind == "Power")
    SquareInRange(Count, Target);
}

}  // namespace

// The private copy in the kind asked for, its extremes written to the record.
// In decibels relative to the largest line that line is 0 dB; relative to
// 1 mm/s the record's Maximum is the largest line's decibels. Minimum keeps
// its linear value.
void TAmpltGraph::DeriveValues(int Count) {
  DeriveKind(Count, Spectrum->Magnitude, Values, Kind);
  const bool Power = Kind == "Power";
  MaxValue(Count, Values, Spectrum->Maximum);
  MinValue(Count, Values, Spectrum->Minimum);
  const bool Absolute = DbReference == TDecibelReference::OneMmPerSecond;
  DecibelReference = Absolute ? 1.0f : Spectrum->Maximum;
  FLargestLine = Spectrum->Maximum;
  if (!LogScale) return;
  ToDecibel(Count, Values, DecibelReference, Power ? PowerDecibelFactor : AmplitudeDecibelFactor);
  FLargestLine = Absolute ? LargestOf(Count, Values) : 0.0f;
  Spectrum->Maximum = FLargestLine;
}

// The kept spectra in the live trace's kind, scale and reference. Without a
// live line above 0 there is no largest line to divide by: the kept
// spectra's own largest value takes its place, so they stay finite.
void TAmpltGraph::DeriveBackSpectra() {
  FBackCount = 0;
  if (!BackTraces) return;
  const int Count = std::min(BackTraces->BackSpectrumCount(), MaxBackSpectra);
  const float Factor = Kind == "Power" ? PowerDecibelFactor : AmplitudeDecibelFactor;
  int Lines[MaxBackSpectra] = {};
  TBackSpectrum Backs[MaxBackSpectra];
  float LargestLinear = 0;
  for (int Index = 0; Index < Count; ++Index) {
    const TBackSpectrum Back = BackTraces->BackSpectrum(Index);
    const int Shown = std::min(Back.Lines, static_cast<int>(std::size(BackValues[0])));
    if (Back.Magnitude == nullptr || Shown <= 0) continue;
    Backs[FBackCount] = Back;
    Lines[FBackCount] = Shown;
    DeriveKind(Shown, Back.Magnitude, BackValues[FBackCount], Kind);
    float Largest = 0;
    MaxValue(Shown, BackValues[FBackCount], Largest);
    LargestLinear = std::max(LargestLinear, Largest);
    ++FBackCount;
  }
  FBackReference = DecibelReference > 0 ? DecibelReference : LargestLinear > 0 ? LargestLinear : 1.0f;
  for (int Slot = 0; Slot < FBackCount; ++Slot) {
    float* Target = BackValues[Slot];
    if (LogScale) ToDecibel(Lines[Slot], Target, FBackReference, Factor);
    FLargestBack[Slot] = LargestOf(Lines[Slot], Target);
    TBackCurve& Curve = FBackCurves[Slot];
    Curve.Shown = Backs[Slot].Continuous != nullptr;
    if (Curve.Shown) {
      DeriveBackCurve(Backs[Slot], Curve);
      FLargestBack[Slot] = std::max(FLargestBack[Slot], Curve.Largest);
    }
  }
}

void TAmpltGraph::DeriveBackCurve(const TBackSpectrum& Back, TBackCurve& Curve) {
  const bool SameReference =
      !LogScale || std::memcmp(&Curve.Reference, &FBackReference, sizeof FBackReference) == 0;
  if (Curve.Valid && Curve.Serial == Back.Serial && Curve.Kind == Kind && Curve.LogScale == LogScale && SameReference)
    return;
  DeriveKind(ContinuousPoints, Back.Continuous, Curve.Values, Kind);
  if (LogScale)
    CurveToDecibel(ContinuousPoints, Curve.Values, FBackReference,
                   Kind == "Power" ? PowerDecibelFactor : AmplitudeDecibelFactor);
  Curve.Largest = LargestOf(ContinuousPoints, Curve.Values);
  Curve.Serial = Back.Serial;
  Curve.Kind = Kind;
  Curve.LogScale = LogScale;
  Curve.Reference = FBackReference;
  Curve.Valid = true;
}

// Each kept spectrum as its own series after the view's, drawn behind.
void TAmpltGraph::AddBackSpectra() {
  int Derived = 0;
  const int Count = std::min(BackTraces ? BackTraces->BackSpectrumCount() : 0, MaxBackSpectra);
  for (int Index = 0; Index < Count && Derived < FBackCount; ++Index) {
    const TBackSpectrum Back = BackTraces->BackSpectrum(Index);
    const int Lines = std::min(Back.Lines, static_cast<int>(std::size(BackValues[0])));
    if (Back.Magnitude == nullptr || Lines <= 0) continue;
    TechGraph->AddSeries(Lines, Back.Colour, psSolid, SeriesLineWidth, pmCopy, clBlack, bsClear);
    const int Series = TechGraph->SeriesCount() - 1;
    if (Back.Legend) TechGraph->SetSeriesName(Series, *Back.Legend);
    TechGraph->SetSeriesBehind(Series, true);
    const float* Values = BackValues[Derived];
    for (int i = 0; i < Lines; ++i) {
      TechGraph->AddX(static_cast<double>(i) * Back.TopFrequency / Back.Lines);
      TechGraph->AddY(Values[i]);
    }
    const TBackCurve& Curve = FBackCurves[Derived++];
    if (!Curve.Shown) continue;
    TechGraph->AddSeries(ContinuousPoints, Back.Colour, psSolid, ContinuousLineWidth, pmCopy, clBlack, bsClear);
    TechGraph->SetSeriesBehind(TechGraph->SeriesCount() - 1, true);
    const double Step = Back.TopFrequency / Back.Lines / ContinuousPerLine;
    for (int p = 0; p < ContinuousPoints; ++p) {
      ContinuousX[p] = p * Step;
      ContinuousY[p] = Curve.Values[p];
    }
    TechGraph->AddPoints(ContinuousX, ContinuousY, ContinuousPoints);
  }
}

// The largest value of every trace shown, in the shown scale.
double TAmpltGraph::LargestShown() const {
  double Largest = FLargestLine;
  if (Continuous) Largest = std::max(Largest, static_cast<double>(FLargestContinuous));
  for (int Index = 0; Index < FBackCount; ++Index) Largest = std::max(Largest, static_cast<double>(FLargestBack[Index]));
  return Largest;
}

// The continuous spectrum as the lines: the same kind, and decibels on the
// lines' own reference, so that it meets every line.
// Both panes often show the same curve in the same kind and scale: the
// second derives nothing anew, nor does a curve the samples left as it was.
void TAmpltGraph::DeriveContinuous() {
  // The reference counts in decibels only, to the bit (a zero's sign too).
  const bool SameReference =
      !LogScale || std::memcmp(&FDerived.Reference, &DecibelReference, sizeof DecibelReference) == 0;
  const bool Same = FDerived.Valid && FDerived.Kind == Kind && FDerived.LogScale == LogScale && SameReference &&
                    std::memcmp(FDerived.Source, Continuous, sizeof FDerived.Source) == 0;
  if (Same) {
    FLargestContinuous = FDerived.Largest;
    return;
  }
  FDerived.Valid = false;
  std::memcpy(FDerived.Source, Continuous, sizeof FDerived.Source);
  DeriveKind(ContinuousPoints, Continuous, ContinuousValues, Kind);
  const bool Power = Kind == "Power";
  if (LogScale) CurveToDecibel(ContinuousPoints, ContinuousValues, DecibelReference, Power ? PowerDecibelFactor : AmplitudeDecibelFactor);
  FLargestContinuous = LargestOf(ContinuousPoints, ContinuousValues);
  FDerived.Kind = Kind;
  FDerived.LogScale = LogScale;
  FDerived.Reference = DecibelReference;
  FDerived.Largest = FLargestContinuous;
  FDerived.Valid = true;
}

// A second series after the lines' own, drawn behind them.
void TAmpltGraph::AddContinuous() {
  TechGraph->AddSeries(ContinuousPoints, ContinuousColor, psSolid, ContinuousLineWidth, pmCopy, clBlack, bsClear);
  TechGraph->SetSeriesBehind(TechGraph->SeriesCount() - 1, true);
  const double Step = static_cast<double>(Spectrum->TopFrequency) / Spectrum->Lines / ContinuousPerLine;
  for (int p = 0; p < ContinuousPoints; ++p) {
    ContinuousX[p] = p * Step;
    ContinuousY[p] = ContinuousValues[p];
  }
  TechGraph->AddPoints(ContinuousX, ContinuousY, ContinuousPoints);
}

// Also entered on the linear scale when the Y name still carries the decibel
// caption of an earlier Log picture of the same kind.
void TAmpltGraph::SetNames() {
  const TKindNames* Names = NamesOf(Kind);
  if (Names == nullptr) return;
  const QString& DecibelName =
      DbReference == TDecibelReference::OneMmPerSecond ? Names->AbsoluteDecibelName : Names->DecibelName;
  const QString& WantedYName = LogScale ? DecibelName : Names->LinearName;
  if (TechGraph->Title() == Names->Title && TechGraph->YName() == WantedYName) return;
  EnterGroup(*this);
  TechGraph->SetTitle(Names->Title);
  TechGraph->SetXName(FrequencyName);
  TechGraph->SetYName(Names->LinearName);
  if (LogScale) TechGraph->SetYName(DecibelName);
}

// Compared with Lines, set to TopFrequency: the two are equal in this program.
void TAmpltGraph::SetFrequencyAxis() {
  if (TechGraph->XMax() == Spectrum->Lines && TechGraph->XMin() == 0) return;
  EnterGroup(*this);
  TechGraph->SetXMin(0);
  TechGraph->SetXMax(Spectrum->TopFrequency);
}

// From the smallest value (or the decibel floor) to a fifth above the
// largest value shown, over every trace; in decibels to 0 dB or the
// multiple of 20 dB above. A non-zero top is rewritten on every Draw, with
// peak scale it only grows.
void TAmpltGraph::SetRange() {
  FDecibelTop = LogScale ? DecibelTopOver(LargestShown()) : 0;
  const double Largest = LogScale ? FDecibelTop : LargestShown();
  const double Smallest = Spectrum->Minimum;
  const double Top = LogScale ? FDecibelTop : SpectrumHeadRoom * Largest;
  const double YMax = TechGraph->YMax();
  if (!(SpectrumGrowLimit * Largest > YMax || SpectrumShrinkLimit * Largest < YMax || YMax != 0))
    return;
  EnterGroup(*this);
  if (PeakScale) {
    if (Top > TechGraph->YMax()) TechGraph->SetYMax(Top);
    SetLowerEnd(Smallest);
    return;
  }
  SetLowerEnd(Smallest);
  TechGraph->SetYMax(Top);
}

// The smallest value, then on the decibel scale the floor in its place.
void TAmpltGraph::SetLowerEnd(double Smallest) {
  TechGraph->SetYMin(Smallest);
  if (LogScale) TechGraph->SetYMin(DecibelBottom());
}

void TAmpltGraph::SetDecibelFloor() {
  if (TechGraph->YLog() || !LogScale) return;
  EnterGroup(*this);
  TechGraph->SetYMin(DecibelBottom());
}

void TAmpltGraph::SetLinearAxis() {
  if (LogScale || !TechGraph->YLog()) return;
  EnterGroup(*this);
  TechGraph->SetYLog(false);
}

// ---- phase spectrum ----

void TPhaseGraph::Draw() {
  const int Count = Spectrum->Lines;
  StartDraw(*this, Count);
  TechGraph->SetReadoutDescription(PhaseReadout);

  if (!(TechGraph->Title() == PhaseTitle && TechGraph->XMax() == Spectrum->Lines &&
        TechGraph->XMin() == 0)) {
    EnterGroup(*this);
    TechGraph->SetTitle(PhaseTitle);
    TechGraph->SetXName(FrequencyName);
    TechGraph->SetYName(PhaseYName);
    TechGraph->SetXMin(0);
    TechGraph->SetXMax(Spectrum->TopFrequency);
  }
  if (TechGraph->YMax() != PhaseTop || TechGraph->YMin() != 0) {
    EnterGroup(*this);
    TechGraph->SetYMax(PhaseTop);
    TechGraph->SetYMin(0);
  }
  if (TechGraph->YLog()) {
    EnterGroup(*this);
    TechGraph->SetYLog(false);
  }

  // Every point counts as a change, so this view always repaints in full.
  for (int i = 0; i < Count; ++i) {
    TechGraph->AddX(LineFrequency(i, *Spectrum));
    TechGraph->AddY(Spectrum->Phase[i]);
    Changed = true;
  }
  FinishDraw(*this, AddBackPhases());
}

// The kept spectra's phases that are known (an average keeps none), each
// as its own series behind the view's; returns how many.
int TPhaseGraph::AddBackPhases() {
  if (!BackTraces) return 0;
  int Shown = 0;
  const int Count = std::min(BackTraces->BackSpectrumCount(), MaxBackSpectra);
  for (int Index = 0; Index < Count; ++Index) {
    const TBackSpectrum Back = BackTraces->BackSpectrum(Index);
    if (Back.Phase == nullptr || Back.Lines <= 0) continue;
    TechGraph->AddSeries(Back.Lines, Back.Colour, psSolid, SeriesLineWidth, pmCopy, clBlack, bsClear);
    const int Series = TechGraph->SeriesCount() - 1;
    if (Back.Legend) TechGraph->SetSeriesName(Series, *Back.Legend);
    TechGraph->SetSeriesBehind(Series, true);
    for (int i = 0; i < Back.Lines; ++i) {
      TechGraph->AddX(static_cast<double>(i) * Back.TopFrequency / Back.Lines);
      TechGraph->AddY(Back.Phase[i]);
    }
    ++Shown;
  }
  return Shown;
}

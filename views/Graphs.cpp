#include "Graphs.h"

#include <QString>
#include <cmath>
#include <cstring>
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

// Title and Y names of one kind of the amplitude view.
struct TKindNames {
  const char* Kind;
  QString Title;
  QString LinearName;
  QString DecibelName;
};

const TKindNames KindNames[] = {
    {"Rms", QStringLiteral("RMS frequency spectrum"), QStringLiteral("Amplitude in mm/s Rms"),
     QStringLiteral("Rms [dB]")},
    {"Power", QStringLiteral("Power frequency spectrum"), QStringLiteral("Power"),
     QStringLiteral("Power [dB]")},
    {"Amplitude", QStringLiteral("Frequency spectrum"), QStringLiteral("Amplitude in mm/s"),
     QStringLiteral("Amplitude [dB]")},
};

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
void FinishDraw(TGraph& Graph) {
  if (Graph.BackTraces) Graph.BackTraces->AddTo(*Graph.TechGraph);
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
  FinishDraw(*this);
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
  DeriveValues(Count);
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
  FinishDraw(*this);
}

// The private copy in the kind asked for, its extremes written to the record;
// in decibels the largest line is 0 dB. Minimum keeps its linear value.
void TAmpltGraph::DeriveValues(int Count) {
  CopyValues(Count, Spectrum->Magnitude, Values);
  const bool Power = Kind == "Power";
  if (Kind == "Rms")
    PeakToRms(Count, Values);
  else if (Power)
    SquareInRange(Count, Values);

  MaxValue(Count, Values, Spectrum->Maximum);
  MinValue(Count, Values, Spectrum->Minimum);
  DecibelReference = Spectrum->Maximum;
  if (!LogScale) return;
  ToDecibel(Count, Values, Spectrum->Maximum, Power ? PowerDecibelFactor : AmplitudeDecibelFactor);
  Spectrum->Maximum = 0;
}

// The continuous spectrum as the lines: the same kind, and decibels on the
// lines' own reference, so that it meets every line; between them it may
// rise above the top, where the chart clips it.
// Both panes often show the same curve in the same kind and scale: the
// second derives nothing anew, nor does a curve the samples left as it was.
void TAmpltGraph::DeriveContinuous() {
  // The reference counts in decibels only, to the bit (a zero's sign too).
  const bool SameReference =
      !LogScale || std::memcmp(&FDerived.Reference, &DecibelReference, sizeof DecibelReference) == 0;
  const bool Same = FDerived.Valid && FDerived.Kind == Kind && FDerived.LogScale == LogScale && SameReference &&
                    std::memcmp(FDerived.Source, Continuous, sizeof FDerived.Source) == 0;
  if (Same) return;
  FDerived.Valid = false;
  std::memcpy(FDerived.Source, Continuous, sizeof FDerived.Source);
  CopyValues(ContinuousPoints, Continuous, ContinuousValues);
  const bool Power = Kind == "Power";
  if (Kind == "Rms")
    PeakToRms(ContinuousPoints, ContinuousValues);
  else if (Power)
    SquareInRange(ContinuousPoints, ContinuousValues);
  if (LogScale) CurveToDecibel(ContinuousPoints, ContinuousValues, DecibelReference, Power ? PowerDecibelFactor : AmplitudeDecibelFactor);
  FDerived.Kind = Kind;
  FDerived.LogScale = LogScale;
  FDerived.Reference = DecibelReference;
  FDerived.Valid = true;
}

// A second series after the lines' own, drawn behind them.
void TAmpltGraph::AddContinuous() {
  DeriveContinuous();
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
  const QString& WantedYName = LogScale ? Names->DecibelName : Names->LinearName;
  if (TechGraph->Title() == Names->Title && TechGraph->YName() == WantedYName) return;
  EnterGroup(*this);
  TechGraph->SetTitle(Names->Title);
  TechGraph->SetXName(FrequencyName);
  TechGraph->SetYName(Names->LinearName);
  if (LogScale) TechGraph->SetYName(Names->DecibelName);
}

// Compared with Lines, set to TopFrequency: the two are equal in this program.
void TAmpltGraph::SetFrequencyAxis() {
  if (TechGraph->XMax() == Spectrum->Lines && TechGraph->XMin() == 0) return;
  EnterGroup(*this);
  TechGraph->SetXMin(0);
  TechGraph->SetXMax(Spectrum->TopFrequency);
}

// From the smallest value (or the decibel floor) to a fifth above the
// largest; a non-zero top is rewritten on every Draw, with peak scale it
// only grows.
void TAmpltGraph::SetRange() {
  const double Largest = Spectrum->Maximum;
  const double Smallest = Spectrum->Minimum;
  const double Top = SpectrumHeadRoom * Largest;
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
  if (LogScale) TechGraph->SetYMin(DecibelFloor);
}

void TAmpltGraph::SetDecibelFloor() {
  if (TechGraph->YLog() || !LogScale) return;
  EnterGroup(*this);
  TechGraph->SetYMin(DecibelFloor);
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
  FinishDraw(*this);
}

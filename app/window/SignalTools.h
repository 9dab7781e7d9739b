#pragma once
// TSignalTools: what the main window has for impairing and measuring its
// signal: the impairments and the Run tick the generator takes, the
// "Signal Impairments" and "Measurements" dialogs (Ctrl+E, Ctrl+M), the
// status bar's label of the impairments on (right of the status text), the
// meter of each analysis, and the count of analyses and of the settings'
// changes that a pane's mean of spectra follows.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "Impairments.h"
#include "Measurements.h"
#include "Setup.h"

class QLabel;
class QStatusBar;
class QWidget;
class TImpairmentsDialog;
class TMeasurementsDialog;
class TSpectrumMeter;
class TSpectrum;

// What the tools ask of the window.
struct TSignalToolsLinks {
  std::function<void()> FullCycle;
  std::function<void()> ShowInvalidEntry;  // the status line red, " Invalid data entry!"
  std::function<std::int64_t()> Clock;     // steady milliseconds
};

// What an analysis was made from, as a pane's mean of spectra compares it.
struct TAnalysedFrom {
  TSignalSetup Signal;  // TimerEnabled false
  int Window = 0;
  int Kept = 0;         // the samples the zero padding kept
  double Parameter = 0;  // an adjustable window's
};

class TSignalTools : public QObject {
  Q_OBJECT

public:
  static constexpr std::int64_t MeasurePaceMs = 500;  // during Run, at most twice a second

  TSignalTools(QWidget* Window, QStatusBar* Bar, TSignalToolsLinks Links);
  ~TSignalTools() override;

  const TImpairments& Impairments() const { return FImpairments; }
  // From a setup: the dialog and the label follow; no cycle runs.
  void SetImpairments(const TImpairments& Settings);
  // The timer's ticks since Run was last started; 0 while Run is off.
  std::uint64_t RunTick() const { return FRunTick; }
  void RunChanged(bool Running);
  void Ticked() { ++FRunTick; }

  // After each analysis: counts it, follows its inputs, and measures it
  // for an open Measurements dialog (paced during Run).
  void Analysed(const TSpectrum& Spectrum, const TAnalysedFrom& From, float Correction, bool Running);
  std::uint64_t AnalysisSerial() const { return FSerial; }
  // Changes of the inputs but for the Run tick and the noise.
  std::uint64_t AverageEpoch() const { return FEpoch; }
  const TMeasurements& LastMeasurements() const { return FLast; }

  void OpenImpairments();
  void OpenMeasurements();
  TImpairmentsDialog* ImpairmentsDialog();
  TMeasurementsDialog* MeasurementsDialog();
  QLabel* Label() const { return FLabel; }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void Entered(const TImpairments& Settings);
  void ShowLabel();
  void Measure(const TSpectrum& Spectrum, const TAnalysedFrom& From, float Correction);

  QWidget* FWindow;
  TSignalToolsLinks FLinks;
  QLabel* FLabel;
  QPointer<TImpairmentsDialog> FImpairmentsDialog;
  QPointer<TMeasurementsDialog> FMeasurementsDialog;
  std::unique_ptr<TSpectrumMeter> FMeter;
  TImpairments FImpairments;
  std::uint64_t FRunTick = 0;
  std::uint64_t FSerial = 0, FEpoch = 0;
  TAnalysedFrom FFrom;
  const TSpectrum* FSpectrum = nullptr;  // the last analysis' record, the window's own
  float FCorrection = 1;
  TImpairments FAveragedWith;  // the impairments but for the noise
  TMeasurements FLast;
  std::int64_t FShownAt = 0;
  bool FOwed = false;  // an analysis held back during Run
};

// Soak: the real window cycle 100,000 times, offscreen, with "Run" down. Each
// cycle is what one timer tick does (TimerTimer) plus both charts painted
// onto the window; between cycles the settings, the pane buttons and the
// window size change as a user would change them. Reports the cycle time
// (mean, p99, max) and the live heap bytes and resident set at the start,
// the middle and the end, each sampled at the same settings and window size
// after a warm-up. Live heap growth of 1 MB or more marks the run as failed.
//
// Live heap bytes are the C library's in-use bytes (mallinfo2: arena plus
// mmapped blocks); the resident set moves with the library's free lists as
// the window is resized, without any leak.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#include "TechGraph.h"
#include "Test.h"

namespace {

constexpr int Cycles = 100000;
constexpr int WarmUpCycles = 2000;
constexpr int SettleCycles = 200;   // at the sampling settings, before a sample
constexpr int ChangeEvery = 97;     // cycles between two changes of a setting
constexpr int ResizeEvery = 499;    // cycles between two window sizes
constexpr double MaxGrowth = 1 << 20;
const QSize SampleSize(1000, 700);
const QSize Sizes[] = {{801, 651}, {1280, 960}, {640, 480}, {1600, 1000}, {900, 800}, {420, 300}, {1920, 1080}};

std::size_t LiveHeapBytes() {
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;
}

std::size_t ResidentBytes() {
  std::ifstream Statm("/proc/self/statm");
  std::size_t Pages = 0, Resident = 0;
  Statm >> Pages >> Resident;
  return Resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

struct TSample {
  std::size_t Heap;
  std::size_t Resident;
};

class TSoak {
public:
  TSoak() {
    // A box would stop the run; warnings are counted instead.
    Form.Hooks().ShowWarning = [this](const QString&) { ++Warnings; };
    Form.show();
    QApplication::processEvents();
    Form.SpeedButton1Click();  // Run: the generator advances the time offset
    // The ticks come from the loop below; the timer itself must not add any.
    Form.Timer->setInterval(24 * 3600 * 1000);
  }
  ~TSoak() { Form.SpeedButton1Click(); }

  // One tick's cycle and both charts on the window's surface.
  double TimedCycle() {
    const auto Start = std::chrono::steady_clock::now();
    Form.TimerTimer();
    Form.TechGraph1->repaint();
    Form.TechGraph2->repaint();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count();
  }

  void Cycle(int Index, std::vector<double>* Times) {
    if (Index % ChangeEvery == 0) ChangeSetting(Index / ChangeEvery);
    if (Index % ResizeEvery == 0) Resize(Sizes[(Index / ResizeEvery) % std::size(Sizes)]);
    const double Time = TimedCycle();
    if (Times) Times->push_back(Time);
  }

  // The same settings and size every time, a few cycles, then the figures.
  TSample Sample() {
    ResetSettings();
    Resize(SampleSize);
    for (int I = 0; I < SettleCycles; ++I) TimedCycle();
    QApplication::processEvents();
    return {LiveHeapBytes(), ResidentBytes()};
  }

private:
  void Resize(const QSize& Size) {
    Form.resize(Size);
    QApplication::processEvents();
  }

  static void Click(QAbstractButton* Button) { Button->click(); }

  template <typename T, std::size_t N>
  static const T& Pick(const T (&Items)[N], int Step) {
    return Items[static_cast<std::size_t>(Step) % N];
  }

  // A user's changes in turn: type, window, texts, pane views and scales,
  // check boxes, the upper pane shown or hidden, an invalid entry.
  void ChangeSetting(int Step) {
    static const char* const Frequencies[] = {"1", "50", "13", "200", "511", "7"};
    static const char* const Amplitudes[] = {"0", "1", "-3", "x", "1000000"};
    static const char* const Paddings[] = {"1024", "512", "100", "5000", "2"};
    QToolButton* const UpperViews[] = {Form.SBampltGraph1, Form.SBtimeGraph1, Form.SBphaseGraph1,
                                       Form.RmsButtonGraph1, Form.PowerButtonGraph1};
    QToolButton* const LowerViews[] = {Form.SBtimeGraph2, Form.SBampltGraph2, Form.PowerButtonGraph2,
                                       Form.SBphaseGraph2, Form.RmsButtonGraph2};
    const int Round = Step / 12;
    switch (Step % 12) {
      case 0: Click(Form.AddedControls().SignalTypeItems->button(Round % 6)); break;
      case 1:
        Form.WindowBox->setCurrentIndex(Round % 7);
        Form.WindowBoxChange();
        break;
      case 2: Form.Signal1Frequency->setText(Pick(Frequencies, Round)); break;
      case 3: Form.Signal2Amplitude->setText(Pick(Amplitudes, Round)); break;
      case 4: Click(Pick(UpperViews, Round)); break;
      case 5: Click(Pick(LowerViews, Round)); break;
      case 6: Click(Round % 2 ? Form.SBlogGraph1 : Form.SBlinGraph1); break;
      case 7: Click(Form.SBPeakScaleGraph2); break;
      case 8: Click(Form.TiedFrequency); break;
      case 9: Click(Form.PhaseBox); break;
      case 10: Form.ZeroPadd->setText(Pick(Paddings, Round)); break;
      case 11: Click(Form.SpeedButtonDisplay); break;
    }
  }

  static void SetChecked(QAbstractButton* Button, bool Checked) {
    if (Button->isChecked() != Checked) Button->click();
  }

  void ResetSettings() {
    Click(Form.AddedControls().SignalTypeItems->button(0));
    Form.WindowBox->setCurrentIndex(0);
    Form.WindowBoxChange();
    Form.Signal1Frequency->setText("1");
    Form.Signal2Amplitude->setText("0");
    Form.ZeroPadd->setText("1024");
    SetChecked(Form.TiedFrequency, false);
    SetChecked(Form.PhaseBox, false);
    SetChecked(Form.SBPeakScaleGraph2, false);
    Click(Form.SBampltGraph1);
    Click(Form.SBlinGraph1);
    Click(Form.SBtimeGraph2);
    if (Form.Panel1->isHidden()) Click(Form.SpeedButtonDisplay);
  }

  TTestForm Form;

public:
  int Warnings = 0;
};

double Percentile(std::vector<double> Times, double Fraction) {
  const std::size_t Index = static_cast<std::size_t>(Fraction * (Times.size() - 1));
  std::nth_element(Times.begin(), Times.begin() + Index, Times.end());
  return Times[Index];
}

void BM_Soak(benchmark::State& State) {
  for (auto _ : State) {
    TSoak Soak;
    for (int I = 0; I < WarmUpCycles; ++I) Soak.Cycle(I, nullptr);
    std::vector<double> Times;
    Times.reserve(Cycles);
    const TSample Start = Soak.Sample();
    TSample Middle{};
    for (int I = 0; I < Cycles; ++I) {
      Soak.Cycle(I, &Times);
      if (I == Cycles / 2) Middle = Soak.Sample();
    }
    const TSample End = Soak.Sample();

    double Sum = 0;
    for (double Time : Times) Sum += Time;
    const double Growth = static_cast<double>(End.Heap) - static_cast<double>(Start.Heap);
    State.counters["cycles"] = static_cast<double>(Times.size());
    State.counters["mean_us"] = Sum / Times.size();
    State.counters["p99_us"] = Percentile(Times, 0.99);
    State.counters["max_us"] = *std::max_element(Times.begin(), Times.end());
    State.counters["heap_start"] = static_cast<double>(Start.Heap);
    State.counters["heap_mid"] = static_cast<double>(Middle.Heap);
    State.counters["heap_end"] = static_cast<double>(End.Heap);
    State.counters["rss_start"] = static_cast<double>(Start.Resident);
    State.counters["rss_mid"] = static_cast<double>(Middle.Resident);
    State.counters["rss_end"] = static_cast<double>(End.Resident);
    State.counters["heap_growth"] = Growth;
    State.counters["warnings"] = Soak.Warnings;
    std::printf("soak: %zu cycles, mean %.1f us, p99 %.1f us, max %.1f us\n", Times.size(), Sum / Times.size(),
                Percentile(Times, 0.99), *std::max_element(Times.begin(), Times.end()));
    std::printf("soak: live heap %zu / %zu / %zu bytes, RSS %zu / %zu / %zu bytes (start / middle / end), growth %+.0f\n",
                Start.Heap, Middle.Heap, End.Heap, Start.Resident, Middle.Resident, End.Resident, Growth);
    if (Growth >= MaxGrowth) State.SkipWithError("live heap grew by 1 MB or more");
  }
}
BENCHMARK(BM_Soak)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace

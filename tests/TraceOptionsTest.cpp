// The window's options for zero padding and comparing windows, driven as a
// user drives them, offscreen: "Window the kept samples", the continuous
// spectrum and the reference traces of each chart's context menu.

#include "Test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "Analysis.h"
#include "ChartMenu.h"
#include "LegendDrawing.h"
#include "MarkDrawing.h"
#include <QClipboard>
#include <QGuiApplication>
#include "ChartPane.h"
#include "PaneTraces.h"
#include "QtCodes.h"
#include "ReadoutOverlay.h"
#include "ScreenedWindowFixture.h"
#include "TechGraph.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
// One record. A sine of f Hz has f periods in these 1024 samples, so a whole frequency sits
// exactly on line f; the tests rely on this when they look for 100 Hz at Magnitude[100].
constexpr int N = 1024;

// Drives the form through its own widgets and reads the result back from the charts. MenuItem
// opens a context menu and reports or triggers an item, Choose requires that the item exists, and
// SeriesY copies out one trace for comparison.
class TraceOptionsTest : public TScreenedWindowFixture {
protected:
  void PickWindow(int Index) {
    Form->WindowBox->setCurrentIndex(Index);
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is sent by hand after the index is in place.
    emit Form->WindowBox->activated(Index);
  }

  // Opens Chart's context menu as a right click does and reads the item
  // Caption; with Choose, chooses it.
  struct TItem {
    bool Found = false, Enabled = false, Checked = false;
  };
  // The returned state is the one before any trigger: with Choose, a checkable item reports its
  // old check. A disabled item is found but not triggered.
  TItem MenuItem(TTechGraph* Chart, const QString& Caption, bool Choose) {
    TItem Item;
    // Queued before the click because the open menu holds up mouseClick. The lambda runs from the
    // menu's event loop and fills Item by reference, so it has to finish before this function
    // returns.
    QTimer::singleShot(0, [&] {
      auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Without a popup Item keeps its defaults, and Found == false tells the caller that no menu
      // opened.
      if (!Popup) return;
      for (QAction* Action : Popup->actions())
        if (Action->text() == Caption) {
          Item = {true, Action->isEnabled(), Action->isChecked()};
          if (Choose && Action->isEnabled()) Action->trigger();
        }
      // Closing the menu lets the blocked click return, also when the caption was not found.
      Popup->close();
    });
    // The click goes to the window, not straight to the chart widget, so that Qt's window handling
    // also produces the context menu event. That is why the chart's point (200, 100) is mapped to
    // the form.
    QTest::mouseClick(Form->windowHandle(), Qt::RightButton, Qt::NoModifier, Chart->mapTo(Form.get(), QPoint(200, 100)));
    return Item;
  }
  // ASSERT_TRUE needs a function returning void and leaves only that function, so after a missing
  // item the failure is recorded but the calling test runs on.
  void Choose(TTechGraph* Chart, const char* Caption) { ASSERT_TRUE(MenuItem(Chart, Caption, true).Found) << Caption; }

  // Series Index's points as the chart holds them.
  static std::vector<double> SeriesY(const TTechGraph& Chart, int Index) {
    // The chart keeps the points of its series one after another in a single list, so a series
    // starts at the sum of the earlier counts; series 1 starts at Series()[0].PointCount. Index
    // must be below SeriesCount().
    std::size_t First = 0;
    for (int S = 0; S < Index; ++S) First += static_cast<std::size_t>(Chart.Series()[S].PointCount);
    const TValueList& Y = Chart.YValues();
    // A copy, so a trace read before a change can still be compared after the chart has redrawn.
    return {Y.begin() + static_cast<std::ptrdiff_t>(First),
            Y.begin() + static_cast<std::ptrdiff_t>(First + Chart.Series()[Index].PointCount)};
  }

};

TEST_F(TraceOptionsTest, KeptSamplesBoxWindowsOnlyWhatTheZeroPaddingKeeps) {
  QCheckBox* Box = Form->AddedControls().KeptSamplesBox;
  EXPECT_EQ(Box->text(), "Window the kept samples");
  EXPECT_EQ(Box->geometry(), QRect(20, 589, 240, 17));
  EXPECT_FALSE(Box->isChecked());

  Enter(Form->Signal1Frequency, "100");
  Enter(Form->ZeroPadd, "128");
  PickWindow(1);  // "Hanning"
  const float HalfBefore = SpectrumData->Magnitude[100];
  EXPECT_LT(HalfBefore, 0.02f) << "the kept samples get only the window's first eighth";

  QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(8, Box->height() / 2));
  ASSERT_TRUE(Box->isChecked());
  // The time pane shows the samples windowed at length 128; the rest stay zero.
  for (int i = 0; i < N; ++i) {
    const double Window = i < 128 ? 0.5 * (1 - std::cos(2 * Pi * i / 128)) : 1.0;
    const double Generated = i < 128 ? std::sin(2 * Pi * 100 * i / N) : 0.0;
    ASSERT_NEAR(SignalData->Samples[i], Window * Generated, 1e-6) << i;
  }
  EXPECT_NEAR(SpectrumData->Magnitude[100], 1.0, 1e-5) << "gain 2 times 1024 / 128";
  EXPECT_NEAR(Form->TechGraph1->YMax(), 1.2 * 1.0, 1e-4);

  QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(8, Box->height() / 2));
  EXPECT_EQ(SpectrumData->Magnitude[100], HalfBefore) << "unchecked, the analysis is as before";
}

TEST_F(TraceOptionsTest, ContinuousSpectrumBelongsToItsPaneAndItsSpectrumViews) {
  TTechGraph* Upper = Form->TechGraph1;
  TTechGraph* Lower = Form->TechGraph2;
  const TItem AtStart = MenuItem(Upper, "Con&tinuous Spectrum", false);
  EXPECT_TRUE(AtStart.Found && AtStart.Enabled && !AtStart.Checked);
  const TItem InTime = MenuItem(Lower, "Con&tinuous Spectrum", false);
  EXPECT_TRUE(InTime.Found && !InTime.Enabled && !InTime.Checked) << "the lower pane shows the time signal";

  Form->FreqDivide->setText("2");  // as its spinner writes it
  Enter(Form->Signal1Frequency, "201");  // 100.5 Hz, half-way between two lines
  Choose(Upper, "Con&tinuous Spectrum");
  ASSERT_EQ(Upper->SeriesCount(), 2);
  EXPECT_EQ(Lower->SeriesCount(), 1) << "the other pane keeps its picture";
  const TSeriesInfo& Curve = Upper->Series()[1];
  EXPECT_EQ(Curve.PointCount, 8193);
  EXPECT_TRUE(Upper->SeriesBehind(1));
  EXPECT_NE(Curve.LineColor, clYellow);
  EXPECT_EQ(Upper->SeriesName(1), "");
  const std::vector<double> Lines = SeriesY(*Upper, 0), Continuous = SeriesY(*Upper, 1);
  const double Peak = *std::max_element(Lines.begin(), Lines.end());
  for (int k = 1; k < 512; ++k) ASSERT_NEAR(Continuous[16 * k], Lines[k], 2e-6 * Peak) << "line " << k;
  EXPECT_NEAR(Continuous[16 * 100 + 8], 1.0, 1e-3) << "the sine's own amplitude, between the lines";
  EXPECT_NEAR(Upper->YMax(), 1.2 * *std::max_element(Continuous.begin(), Continuous.end()), 1e-6)
      << "the range holds the curve's peak between the lines";

  // In decibels it meets the lines on their reference.
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  const std::vector<double> Db = SeriesY(*Upper, 0), DbCurve = SeriesY(*Upper, 1);
  for (int k = 1; k < 512; ++k) {
    if (Db[k] > -100) {
      ASSERT_NEAR(DbCurve[16 * k], Db[k], 1e-3) << "line " << k;
    }
  }
  EXPECT_GT(DbCurve[16 * 100 + 8], 0) << "above the top line";
  EXPECT_EQ(Upper->YMax(), 20) << "the next 20 dB above it";
  EXPECT_EQ(Upper->YMin(), -140);

  // The phase view cannot show it; the item keeps its check there.
  QTest::mouseClick(Form->SBphaseGraph1, Qt::LeftButton);
  EXPECT_EQ(Upper->SeriesCount(), 1);
  const TItem InPhase = MenuItem(Upper, "Con&tinuous Spectrum", false);
  EXPECT_TRUE(!InPhase.Enabled && InPhase.Checked);
  QTest::mouseClick(Form->RmsButtonGraph1, Qt::LeftButton);
  ASSERT_EQ(Upper->SeriesCount(), 2) << "back in a spectrum view";

  // New data: the curve follows on the next cycle.
  Form->FreqDivide->setText("1");
  Form->FullCycle();  // 201 Hz, on a line
  const std::vector<double> Moved = SeriesY(*Upper, 1);
  EXPECT_EQ(std::max_element(Moved.begin(), Moved.end()) - Moved.begin(), 16 * 201);
}

// Each pane's curve meets its own lines, whatever the other pane shows of
// the same samples, and follows new samples.
TEST_F(TraceOptionsTest, EachPaneDerivesTheContinuousSpectrumOfItsOwnView) {
  struct TView {
    QToolButton* TTestForm::*Kind;
    QToolButton* TTestForm::*Scale;
  };
  struct TCase {
    TView Upper, Lower;
  };
  const TView AmplitudeDb{&TTestForm::SBampltGraph1, &TTestForm::SBlogGraph1};
  const TCase Cases[] = {
      {AmplitudeDb, {&TTestForm::SBampltGraph2, &TTestForm::SBlogGraph2}},
      {AmplitudeDb, {&TTestForm::PowerButtonGraph2, &TTestForm::SBlogGraph2}},
      {AmplitudeDb, {&TTestForm::SBampltGraph2, &TTestForm::SBlinGraph2}},
      {{&TTestForm::RmsButtonGraph1, &TTestForm::SBlinGraph1}, {&TTestForm::SBampltGraph2, &TTestForm::SBlinGraph2}},
      {{&TTestForm::SBampltGraph1, &TTestForm::SBlinGraph1}, {&TTestForm::SBampltGraph2, &TTestForm::SBlinGraph2}},
  };
  const auto MeetsItsLines = [](const TTechGraph& Chart, bool Decibel) {
    const std::vector<double> Lines = SeriesY(Chart, 0), Curve = SeriesY(Chart, 1);
    const double Peak = *std::max_element(Lines.begin(), Lines.end());
    for (int k = 1; k < 512; ++k)
      if (!Decibel || Lines[k] > -100) {
        EXPECT_NEAR(Curve[16 * k], Lines[k], Decibel ? 1e-3 : 2e-6 * Peak) << Chart.Title().toStdString() << " line " << k;
      }
  };
  for (const TCase& C : Cases) {
    Enter(Form->Signal1Frequency, "100");
    for (const TView& V : {C.Upper, C.Lower}) {
      (Form.get()->*V.Kind)->click();
      (Form.get()->*V.Scale)->click();
    }
    Form->Pane(0).ShowContinuous(true);
    Form->Pane(1).ShowContinuous(true);
    for (const char* Frequency : {"100", "201"}) {
      Form->Signal1Frequency->setText(Frequency);
      Form->FullCycle();
      ASSERT_EQ(Form->TechGraph1->SeriesCount(), 2);
      ASSERT_EQ(Form->TechGraph2->SeriesCount(), 2);
      MeetsItsLines(*Form->TechGraph1, C.Upper.Scale == &TTestForm::SBlogGraph1);
      MeetsItsLines(*Form->TechGraph2, C.Lower.Scale == &TTestForm::SBlogGraph2);
    }
  }
}

TEST_F(TraceOptionsTest, ReferencesKeepTheirViewAndScaleAndGoWhenCleared) {
  TTechGraph* Upper = Form->TechGraph1;
  Enter(Form->Signal1Frequency, "50");
  const std::vector<double> Rectangular = SeriesY(*Upper, 0);
  EXPECT_FALSE(MenuItem(Upper, "Clear Re&ferences", false).Enabled);
  Choose(Upper, "&Keep as Reference");
  ASSERT_EQ(Upper->SeriesCount(), 2);
  EXPECT_EQ(Upper->SeriesName(0), "now: Rectangular, 50 Hz");
  EXPECT_EQ(Upper->SeriesName(1), "Rectangular, 50 Hz");
  EXPECT_TRUE(Upper->SeriesBehind(1));
  EXPECT_EQ(Upper->Series()[1].LineColor, ReferenceColors[0]);
  EXPECT_EQ(SeriesY(*Upper, 1), Rectangular);
  EXPECT_EQ(Form->TechGraph2->SeriesCount(), 1) << "a reference belongs to its pane";

  // It survives new settings and Run ticks, and names the live trace anew.
  PickWindow(1);
  Enter(Form->ZeroPadd, "512");
  Form->SpeedButton1Click();
  Form->TimerTimer();
  Form->SpeedButton1Click();
  ASSERT_EQ(Upper->SeriesCount(), 2);
  EXPECT_EQ(Upper->SeriesName(0), "now: Hanning, 50 Hz, Z 512");
  EXPECT_EQ(SeriesY(*Upper, 1), Rectangular);
  EXPECT_NE(Upper->accessibleDescription().indexOf("reference 1: Rectangular, 50 Hz"), -1)
      << Upper->accessibleDescription().toStdString();
  // The readout under the mouse gives the reference's value at the same line.
  auto* Readout = Upper->findChild<TReadoutOverlay*>();
  ASSERT_NE(Readout, nullptr);
  const TPlotRect Plot = PaintPlotRect(Upper->width(), Upper->height(), Upper->FontHeight());
  QTest::mouseMove(Upper, QPoint(Plot.Left + static_cast<int>(std::lround(50 * (Plot.Right - Plot.Left) / 512.0)), 100));
  ASSERT_TRUE(Readout->Shown());
  EXPECT_EQ(Readout->Readout().XLine, "50 Hz");
  EXPECT_EQ(Readout->Readout().TraceLines, (std::vector<std::string>{"Rectangular, 50 Hz: 1.000 mm/s"}));
  // Just left of the legend, the readout's box goes to the plot's other side.
  const QRect Legend = Upper->LegendRect();
  ASSERT_FALSE(Legend.isEmpty());
  QTest::mouseMove(Upper, QPoint(Legend.left() - 30, Legend.top() + 4));
  ASSERT_TRUE(Readout->Shown());
  EXPECT_FALSE(Readout->LabelRect().intersects(Legend));
  EXPECT_LT(Readout->LabelRect().left(), (Plot.Left + Plot.Right) / 2) << "on the plot's left";

  // Drawn in every spectrum view and scale, hidden in the time view.
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  ASSERT_EQ(Upper->SeriesCount(), 2);
  EXPECT_NEAR(SeriesY(*Upper, 1)[50], 20 * std::log10(Rectangular[50] / Form->AmpltGraph->DecibelReferenceValue()), 1e-4);
  QTest::mouseClick(Form->SBphaseGraph1, Qt::LeftButton);
  ASSERT_EQ(Upper->SeriesCount(), 2) << "its phases";
  QTest::mouseClick(Form->SBtimeGraph1, Qt::LeftButton);
  EXPECT_EQ(Upper->SeriesCount(), 1);
  EXPECT_EQ(Upper->SeriesName(0), "") << "no reference shown, no legend";
  EXPECT_EQ(Upper->accessibleDescription().indexOf("reference"), -1);
  QTest::mouseClick(Form->SBampltGraph1, Qt::LeftButton);
  QTest::mouseClick(Form->SBlinGraph1, Qt::LeftButton);
  EXPECT_EQ(Upper->SeriesCount(), 2);

  // Three more: the oldest goes, and the newest takes its colour.
  Form->AddedControls().KeptSamplesBox->click();
  Choose(Upper, "&Keep as Reference");
  PickWindow(5);
  Choose(Upper, "&Keep as Reference");
  PickWindow(3);
  Choose(Upper, "&Keep as Reference");
  ASSERT_EQ(Upper->SeriesCount(), 4);
  EXPECT_EQ(Upper->SeriesName(1), "Hanning, 50 Hz, Z 512, kept samples windowed");
  EXPECT_EQ(Upper->SeriesName(2), "Blackmann, 50 Hz, Z 512, kept samples windowed");
  EXPECT_EQ(Upper->SeriesName(3), "Flat top, 50 Hz, Z 512, kept samples windowed");
  EXPECT_EQ(Upper->Series()[3].LineColor, ReferenceColors[0]);

  ASSERT_TRUE(MenuItem(Upper, "Clear Re&ferences", false).Enabled);
  Choose(Upper, "Clear Re&ferences");
  EXPECT_EQ(Upper->SeriesCount(), 1);
  EXPECT_EQ(Upper->SeriesName(0), "");

  // An averaging pane keeps its mean's magnitudes, and no phases to show.
  Form->Pane(0).SetAverageDepth(4);
  Form->FullCycle();
  Form->Pane(0).KeepReference();
  EXPECT_EQ(SeriesY(*Upper, 1), SeriesY(*Upper, 0)) << "the mean as drawn";
  QTest::mouseClick(Form->SBphaseGraph1, Qt::LeftButton);
  EXPECT_EQ(Upper->SeriesCount(), 1) << "hidden in the phase view";
  Form->Pane(0).SetAverageDepth(1);
}

TEST_F(TraceOptionsTest, DataFileHasAColumnPerShownReference) {
  TTechGraph* Upper = Form->TechGraph1;
  Choose(Upper, "&Keep as Reference");
  PickWindow(1);
  Choose(Upper, "&Keep as Reference");
  Choose(Upper, "Con&tinuous Spectrum");  // not a reference: no column
  QTemporaryDir Folder;
  const QString Path = Folder.filePath("upper.csv");
  auto* Menu = Upper->findChild<TChartMenu*>();
  ASSERT_NE(Menu, nullptr);
  Menu->SetPrompt([&](QWidget*, const QString&, const QString&, const QString&) { return Path; });
  Menu->TakeSnapshot();
  Menu->SaveData();
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QList<QByteArray> Rows = File.readAll().split('\n');
  ASSERT_EQ(Rows.size(), 1 + 512 + 1);
  EXPECT_EQ(Rows[0], "\"Frequency in Hz\",\"Amplitude in mm/s\",\"reference 1 (Rectangular, 1 Hz)\","
                     "\"reference 2 (Hanning, 1 Hz)\"");
  const QList<QByteArray> Line1 = Rows[2].split(',');
  ASSERT_EQ(Line1.size(), 4);
  EXPECT_EQ(Line1[0], "1");
  EXPECT_NEAR(Line1[1].toDouble(), 1.0, 1e-4) << "now: Hanning";
  EXPECT_NEAR(Line1[2].toDouble(), 1.0, 1e-4) << "Rectangular";
  EXPECT_NEAR(Line1[3].toDouble(), 1.0, 1e-4) << "Hanning";
  EXPECT_NEAR(Rows[3].split(',')[1].toDouble(), 0.5, 1e-4) << "Hanning leaks half into line 2";
  EXPECT_NEAR(Rows[3].split(',')[2].toDouble(), 0.0, 1e-4) << "Rectangular does not";
}

// The legend is part of the chart's picture, the one the exports take, and
// goes with the last reference; with every option off again the picture is
// the one the pane had before.
TEST_F(TraceOptionsTest, LegendIsInThePictureAndLeavesNoTrace) {
  TTechGraph* Upper = Form->TechGraph1;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  const QImage Before = Upper->ScreenImage().copy();
  Choose(Upper, "Con&tinuous Spectrum");
  Choose(Upper, "&Keep as Reference");
  const QImage With = Upper->ScreenImage().copy();
  ASSERT_EQ(With.devicePixelRatio(), 1.0);
  const TPlotRect Plot = Upper->PlotRect();
  const TLegendLayout L = LayoutLegend(Plot, 13, 3, 0, 2);
  EXPECT_EQ(QColor(With.pixel(static_cast<int>(L.Right - 1), static_cast<int>(L.Top + 5))), QColor(128, 128, 128))
      << "the legend's frame at the plot's top-right";
  // The reference's swatch, three pixels thick in its colour, and its text
  // in that colour too.
  const QRect Box = Upper->LegendRect();
  ASSERT_FALSE(Box.isEmpty());
  const QColor Sky = QtColor(ReferenceColors[0]);
  int Thick = 0, Texts = 0;
  for (int y = Box.top(); y <= Box.bottom(); ++y) {
    if (QColor(With.pixel(Box.left() + 8, y)) == Sky) ++Thick;
    for (int x = Box.center().x(); x < Box.right(); ++x) {
      const QColor Pixel(With.pixel(x, y));  // the sky blue's hue, at any coverage of the glyphs
      Texts += Pixel.blue() > 100 && Pixel.blue() > Pixel.red() + 50 ? 1 : 0;
    }
  }
  EXPECT_EQ(Thick, 3);
  EXPECT_GT(Texts, 10) << "the reference's legend text in its colour";
  auto* Menu = Upper->findChild<TChartMenu*>();
  Menu->TakeSnapshot();
  EXPECT_EQ(Menu->Snapshot().Picture, Upper->ScreenImage()) << "exports take the picture with its legend";

  Choose(Upper, "Clear Re&ferences");
  Choose(Upper, "Con&tinuous Spectrum");
  EXPECT_EQ(Upper->ScreenImage(), Before);
}

// Two kept samples under every window, with the correction of the kept
// length (up to 1024 / 2 times the gain), in power decibels with the
// continuous spectrum and a reference: every picture draws without a warning.
TEST_F(TraceOptionsTest, TwoKeptSamplesDrawUnderEveryWindow) {
  Enter(Form->ZeroPadd, "2");
  Form->AddedControls().KeptSamplesBox->click();
  QTest::mouseClick(Form->PowerButtonGraph1, Qt::LeftButton);
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  Choose(Form->TechGraph1, "Con&tinuous Spectrum");
  Choose(Form->TechGraph1, "&Keep as Reference");
  for (int Window = 0; Window < 7; ++Window) {
    PickWindow(Window);
    ASSERT_EQ(Form->TechGraph1->SeriesCount(), 4) << "the reference keeps its curve, " << Window;
    for (int Series : {1, 3})
      for (double Y : SeriesY(*Form->TechGraph1, Series)) ASSERT_TRUE(std::isfinite(Y)) << Window;
  }
}

// Line Line of a tone of amplitude 1 at Bins, windowed by Taper, in dB re 1:
// a direct transform in double, corrected by the window's mean.
template <typename TTaper>
double DirectLineDb(double Bins, int Line, TTaper Taper) {
  double Re = 0, Im = 0, Sum = 0;
  for (int i = 0; i < N; ++i) {
    const double w = Taper(i), x = w * std::sin(2 * Pi * Bins * i / N);
    Re += x * std::cos(2 * Pi * Line * i / N);
    Im -= x * std::sin(2 * Pi * Line * i / N);
    Sum += w;
  }
  return 20 * std::log10(std::hypot(Re, Im) * 2 / Sum);
}

// The leakage lesson on an absolute scale: a tone between two lines loses
// the window's scalloping, live and kept, and the kept ones stay where they
// are whatever window the live trace has.
TEST_F(TraceOptionsTest, DecibelsReOneMmPerSecondShowTheScallopingOfEachWindow) {
  TTechGraph* Upper = Form->TechGraph1;
  Form->Pane(0).SetDbReference(TDecibelReference::OneMmPerSecond);
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  Form->FreqDivide->setText("2");
  Enter(Form->Signal1Frequency, "101");  // 50.5 Hz
  EXPECT_EQ(Upper->YName(), "Amplitude [dB re 1 mm/s]");
  const auto Cosines = [](double A0, double A1, double A2) {
    return [=](int i) { return A0 - A1 * std::cos(2 * Pi * i / N) + A2 * std::cos(4 * Pi * i / N); };
  };
  const struct {
    int Window;
    std::function<double(int)> Taper;
    double Published;
  } Cases[] = {{0, Cosines(1, 0, 0), -3.881}, {1, Cosines(0.5, 0.5, 0), -1.424},
               {3, Cosines(0.2810639, 0.5208972, 0.1980399), -0.004}};
  for (const auto& C : Cases) {
    PickWindow(C.Window);
    const double Direct = DirectLineDb(50.5, 50, C.Taper);
    EXPECT_NEAR(Direct, C.Published, 0.0005) << C.Window;
    EXPECT_NEAR(SeriesY(*Upper, 0)[50], Direct, 0.001) << "live, window " << C.Window;
    Form->Pane(0).KeepReference();
  }
  PickWindow(5);
  ASSERT_EQ(Upper->SeriesCount(), 4);
  for (int Kept = 0; Kept < 3; ++Kept)
    EXPECT_NEAR(SeriesY(*Upper, 1 + Kept)[50], DirectLineDb(50.5, 50, Cases[Kept].Taper), 0.001) << "kept " << Kept;
  EXPECT_EQ(Upper->YMax(), 0);
  EXPECT_EQ(Upper->YMin(), -160);

  // Power in dB re 1 (mm/s)^2 is ten times the logarithm of the square.
  QTest::mouseClick(Form->PowerButtonGraph1, Qt::LeftButton);
  EXPECT_EQ(Upper->YName(), QString::fromUtf8("Power [dB re 1 (mm/s)\xC2\xB2]"));
  EXPECT_NEAR(SeriesY(*Upper, 1)[50], DirectLineDb(50.5, 50, Cases[0].Taper), 0.001);

  // A tone of 20 lifts the axis to the next multiple of 20 dB.
  QTest::mouseClick(Form->SBampltGraph1, Qt::LeftButton);
  Enter(Form->Signal1Amplitude, "20");
  EXPECT_EQ(Upper->YMax(), 40);
  EXPECT_EQ(Upper->YMin(), -120);
}

// A kept reference is its spectrum: drawn again in another view or scale it
// equals what a fresh analysis of its setup shows there, and the Y range
// holds it when it is the tallest trace.
TEST_F(TraceOptionsTest, ReferencesAreRedrawnInEveryViewAsAFreshAnalysis) {
  TTechGraph* Upper = Form->TechGraph1;
  Form->FreqDivide->setText("2");
  Enter(Form->Signal1Amplitude, "3");
  Enter(Form->Signal1Frequency, "101");
  Form->Pane(0).KeepReference();
  Enter(Form->Signal1Amplitude, "1");
  ASSERT_EQ(Upper->SeriesCount(), 2);
  const std::vector<double> Kept = SeriesY(*Upper, 1);
  EXPECT_DOUBLE_EQ(Upper->YMax(), 1.2 * *std::max_element(Kept.begin(), Kept.end())) << "the taller reference";

  // Kept with the continuous spectrum on, a reference keeps its curve, and
  // the range holds that curve's peak between the lines.
  Form->Pane(0).ClearReferences();
  Enter(Form->Signal1Amplitude, "3");
  Form->Pane(0).ShowContinuous(true);
  const std::vector<double> Curve = SeriesY(*Upper, 1);
  Form->Pane(0).KeepReference();
  Form->Pane(0).ShowContinuous(false);
  Enter(Form->Signal1Amplitude, "1");
  ASSERT_EQ(Upper->SeriesCount(), 3);
  EXPECT_EQ(SeriesY(*Upper, 2), Curve);
  EXPECT_DOUBLE_EQ(Upper->YMax(), 1.2 * *std::max_element(Curve.begin(), Curve.end()));
  Form->Pane(0).ClearReferences();
  Enter(Form->Signal1Amplitude, "3");
  Form->Pane(0).KeepReference();
  Enter(Form->Signal1Amplitude, "1");

  Form->Pane(0).SetDbReference(TDecibelReference::OneMmPerSecond);
  const std::pair<QToolButton* TTestForm::*, QToolButton* TTestForm::*> Views[] = {
      {&TTestForm::RmsButtonGraph1, &TTestForm::SBlogGraph1},
      {&TTestForm::PowerButtonGraph1, &TTestForm::SBlinGraph1},
      {&TTestForm::PowerButtonGraph1, &TTestForm::SBlogGraph1},
      {&TTestForm::SBphaseGraph1, &TTestForm::SBlinGraph1}};
  for (const auto& [View, Scale] : Views) {
    QTest::mouseClick(Form.get()->*View, Qt::LeftButton);
    QTest::mouseClick(Form.get()->*Scale, Qt::LeftButton);
    const std::vector<double> Redrawn = SeriesY(*Upper, 1);
    Enter(Form->Signal1Amplitude, "3");
    EXPECT_EQ(Redrawn, SeriesY(*Upper, 0)) << (Form.get()->*View)->text().toStdString();
    Enter(Form->Signal1Amplitude, "1");
  }
}

// With marks on, a tone half-way between two lines reads its own frequency
// and amplitude under every window, in each spectrum view and scale; the
// table gives the phase the phase view shows for a tone on a line.
TEST_F(TraceOptionsTest, PeakMarksReadTheToneBetweenTheLinesUnderEveryWindow) {
  TTechGraph* Upper = Form->TechGraph1;
  EXPECT_FALSE(MenuItem(Upper, "Copy Peak Tab&le", false).Enabled);
  Choose(Upper, "Mark &Peaks");
  EXPECT_TRUE(MenuItem(Upper, "Copy Peak Tab&le", false).Enabled);
  Form->FreqDivide->setText("2");
  Enter(Form->Signal1Frequency, "101");
  for (int Window = 0; Window < 7; ++Window) {
    PickWindow(Window);
    ASSERT_EQ(Upper->Model().MarkCount(), 1u) << Window;
    EXPECT_EQ(Upper->Model().Marks()[0].Label, "50.500 Hz 1.000 mm/s") << Window;
  }
  EXPECT_NE(Upper->accessibleDescription().indexOf("Marked peaks: 50.500 Hz 1.000 mm/s, phase "), -1)
      << Upper->accessibleDescription().toStdString();
  // In dB re 1 mm/s a tone of 1 reads 0 dB, never "-0.000" (its estimate
  // is a few 1e-8 below 1).
  Form->Pane(0).SetDbReference(TDecibelReference::OneMmPerSecond);
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  for (int Window = 0; Window < 7; ++Window) {
    PickWindow(Window);
    ASSERT_EQ(Upper->Model().MarkCount(), 1u) << Window;
    EXPECT_EQ(Upper->Model().Marks()[0].Label, "50.500 Hz 0.000 dB") << Window;
  }
  Form->Pane(0).SetDbReference(TDecibelReference::LargestLine);
  QTest::mouseClick(Form->SBlinGraph1, Qt::LeftButton);
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  QTest::mouseClick(Form->RmsButtonGraph1, Qt::LeftButton);
  ASSERT_EQ(Upper->Model().MarkCount(), 1u);
  EXPECT_NEAR(Upper->Model().Marks()[0].Y, 20 * std::log10(1 / std::sqrt(2.0) / Form->AmpltGraph->DecibelReferenceValue()),
              1e-6);
  QTest::mouseClick(Form->SBphaseGraph1, Qt::LeftButton);
  EXPECT_EQ(Upper->Model().MarkCount(), 0u) << "the phase view marks nothing";

  // A tone on a line: the table's phase is the phase view's on that line.
  QTest::mouseClick(Form->SBampltGraph1, Qt::LeftButton);
  PickWindow(0);  // no mirror image leaks into a line
  Form->FreqDivide->setText("1");
  Enter(Form->Signal1PhaseShift, "30");
  Enter(Form->Signal1Frequency, "50");
  Choose(Upper, "Copy Peak Tab&le");
  const QStringList Rows = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(Rows.size(), 2);
  EXPECT_EQ(Rows[0], "frequency (Hz)\tamplitude\tlevel (dB)\tphase (degrees)");
  const QStringList Peak = Rows[1].split('\t');
  ASSERT_EQ(Peak.size(), 4);
  EXPECT_NEAR(Peak[0].toDouble(), 50, 1e-6);
  EXPECT_NEAR(Peak[1].toDouble(), 1, 1e-5);
  EXPECT_NEAR(Peak[3].toDouble(), SpectrumData->Phase[50], 0.01);
  EXPECT_NEAR(Peak[3].toDouble(), 60, 0.01) << "90 degrees less the phase shift";
}

// The readout on a marked peak's line names the mark's estimate with its
// phase, worded as the tooltip and the description word it, in the box
// (one line more, with ink in it, clear of the legend) and in what the keys
// tell; on other lines it adds nothing.
TEST_F(TraceOptionsTest, TheReadoutAtAMarkedPeakNamesItsPhase) {
  TTechGraph* Upper = Form->TechGraph1;
  Choose(Upper, "Mark &Peaks");
  PickWindow(0);
  Enter(Form->Signal1PhaseShift, "30");
  Enter(Form->Signal1Frequency, "50");
  Form->Pane(0).KeepReference();  // and so a legend
  auto* Overlay = Upper->findChild<TReadoutOverlay*>();
  ASSERT_TRUE(Overlay);
  ASSERT_EQ(Upper->Model().MarkCount(), 1u);
  const std::string Tip = Form->Pane(0).Traces().MarkTip(0);
  EXPECT_EQ(Tip, "50.000 Hz 1.000 mm/s, phase 60.00 degrees");
  const auto MoveToLine = [&](int Line) {
    const TPlotRect Plot = Upper->PlotRect();
    const double x = Plot.Left + (Line - Upper->XMin()) * (Plot.Right - Plot.Left) / (Upper->XMax() - Upper->XMin());
    QMouseEvent Move(QEvent::MouseMove, QPointF(x, 100), Upper->mapToGlobal(QPointF(x, 100)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Upper, &Move);
    QApplication::processEvents();
    EXPECT_EQ(Overlay->Readout().XLine, std::to_string(Line) + " Hz");
  };
  MoveToLine(52);
  EXPECT_TRUE(Overlay->Readout().MarkLines.empty());
  const int Plain = Overlay->LabelRect().height();
  MoveToLine(50);
  EXPECT_EQ(Overlay->Readout().MarkLines, std::vector<std::string>{Tip});
  const QRect Box = Overlay->LabelRect();
  const int LineHeight = QFontMetrics(QtFont(Upper->FontFace(), Upper->FontHeight(), false, false)).height();
  EXPECT_EQ(Box.height(), Plain + LineHeight);
  ASSERT_FALSE(Upper->LegendRect().isEmpty());
  EXPECT_FALSE(Box.intersects(Upper->LegendRect()));
  // The third line has ink, across the text's width.
  const QImage Shown = Upper->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int Ratio = static_cast<int>(Upper->DeviceRatio());
  const QRect Third(Box.left() + 2, Box.top() + 2 + 2 * LineHeight, Box.width() - 4, LineHeight);
  int InkLeft = Shown.width(), InkRight = -1;
  for (int y = Third.top() * Ratio; y < (Third.bottom() + 1) * Ratio; ++y)
    for (int x = Third.left() * Ratio; x < (Third.right() + 1) * Ratio; ++x)
      if (QColor(Shown.pixel(x, y)) != QtColor(Upper->Color())) InkLeft = std::min(InkLeft, x), InkRight = std::max(InkRight, x);
  EXPECT_GT(InkRight - InkLeft, (Box.width() - 12) * Ratio) << "the mark's line is the widest";

  // Shift+Right shows the readout at the largest line, the peak's.
  Overlay->SetSuspended(true);
  Overlay->SetSuspended(false);
  Upper->setFocus();
  QTest::keyClick(Upper, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Overlay->KeyText().toStdString(), "50 Hz, " + Overlay->Readout().YLine + "; " + Tip + "; Rectangular, 50 Hz: " +
                                                  Overlay->Readout().YLine);
}

// A window closed while the keys hold a pane's readout (as a logout closes
// it) tells the readout's end to nothing that is already gone.
TEST_F(TraceOptionsTest, TheWindowGoesWhileTheKeysHoldTheReadout) {
  for (TTechGraph* Chart : {Form->TechGraph1, Form->TechGraph2}) {
    Chart->setFocus();
    QTest::keyClick(Chart, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(Chart->findChild<TReadoutOverlay*>()->KeyPoint());
  }
  Form.reset();
}

// The marks are in the picture: a triangle of the trace's colour above the
// peak, at ratio 1 as at ratio 2.
TEST_F(TraceOptionsTest, MarksAreDrawnAboveTheirPeaks) {
  TTechGraph* Upper = Form->TechGraph1;
  Choose(Upper, "Mark &Peaks");
  Enter(Form->Signal1Frequency, "256");
  for (double Ratio : {1.0, 2.0}) {
    ASSERT_EQ(Upper->Model().MarkCount(), 1u);
    Upper->SetDeviceRatioOverride(Ratio);
    Upper->Paint();
    const QImage Picture = Upper->ScreenImage();
    ASSERT_EQ(Picture.width(), static_cast<int>(Upper->width() * Ratio));
    const TPlotRect Plot = Upper->PlotRect();
    const int x = MapX(256, Upper->XMin(), Upper->XMax(), false, Plot);
    const int Top = MapY(1.0, Upper->YMin(), Upper->YMax(), false, Plot);
    // Near the triangle's base above the peak, where the line does not reach.
    const QPoint Inside(static_cast<int>(x * Ratio), static_cast<int>((Top - MarkGap - MarkHeight + 1) * Ratio));
    EXPECT_EQ(QColor(Picture.pixel(Inside)), QColor(Qt::yellow)) << Ratio;
    const QPoint Beside(static_cast<int>((x - MarkHalfWidth - 2) * Ratio), Inside.y());
    EXPECT_NE(QColor(Picture.pixel(Beside)), QColor(Qt::yellow)) << Ratio;
  }
}

// Lines as stems: every line stands on the axis' bottom, where a joined
// curve of a tone's leakage (all above -60 dB without a window) never comes.
TEST_F(TraceOptionsTest, StemsStandEveryLineOnTheBottom) {
  TTechGraph* Upper = Form->TechGraph1;
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  Form->FreqDivide->setText("2");
  Enter(Form->Signal1Frequency, "513");  // 256.5 Hz
  const auto StandingLines = [&](double Ratio) {
    Upper->SetDeviceRatioOverride(Ratio);
    Upper->Paint();
    const QImage Picture = Upper->ScreenImage();
    const TPlotRect Plot = Upper->PlotRect();
    int Standing = 0;
    for (int k = 10; k < 510; k += 10) {
      const int x = MapX(k, Upper->XMin(), Upper->XMax(), false, Plot);
      const QPoint At(static_cast<int>(x * Ratio), static_cast<int>((Plot.Bottom - 3) * Ratio));
      if (QColor(Picture.pixel(At)) == QColor(Qt::yellow)) ++Standing;
    }
    return Standing;
  };
  EXPECT_EQ(StandingLines(1), 0) << "joined, the curve stays high";
  Choose(Upper, "Lines as &Stems");
  EXPECT_TRUE(Upper->Model().SeriesStems(0));
  for (double Ratio : {1.0, 2.0}) EXPECT_EQ(StandingLines(Ratio), 50) << Ratio;
  QTest::mouseClick(Form->SBphaseGraph1, Qt::LeftButton);
  EXPECT_FALSE(Upper->Model().SeriesStems(0)) << "the phase view joins its points";
  EXPECT_FALSE(MenuItem(Upper, "Lines as &Stems", false).Enabled);
}

}  // namespace

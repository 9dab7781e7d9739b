// The window's impairments, measurements and averaging, driven as a user
// drives them: the Signal Impairments dialog's edits and Enter, the
// Measurements dialog and its Copy, the panes' Average Spectra, and Run.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ChartPane.h"
#include "ImpairmentsDialog.h"
#include "MeasurementsDialog.h"
#include "SignalTools.h"
#include "Spectrum.h"
#include "TechGraph.h"
#include "TimeSignal.h"
#include "WindowFixture.h"

namespace {

constexpr int N = 1024;

std::vector<float> SamplesNow() { return {SignalData->Samples, SignalData->Samples + N}; }

class SignalTools : public TWindowFixture {
protected:
  TSignalTools& Tools() { return *Form->AddedControls().Tools; }
  QLabel* Status() { return Form->AddedControls().StatusPanel; }

  // Types Text into Field's edit and presses Enter, as a user enters it.
  void Enter(TImpairmentField Field, const QString& Text) {
    QLineEdit* Edit = Tools().ImpairmentsDialog()->Edit(Field);
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
    QTest::keyClick(Edit, Qt::Key_Return);
  }

  void SetFrequency(const char* Text) {
    Form->Signal1Frequency->setText(Text);
    QTest::keyClick(Form->Signal1Frequency, Qt::Key_Return);
  }

  // The Value cell of the row named Name ("SNR"), or "" without one.
  QString MeasureCell(const char* Name, const char* Unit = nullptr) {
    QTableWidget* Table = Tools().MeasurementsDialog()->Table;
    for (int Row = 0; Row < Table->rowCount(); ++Row)
      if (Table->item(Row, 0)->text() == Name && (!Unit || Table->item(Row, 2)->text() == Unit))
        return Table->item(Row, 1)->text();
    return {};
  }
};

// Ctrl+E and Ctrl+M open the dialogs also from an edit, which would take
// Ctrl+E as "end of line".
TEST_F(SignalTools, ShortcutsOpenTheDialogsFromAnEdit) {
  ActivateWindow();
  Form->Signal1Frequency->setFocus();
  QTest::keyClick(Form->Signal1Frequency, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(Tools().ImpairmentsDialog()->isVisible());
  EXPECT_EQ(Tools().ImpairmentsDialog()->windowTitle(), "Signal Impairments");
  QApplication::setActiveWindow(Form.get());
  Form->Signal1Frequency->setFocus();
  QTest::keyClick(Form->Signal1Frequency, Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(Tools().MeasurementsDialog()->isVisible());
}

// An entry is checked when entered: a good one runs the cycle and names the
// impairment in the status bar's label; a bad one turns the status red and
// runs nothing, the panes keeping their picture.
TEST_F(SignalTools, EntriesAreCheckedWhenEntered) {
  EXPECT_TRUE(Tools().Label()->isHidden());
  Tools().OpenImpairments();
  const std::vector<float> Clean = SamplesNow();
  Enter(TImpairmentField::NoiseSigma, QStringLiteral("0.001"));
  EXPECT_EQ(Status()->text(), " Ok!");
  EXPECT_FALSE(Tools().Label()->isHidden());
  EXPECT_EQ(Tools().Label()->text(), QString::fromUtf8("noise 0.001"));
  EXPECT_NE(SamplesNow(), Clean);

  const std::vector<float> Noisy = SamplesNow();
  const QImage Upper = Form->TechGraph1->ScreenImage();
  const std::uint64_t Analyses = Tools().AnalysisSerial();
  for (auto [Field, Text] : {std::pair{TImpairmentField::QuantiserBits, "25"},
                             std::pair{TImpairmentField::NoiseSigma, "abc"},
                             std::pair{TImpairmentField::FullScale, "0"},
                             std::pair{TImpairmentField::NoiseSeed, "1.5"}}) {
    Enter(Field, QString::fromLatin1(Text));
    EXPECT_EQ(Status()->text(), " Invalid data entry!") << Text;
    EXPECT_EQ(SamplesNow(), Noisy) << Text;
    EXPECT_EQ(Tools().AnalysisSerial(), Analyses) << Text;
    EXPECT_EQ(Form->TechGraph1->ScreenImage(), Upper) << Text;
    Tools().ImpairmentsDialog()->SetImpairments(Tools().Impairments());
  }
  // Mended, the same impairments run again and the status is black.
  Enter(TImpairmentField::QuantiserBits, QStringLiteral("12"));
  EXPECT_EQ(Status()->text(), " Ok!");
  EXPECT_EQ(Tools().Label()->text(), QString::fromUtf8("noise 0.001 \u00b7 12 bits"));
  EXPECT_EQ(Tools().Impairments().QuantiserBits, 12);
}

// With Run on, tick t uses seed + t unless the noise is kept; off, tick 0.
TEST_F(SignalTools, RunTicksDrawNewNoiseUnlessKept) {
  Tools().OpenImpairments();
  Enter(TImpairmentField::NoiseSigma, QStringLiteral("0.5"));
  const std::vector<float> Still = SamplesNow();
  Form->FullCycle();
  EXPECT_EQ(SamplesNow(), Still);  // Run off: the same noise every cycle

  Form->SpeedButton1Click();
  Form->TimerTimer();
  const std::vector<float> First = SamplesNow();
  EXPECT_EQ(Tools().RunTick(), 1u);
  Form->TimerTimer();
  EXPECT_NE(SamplesNow(), First);
  Form->SpeedButton1Click();
  EXPECT_EQ(Tools().RunTick(), 0u);

  Tools().ImpairmentsDialog()->EveryTickBox->setChecked(false);
  Form->SpeedButton1Click();
  Form->TimerTimer();
  const std::vector<float> Kept = SamplesNow();
  Form->SpeedButton1Click();  // back to offset 0 for the comparison below
  Form->FullCycle();
  Form->SpeedButton1Click();
  Form->TimerTimer();
  EXPECT_EQ(SamplesNow(), Kept);
  Form->SpeedButton1Click();
}

// 50 Hz of 1 with sigma 0.001: the SNR reads about 57 dB; the start tone
// reads none and says why; Copy gives the table as tab-separated text.
TEST_F(SignalTools, TheMeasurementsFollowEachCycle) {
  QApplication::clipboard()->clear();
  Tools().OpenMeasurements();
  TMeasurementsDialog* Dialog = Tools().MeasurementsDialog();
  EXPECT_TRUE(Dialog->isVisible());
  EXPECT_EQ(MeasureCell("SNR"), "none");
  EXPECT_TRUE(Dialog->Lobes->text().contains("meets the DC lobe")) << Dialog->Lobes->text().toStdString();

  SetFrequency("50");
  Tools().OpenImpairments();
  Enter(TImpairmentField::NoiseSigma, QStringLiteral("0.001"));
  for (int Window : {0, 1, 5}) {
    Form->WindowBox->setCurrentIndex(Window);
    Form->WindowBoxChange();
    const double Snr = QLocale::system().toDouble(MeasureCell("SNR"));
    EXPECT_NEAR(Snr, 57, 1.0) << Window;
    EXPECT_EQ(MeasureCell("fundamental frequency"), QLocale::system().toString(50.0, 'f', 3));
  }
  Dialog->CopyButton->click();
  const QString Copied = QApplication::clipboard()->text();
  EXPECT_TRUE(Copied.startsWith("measure\tvalue\tunit\tlines\n")) << Copied.toStdString();
  EXPECT_TRUE(Copied.contains("\nSNR\t" + MeasureCell("SNR") + "\tdB\t")) << Copied.toStdString();
}

// A pane's mean: the title counts the analyses in it, a redraw of the pane
// adds none, a setting other than the noise restarts it, and the phase view
// is not averaged.
TEST_F(SignalTools, AveragingCountsAnalysesAndRestartsOnASetting) {
  SetFrequency("50");
  Tools().OpenImpairments();
  Enter(TImpairmentField::NoiseSigma, QStringLiteral("0.01"));
  TChartPane& Upper = Form->Pane(0);
  Upper.SetAverageDepth(16);
  EXPECT_EQ(Form->TechGraph1->Title(), "Frequency spectrum (mean of 1 of 16)");
  Form->SBlogGraph1->click();
  EXPECT_EQ(Form->TechGraph1->Title(), "Frequency spectrum (mean of 1 of 16)");
  Form->SpeedButton1Click();
  for (int Tick = 0; Tick < 3; ++Tick) Form->TimerTimer();
  EXPECT_EQ(Form->TechGraph1->Title(), "Frequency spectrum (mean of 4 of 16)");
  // The noise changes nothing, the window restarts the mean.
  Enter(TImpairmentField::NoiseSigma, QStringLiteral("0.02"));
  EXPECT_EQ(Form->TechGraph1->Title(), "Frequency spectrum (mean of 5 of 16)");
  Form->WindowBox->setCurrentIndex(1);
  Form->WindowBoxChange();
  EXPECT_EQ(Form->TechGraph1->Title(), "Frequency spectrum (mean of 1 of 16)");
  Form->SpeedButton1Click();

  // The mean is the root of the mean power of the analyses in it.
  Upper.SetAverageDepth(4);
  std::vector<double> Powers(512, 0);
  for (int Cycle = 0; Cycle < 4; ++Cycle) {
    Form->SpeedButton1Click();
    Form->TimerTimer();
    Form->SpeedButton1Click();
    for (int k = 0; k < 512; ++k) Powers[k] += double(SpectrumData->Magnitude[k]) * SpectrumData->Magnitude[k];
  }
  EXPECT_EQ(Form->TechGraph1->Title(), "Frequency spectrum (mean of 4)");
  const TSpectrum& Shown = Upper.Average().Shown(*SpectrumData, Tools().AnalysisSerial(), Tools().AverageEpoch());
  for (int k = 0; k < 512; ++k) ASSERT_NEAR(Shown.Magnitude[k], std::sqrt(Powers[k] / 4), 1e-6 + 1e-5 * Shown.Magnitude[k]) << k;

  Form->SBphaseGraph1->click();
  EXPECT_EQ(Form->TechGraph1->Title(), "Phase spectrum");
  Upper.SetAverageDepth(1);
  Form->SBampltGraph1->click();
  EXPECT_EQ(Form->TechGraph1->Title(), "Frequency spectrum");
}

}  // namespace

// The main window driven as a user drives it, offscreen: start state, the
// road of one event, spinners, invalid input, pane buttons, Run, Display,
// the window list, About, and no cycle while a chart warning is open.

#include "Test.h"
#include "WindowTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "About.h"
#include "Analysis.h"
#include "PaneSize.h"
#include "ScreenedWindowFixture.h"
#include "TechGraph.h"
#include "UpDown.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr int N = 1024;

// Amplitude of line k (k >= 1) of the first Count samples by a slow DFT in double.
double LineAmplitude(const float* Samples, int Count, int k) {
  std::complex<double> Sum = 0;
  for (int i = 0; i < Count; ++i) Sum += double(Samples[i]) * std::polar(1.0, -2 * Pi * k * i / Count);
  return 2 * std::abs(Sum) / Count;
}

// Every line of the analysed spectrum agrees with the slow DFT of the samples.
void ExpectSpectrumOfSamples() {
  // Fits unwindowed samples only. With a window chosen, Samples hold the windowed signal while the
  // magnitudes are corrected for the window's gain, so the two would no longer agree.
  ASSERT_EQ(SpectrumData->Lines, N / 2);
  for (int k = 1; k < N / 2; ++k)
    ASSERT_NEAR(SpectrumData->Magnitude[k], LineAmplitude(SignalData->Samples, N, k), 1e-4) << "line " << k;
}

int LargestLine() {
  int Best = 1;
  for (int k = 1; k < SpectrumData->Lines; ++k)
    if (SpectrumData->Magnitude[k] > SpectrumData->Magnitude[Best]) Best = k;
  return Best;
}

// A copy, because the next cycle writes into the same record; the tests compare before and after
// with it.
std::vector<float> SamplesNow() { return {SignalData->Samples, SignalData->Samples + N}; }
std::vector<float> MagnitudesNow() { return {SpectrumData->Magnitude, SpectrumData->Magnitude + N / 2}; }

class TestFormTest : public TScreenedWindowFixture {
protected:
  QColor StatusColor() const { return Form->AddedControls().StatusPanel->palette().color(QPalette::WindowText); }

};

TEST_F(TestFormTest, StartPictureIsAmplitudeAboveTimeBelowBothLinear) {
  EXPECT_EQ(Form->windowTitle(), "Quenzel");
  EXPECT_EQ(Form->AddedControls().StatusPanel->text(), " Ok!");
  EXPECT_EQ(StatusColor(), QColor(Qt::black));

  for (int i = 0; i < N; ++i) ASSERT_NEAR(SignalData->Samples[i], std::sin(2 * Pi * i / N), 1e-6) << i;
  ExpectSpectrumOfSamples();
  EXPECT_NEAR(SpectrumData->Magnitude[1], 1.0, 1e-5);
  EXPECT_EQ(LargestLine(), 1);

  const TTechGraph& Upper = *Form->TechGraph1;
  EXPECT_EQ(Upper.Title(), "Frequency spectrum");
  EXPECT_EQ(Upper.YName(), "Amplitude in mm/s");
  EXPECT_FALSE(Upper.YLog());
  // The axes leave headroom above the largest value, here 1: up to 1.2 in the spectrum, and to 1.1
  // either way in the time signal below.
  EXPECT_NEAR(Upper.YMax(), 1.2, 1e-5);
  const TTechGraph& Lower = *Form->TechGraph2;
  EXPECT_EQ(Lower.Title(), "Time signal");
  EXPECT_EQ(Lower.XMax(), 1024);
  EXPECT_NEAR(Lower.YMax(), 1.1, 1e-5);
  EXPECT_NEAR(Lower.YMin(), -1.1, 1e-5);
  EXPECT_FALSE(Form->Timer->isActive());
  // In milliseconds. The interval is set though the timer is stopped, so Run has only to start it.
  EXPECT_EQ(Form->Timer->interval(), 50);
}

TEST_F(TestFormTest, ControlsStartWithTheirTextsLimitsAndRanges) {
  // TypedLimit counts the characters a user can type, which is not the spinner's range:
  // Signal1Amplitude takes three, yet its spinner goes up to 10000.
  struct TEditCase { QLineEdit* Edit; const char* Text; int TypedLimit; TUpDown* Spinner; int Min, Max; };
  const TEditCase Cases[] = {
      {Form->Signal1Frequency, "1", 4, Form->UpDownSF1, 0, 10000},
      {Form->Signal2Frequency, "0", 5, Form->UpDownSF2, 0, 10000},
      {Form->Signal3Frequency, "0", 5, Form->UpDownSF3, 0, 10000},
      {Form->Signal1Amplitude, "1", 3, Form->UpDownSA1, 0, 10000},
      {Form->Signal2Amplitude, "0", 3, Form->UpDownSA2, 0, 10000},
      {Form->Signal3Amplitude, "0", 3, Form->UpDownSA3, 0, 10000},
      {Form->Signal1PhaseShift, "0", 3, Form->UpDownSP1, -360, 360},
      {Form->Signal2PhaseShift, "0", 3, Form->UpDownSP2, -360, 360},
      {Form->Signal3PhaseShift, "0", 3, Form->UpDownSP3, -360, 360},
      {Form->Signal2DC, "0", 3, Form->UpDown3, -100, 100},
      {Form->Signal3DC, "0", 3, Form->UpDown4, -100, 100},
      {Form->ZeroPadd, "1024", 12, Form->UpDown5, 1, 1024},
  };
  for (const TEditCase& Case : Cases) {
    SCOPED_TRACE(Case.Edit->text().toStdString() + " / " + std::to_string(Case.Max));
    EXPECT_EQ(Case.Edit->text(), Case.Text);
    EXPECT_EQ(Case.Spinner->Associate(), Case.Edit);
    EXPECT_EQ(Case.Spinner->Min(), Case.Min);
    EXPECT_EQ(Case.Spinner->Max(), Case.Max);
    EXPECT_EQ(Case.Spinner->Position(), QString(Case.Text).toInt());
    // QRect::right() is the last column inside the rectangle, so the spinner begins in the very
    // next one.
    EXPECT_EQ(Case.Spinner->geometry().left(), Case.Edit->geometry().right() + 1) << "attached at the right edge";
    // Twelve digits reach even the widest limit, ZeroPadd's 12, so the text is cut to the limit in
    // each row. This comes last in the loop because it overwrites the start text checked above.
    Retype(Case.Edit, "123456789012");
    EXPECT_EQ(Case.Edit->text().size(), Case.TypedLimit);
  }
  EXPECT_TRUE(Form->Signal1DC->isReadOnly());
  EXPECT_TRUE(Form->FreqDivide->isReadOnly());
  EXPECT_EQ(Form->UpDown1->Min(), 1);
  EXPECT_EQ(Form->UpDown1->Max(), 100);
  // The whole window table, with a separator after the seven and three group headers.
  EXPECT_EQ(Form->WindowBox->count(), WindowTableSize() + 4);
  // The first seven items share their numbers with the window table. After the separator the two
  // counts drift apart, so an item's position there is not its window number.
  EXPECT_EQ(Form->WindowBox->itemText(6), "Exponent down");
  // Qt shows "&&" as one ampersand; a single one would turn the next character into a shortcut.
  EXPECT_EQ(Form->AddedControls().SignalTypeItems->button(5)->text(), "Multiplie 1&&2");
  EXPECT_EQ(Form->AddedControls().SignalTypeItems->checkedId(), 0);
}

TEST_F(TestFormTest, PanesHaveTheirDesignSizes) {
  EXPECT_EQ(Form->centralWidget()->width() , 801);
  // Checked as a sum, so a different division of the 629 pixels between the central widget and the
  // status bar passes.
  EXPECT_EQ(Form->centralWidget()->height() + Form->StatusBar->height(), 629);
  EXPECT_EQ(Form->TechGraph1->size(), QSize(TPaneSize::Width, TPaneSize::Height));
  EXPECT_EQ(Form->TechGraph2->size(), QSize(488, 329));
  EXPECT_EQ(Form->TechGraph1->pos(), QPoint(1, 1));
  EXPECT_EQ(Form->Panel6->width(), 39);
  EXPECT_EQ(Form->Panel3->width(), 270);
  EXPECT_EQ(Form->Splitter1->handleWidth(), 5);
  EXPECT_EQ(Form->SBPeakScaleGraph2->geometry(), QRect(8, 72, 25, 25));
}

// The road of one event: a new frequency and Enter, whatever the modifiers.
TEST_F(TestFormTest, EnterInAValueEditRunsTheFullCycle) {
  struct TKeyCase { int Key; Qt::KeyboardModifiers Modifiers; const char* Frequency; int Line; };
  const TKeyCase Cases[] = {
      {Qt::Key_Return, Qt::NoModifier, "50", 50},
      {Qt::Key_Return, Qt::ShiftModifier, "51", 51},
      {Qt::Key_Return, Qt::ControlModifier, "52", 52},
      {Qt::Key_Enter, Qt::KeypadModifier, "53", 53},
  };
  for (const TKeyCase& Case : Cases) {
    SCOPED_TRACE(Case.Frequency);
    Retype(Form->Signal1Frequency, Case.Frequency);
    // The spies are made after the typing and right before the key, so they count the paints of
    // this one cycle.
    QSignalSpy UpperPainted(Form->TechGraph1, &TTechGraph::Painted);
    QSignalSpy LowerPainted(Form->TechGraph2, &TTechGraph::Painted);
    QTest::keyClick(Form->Signal1Frequency, Qt::Key(Case.Key), Case.Modifiers);
    EXPECT_EQ(LargestLine(), Case.Line);
    EXPECT_NEAR(SpectrumData->Magnitude[Case.Line], 1.0, 1e-5);
    for (int i = 0; i < N; ++i) ASSERT_NEAR(SignalData->Samples[i], std::sin(2 * Pi * Case.Line * i / N), 1e-5);
    ExpectSpectrumOfSamples();
    // Exactly one: none would leave an old picture, and more would mean the pane is drawn
    // repeatedly within a cycle.
    EXPECT_EQ(UpperPainted.count(), 1);
    EXPECT_EQ(LowerPainted.count(), 1);
  }
  // Enter in another value edit runs the cycle too, here with a new DC.
  Retype(Form->Signal2DC, "3");
  // Enter comes in ZeroPadd although the new value stands in Signal2DC: a cycle reads all the
  // edits, not just the one with the key. The sine is 0 at sample 0, which leaves the DC of 3.
  Enter(Form->ZeroPadd, "1024");
  EXPECT_NEAR(SignalData->Samples[0], 3.0, 1e-6);
}

TEST_F(TestFormTest, TypingWithoutEnterChangesNothing) {
  const std::vector<float> Samples = SamplesNow();
  const QImage Upper = Form->TechGraph1->ScreenImage();
  const QImage Lower = Form->TechGraph2->ScreenImage();
  Retype(Form->Signal1Frequency, "50");
  Retype(Form->Signal2Amplitude, "7");
  // The keys go straight to the edit. Neither leaving it with Tab nor typing a space may count as
  // entering the value.
  for (int Key : {Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space, Qt::Key_F5})
    QTest::keyClick(Form->Signal2Amplitude, Qt::Key(Key));
  EXPECT_EQ(SamplesNow(), Samples);
  EXPECT_EQ(LargestLine(), 1);
  EXPECT_EQ(Form->TechGraph1->ScreenImage(), Upper);
  EXPECT_EQ(Form->TechGraph2->ScreenImage(), Lower);
}

TEST_F(TestFormTest, SpinnerClickStepsAndRecomputes) {
  struct TSpinCase {
    const char* Name;
    std::function<TUpDown*()> Spinner;
    bool Up;
    const char* Text;
    // Run after the click, for the effect on the records that the edit's text cannot show.
    std::function<void()> Check;
  };
  const TSpinCase Cases[] = {
      {"frequency up", [&] { return Form->UpDownSF1; }, true, "2", [] { EXPECT_EQ(LargestLine(), 2); }},
      {"amplitude up", [&] { return Form->UpDownSA1; }, true, "2",
       [] { EXPECT_NEAR(SpectrumData->Magnitude[2], 2.0, 1e-5); }},
      {"read-only DC up", [&] { return Form->UpDown2; }, true, "1",
       [] { EXPECT_NEAR(SignalData->Samples[0], 1.0, 1e-6); }},
      {"zero padding down", [&] { return Form->UpDown5; }, false, "1023",
       [] { EXPECT_EQ(SignalData->Samples[1023], 0.0f); }},
      {"divide up", [&] { return Form->UpDown1; }, true, "2",
       // amplitude 2 and DC 1 from the cases above; half the frequency
       [] { EXPECT_NEAR(SignalData->Samples[256], 2 * std::sin(2 * Pi * 2 * 256 / (2.0 * N)) + 1, 1e-5); }},
  };
  for (const TSpinCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TUpDown* Spinner = Case.Spinner();
    QTest::mouseClick(Case.Up ? Spinner->UpButton() : Spinner->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Spinner->Associate()->text(), Case.Text);
    Case.Check();
    ExpectSpectrumOfSamples();
  }
  // The Up key in the edit steps from the number the user typed.
  Retype(Form->Signal1Frequency, "40");
  // The typed 40 was not entered, so the step must start from the edit's text; from the spinner's
  // last position, 2, it would lead to 3.
  QTest::keyClick(Form->Signal1Frequency, Qt::Key_Up);
  EXPECT_EQ(Form->Signal1Frequency->text(), "41");
  EXPECT_EQ(LargestLine(), 41 / 2) << "FreqDivide is 2 now";
}

TEST_F(TestFormTest, AmplitudeSpinnerWritesPlainDigitsTheGeneratorAccepts) {
  Enter(Form->Signal1Amplitude, "999");
  // The step from 999 writes four digits where a user can type three. A thousands separator would
  // make the text invalid, just as "1,0" is in the next test.
  QTest::mouseClick(Form->UpDownSA1->UpButton(), Qt::LeftButton);
  EXPECT_EQ(Form->Signal1Amplitude->text(), "1000");
  EXPECT_EQ(Form->AddedControls().StatusPanel->text(), " Ok!");
  // The tolerance grows with the amplitude: 1e-2 in 1000 is the same relative accuracy as 1e-5 in
  // 1.
  EXPECT_NEAR(SpectrumData->Magnitude[1], 1000.0, 1e-2);
}

TEST_F(TestFormTest, InvalidTextTurnsTheStatusRedAndKeepsThePictures) {
  Form->WindowBox->setCurrentIndex(1);  // Hanning: a second analysis would window twice
  // A choice set from code does not emit QComboBox::activated, so the handler is called directly.
  Form->WindowBoxChange();
  const std::vector<float> Samples = SamplesNow();
  const std::vector<float> Magnitudes = MagnitudesNow();
  const QImage Upper = Form->TechGraph1->ScreenImage();
  const QImage Lower = Form->TechGraph2->ScreenImage();
  for (const char* Invalid : {"1.5", "", "abc", "1,0"}) {
    SCOPED_TRACE(Invalid);
    Enter(Form->Signal2Amplitude, Invalid);
    EXPECT_EQ(Form->AddedControls().StatusPanel->text(), " Invalid data entry!");
    EXPECT_EQ(StatusColor(), QColor(Qt::red));
    // Compared for equality, not nearness: after an invalid entry the records must be untouched,
    // not just recomputed to about the same values.
    EXPECT_EQ(SamplesNow(), Samples);
    EXPECT_EQ(MagnitudesNow(), Magnitudes);
    EXPECT_EQ(Form->TechGraph1->ScreenImage(), Upper);
    EXPECT_EQ(Form->TechGraph2->ScreenImage(), Lower);
  }
  // 0 is this edit's start value, so a valid entry alone has to bring back the status text and its
  // colour.
  Enter(Form->Signal2Amplitude, "0");
  EXPECT_EQ(Form->AddedControls().StatusPanel->text(), " Ok!");
  EXPECT_EQ(StatusColor(), QColor(Qt::black));
}

TEST_F(TestFormTest, PaneButtonsRedrawOnlyTheirPaneFromTheLastGeneration) {
  Retype(Form->Signal1Amplitude, "5");  // not entered: the records stay as they are
  struct TPaneCase { QToolButton* Button; TTechGraph* Drawn; TTechGraph* Kept; QString Title; bool Decibel; };
  // The rows build on one another. RMS is still in decibels because the log button was pressed
  // just before it in that pane, and the last row turns decibels off while the RMS title stays.
  const TPaneCase Cases[] = {
      {Form->SBtimeGraph1, Form->TechGraph1, Form->TechGraph2, "Time signal", false},
      {Form->SBampltGraph2, Form->TechGraph2, Form->TechGraph1, "Frequency spectrum", false},
      {Form->SBampltGraph1, Form->TechGraph1, Form->TechGraph2, "Frequency spectrum", false},
      {Form->SBlogGraph1, Form->TechGraph1, Form->TechGraph2, "Frequency spectrum", true},
      {Form->RmsButtonGraph1, Form->TechGraph1, Form->TechGraph2, "RMS frequency spectrum", true},
      {Form->PowerButtonGraph2, Form->TechGraph2, Form->TechGraph1, "Power frequency spectrum", false},
      {Form->SBPeakScaleGraph2, Form->TechGraph2, Form->TechGraph1, "Power frequency spectrum", false},
      {Form->SBphaseGraph2, Form->TechGraph2, Form->TechGraph1, "Phase spectrum", false},
      {Form->SBlinGraph1, Form->TechGraph1, Form->TechGraph2, "RMS frequency spectrum", false},
  };
  for (const TPaneCase& Case : Cases) {
    SCOPED_TRACE(Case.Title.toStdString() + " " + Case.Button->text().toStdString());
    const QImage Kept = Case.Kept->ScreenImage();
    QSignalSpy KeptPainted(Case.Kept, &TTechGraph::Painted);
    QSignalSpy KeptReplotted(Case.Kept, &TTechGraph::Replotted);
    QSignalSpy DrawnPainted(Case.Drawn, &TTechGraph::Painted);
    QSignalSpy DrawnReplotted(Case.Drawn, &TTechGraph::Replotted);
    QTest::mouseClick(Case.Button, Qt::LeftButton);
    // A redraw may be announced by either signal, so their sum is what must be 1; for the other
    // pane it must be 0.
    EXPECT_EQ(DrawnPainted.count() + DrawnReplotted.count(), 1);
    EXPECT_EQ(KeptPainted.count() + KeptReplotted.count(), 0);
    EXPECT_EQ(Case.Kept->ScreenImage(), Kept);
    EXPECT_EQ(Case.Drawn->Title(), Case.Title);
    EXPECT_EQ(Case.Drawn->YName().contains("[dB]"), Case.Decibel);
  }
  // The one click on SBPeakScaleGraph2 set the flag of the lower pane alone. The click below takes
  // it back.
  EXPECT_TRUE(Form->PeakScale2);
  EXPECT_FALSE(Form->PeakScale1);
  // Without peak scale the time pane shows the last generation, amplitude 1,
  // not the typed 5.
  QTest::mouseClick(Form->SBPeakScaleGraph2, Qt::LeftButton);
  EXPECT_FALSE(Form->PeakScale2);
  QTest::mouseClick(Form->SBtimeGraph2, Qt::LeftButton);
  // 1.1 times the last generated amplitude of 1. Had the button read the edits again, the typed 5
  // would give 5.5.
  EXPECT_NEAR(Form->TechGraph2->YMax(), 1.1, 1e-5);
}

TEST_F(TestFormTest, LogInOnePaneDoesNotLeakIntoTheOther) {
  QTest::mouseClick(Form->SBampltGraph2, Qt::LeftButton);
  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  Enter(Form->Signal1Frequency, "8");  // a full cycle draws A twice, once per pane
  // The upper pane keeps its decibel axis, a fixed -160 to 0, while the lower one, drawn in the
  // same cycle, must still come out linear from 0.
  EXPECT_EQ(Form->TechGraph1->YName(), "Amplitude [dB]");
  EXPECT_EQ(Form->TechGraph1->YMin(), -160);
  EXPECT_EQ(Form->TechGraph1->YMax(), 0);
  EXPECT_EQ(Form->TechGraph2->YName(), "Amplitude in mm/s");
  EXPECT_NEAR(Form->TechGraph2->YMax(), 1.2, 1e-5);
  EXPECT_EQ(Form->TechGraph2->YMin(), 0);
}

TEST_F(TestFormTest, RunAnimatesAndTwoClicksLeaveItStopped) {
  QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
  EXPECT_EQ(Form->SpeedButton1->text(), "Stop");
  EXPECT_TRUE(Form->Timer->isActive());
  // Called directly, without running the event loop, so the offsets are exact: each tick adds
  // 1023, from 0 to 1023 and then to 2046.
  Form->TimerTimer();
  EXPECT_EQ(SampleOffset, 1023);
  Form->TimerTimer();
  EXPECT_EQ(SampleOffset, 2046);
  // Samples follow the advancing time: sample 0 is at time 1023.
  EXPECT_NEAR(SignalData->Samples[0], std::sin(2 * Pi * 1023 / N), 1e-5);
  // The timer itself ticks through the event loop.
  EXPECT_TRUE(QTest::qWaitFor([] { return SampleOffset > 2046; }, 5000));

  QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
  EXPECT_EQ(Form->SpeedButton1->text(), "Run");
  EXPECT_FALSE(Form->Timer->isActive());
  // Stopping by itself is not what resets the offset in this test; it is checked after one more
  // tick.
  Form->TimerTimer();
  EXPECT_EQ(SampleOffset, 0) << "a stopped picture settles at offset 0";
}

TEST_F(TestFormTest, DisplayHidesTheUpperPaneAndTwoClicksBringItBack) {
  QTest::mouseClick(Form->SpeedButtonDisplay, Qt::LeftButton);
  // Qt lays out widgets through posted events, so sizes are reliable only once these have been
  // handled.
  QApplication::processEvents();
  EXPECT_FALSE(Form->Panel1->isVisible());
  EXPECT_EQ(Form->Panel2->height(), Form->Splitter1->height()) << "the lower pane takes the whole area";
  Enter(Form->Signal1Frequency, "3");  // the hidden pane is still drawn
  EXPECT_NEAR(Form->TechGraph1->YMax(), 1.2, 1e-5);

  QTest::mouseClick(Form->SpeedButtonDisplay, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(Form->Panel1->isVisible());
  // The splitter must give back the very sizes that PanesHaveTheirDesignSizes expects at the
  // start.
  EXPECT_EQ(Form->TechGraph1->size(), QSize(TPaneSize::Width, TPaneSize::Height));
  EXPECT_EQ(Form->TechGraph2->size(), QSize(488, 329));
}

TEST_F(TestFormTest, HanningShowsInBothPanesInTheSameCycle) {
  Form->WindowBox->setFocus();
  // The Down key on a closed combo box picks the next item as a user does, so no handler has to be
  // called by hand here.
  QTest::keyClick(Form->WindowBox, Qt::Key_Down);  // the user picks "Hanning"
  ASSERT_EQ(Form->WindowBox->currentText(), "Hanning");
  EXPECT_EQ(WindowType, 1);
  EXPECT_EQ(SignalData->Samples[0], 0.0f);
  for (int i = 0; i < N; ++i) {
    // The divisor is N, not N - 1: the window is 0 at the first sample but not quite at the last.
    const double Window = 0.5 * (1 - std::cos(2 * Pi * i / N));
    ASSERT_NEAR(SignalData->Samples[i], std::sin(2 * Pi * i / N) * Window, 1e-6) << i;
  }
  // The time pane's range comes from the windowed samples.
  float Largest = 0;
  for (int i = 0; i < N; ++i) Largest = std::max(Largest, std::abs(SignalData->Samples[i]));
  // The product of sine and window peaks a third of the way through, at about 0.866 * 0.75 = 0.65,
  // so the axis ends near 0.71 instead of the 1.1 of the plain sine.
  EXPECT_NEAR(Form->TechGraph2->YMax(), 1.1 * Largest, 1e-5);
  EXPECT_LT(Largest, 0.8f);
  // The Hanning window halves a line on average, so without the correction this would be about
  // 0.5.
  EXPECT_NEAR(SpectrumData->Magnitude[1], 1.0, 1e-4) << "the window's gain is corrected";
}

TEST_F(TestFormTest, AboutOpensModallyAndOkClosesIt) {
  // The second round shows that the dialog is hidden, not destroyed, by OK and can be opened
  // again.
  for (int Round = 0; Round < 2; ++Round) {
    bool Seen = false;
    // Queued before the click because that click does not return while the dialog is open; the
    // timer then fires inside the dialog's own event loop and presses OK. An ASSERT in here leaves
    // the lambda, not the test.
    QTimer::singleShot(0, [&] {
      auto* Dialog = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
      ASSERT_NE(Dialog, nullptr);
      Seen = Dialog == Form->AboutForm && Dialog->isVisible();
      QTest::mouseClick(Dialog->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(Form->Button1, Qt::LeftButton);  // returns when OK closed it
    EXPECT_TRUE(Seen);
    EXPECT_FALSE(Form->AboutForm->isVisible());
  }
}

// A chart warning's box runs its own event loop: ticks arriving there must
// not start cycles, which would stack boxes and overlap the cycle.
TEST_F(TestFormTest, NoCycleStartsWhileAWarningIsOpen) {
  QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
  Form->TimerTimer();
  ASSERT_EQ(SampleOffset, 1023);
  // Not an offset the run can reach, so a handler that was never called would be noticed.
  int OffsetInsideBox = -1;
  // Stands in for the box: while this handler runs the warning counts as open. Both ways into a
  // cycle, a tick and Enter, are tried in it, and the offset must stay at 1023.
  Form->Hooks().ShowWarning = [&](const QString& Text) {
    Warnings << Text;
    EXPECT_TRUE(Form->WarningOpen());
    Form->TimerTimer();
    QTest::keyClick(Form->Signal1Frequency, Qt::Key_Return);
    OffsetInsideBox = SampleOffset;
  };
  // On a logarithmic axis a minimum of 0 is refused, which is what raises the warning in the next
  // call.
  Form->TechGraph1->SetYLog(true);
  Form->TechGraph1->SetYMin(0);  // "Only positive values in log scale"
  ASSERT_EQ(Warnings.size(), 1);
  EXPECT_EQ(OffsetInsideBox, 1023);
  EXPECT_FALSE(Form->WarningOpen());
  // With the warning closed, ticks count again: 1023 + 1023 = 2046.
  Form->TimerTimer();
  EXPECT_EQ(SampleOffset, 2046);
  Warnings.clear();
  QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
}

// An exact match, so blended pixels at the edges of lines and letters are not counted; alpha is
// ignored.
bool IsColor(QRgb Pixel, int Red, int Green, int Blue) {
  return qRed(Pixel) == Red && qGreen(Pixel) == Green && qBlue(Pixel) == Blue;
}

// The window as rendered shows lime axes and a yellow curve in both panes.
TEST_F(TestFormTest, RenderedWindowShowsAxesAndCurvesInBothPanes) {
  QApplication::processEvents();
  const QImage Window = Form->grab().toImage();
  for (TTechGraph* Chart : {Form->TechGraph1, Form->TechGraph2}) {
    // The chart's place in the window's coordinates. They are used below as pixel positions in the
    // grabbed image, which fits only at a device pixel ratio of 1.
    const QRect Place(Chart->mapTo(Form.get(), QPoint(0, 0)), Chart->size());
    int Lime = 0, Yellow = 0, Black = 0;
    for (int y = Place.top(); y <= Place.bottom(); ++y)
      for (int x = Place.left(); x <= Place.right(); ++x) {
        const QRgb Pixel = Window.pixel(x, y);
        Lime += IsColor(Pixel, 0, 255, 0);
        Yellow += IsColor(Pixel, 255, 255, 0);
        Black += IsColor(Pixel, 0, 0, 0);
      }
    EXPECT_GT(Lime, 400) << "axes, ticks and texts";
    EXPECT_GT(Yellow, 300) << "the curve";
    // For a pane of 488 x 329 that is more than 80276 black pixels.
    EXPECT_GT(Black, Place.width() * Place.height() / 2) << "the background";
  }
}

}  // namespace

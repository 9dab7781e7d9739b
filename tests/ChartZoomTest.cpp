// Zoom and pan of the main window's charts, driven as a user drives them,
// offscreen: wheel notches keep the point under the mouse, a drag pans by
// the dragged pixels, a band zooms to its rectangle, and a double-click,
// Home or "Reset Zoom" give back the unzoomed picture byte for byte. The
// zoom survives Draws and goes with a change of the pane's buttons.

#include "Test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "ChartExport.h"
#include "ChartPane.h"
#include "ChartMenu.h"
#include "PaneSize.h"
#include "ReadoutOverlay.h"
#include "ScreenedWindowFixture.h"
#include "TechGraph.h"
#include "ZoomController.h"

namespace {
// The upper chart's plot rectangle: 488 x 270 with the form's font.
constexpr int L = 39, T = 26, R = 460, B = 216;

// Where the chart draws X value Value now: its share of the visible range.
double PixelOfX(const TTechGraph& Chart, double Value) {
  const TValueRange Shown = Chart.VisibleX();
  return L + (Value - Shown.Min) / Shown.Span() * (R - L);
}

void SendMouse(QWidget* Chart, QEvent::Type Type, QPointF At, Qt::MouseButtons Buttons,
               Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  const Qt::MouseButton Button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent Event(Type, At, Chart->mapToGlobal(At), Button, Buttons, Modifiers);
  QApplication::sendEvent(Chart, &Event);
}

void Wheel(QWidget* Chart, QPointF At, int Angle, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  QWheelEvent Event(At, Chart->mapToGlobal(At), QPoint(), QPoint(0, Angle), Qt::NoButton, Modifiers, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(Chart, &Event);
}

// A left drag from From to To in Steps moves, the first one past the drag distance.
void Drag(QWidget* Chart, QPointF From, QPointF To, int Steps, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
          const std::function<void()>& During = nullptr) {
  SendMouse(Chart, QEvent::MouseButtonPress, From, Qt::LeftButton, Modifiers);
  for (int Step = 1; Step <= Steps; ++Step) {
    SendMouse(Chart, QEvent::MouseMove, From + (To - From) * Step / Steps, Qt::LeftButton, Modifiers);
    if (During) During();
  }
  SendMouse(Chart, QEvent::MouseButtonRelease, To, Qt::NoButton, Modifiers);
}

QImage Picture(const TTechGraph& Chart) { return Chart.ScreenImage().copy(); }

class ChartZoom : public TScreenedWindowFixture {
protected:
  void SetUp() override {
    TScreenedWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Chart = Form->TechGraph1;
    Form->Signal1Frequency->setText("50");
    QTest::keyClick(Form->Signal1Frequency, Qt::Key_Return);
    ASSERT_EQ(Chart->size(), QSize(TPaneSize::Width, TPaneSize::Height));
    ASSERT_EQ(Chart->PlotRect().Right, R);
  }
  void ZoomThreeNotches() {
    for (int Notch = 0; Notch < 3; ++Notch) Wheel(Chart, QPointF(200, 120), 120);
    ASSERT_TRUE(Chart->Zoomed());
  }

  TTechGraph* Chart = nullptr;
};

// The yellow columns of the chart's picture in one row of the plot area.
std::vector<int> YellowColumns(const QImage& Picture, int Row) {
  std::vector<int> Columns;
  for (int X = L + 1; X < R; ++X)
    if (Picture.pixel(X, Row) == qRgb(255, 255, 0)) Columns.push_back(X);
  return Columns;
}

TEST_F(ChartZoom, WheelNotchesKeepTheLineUnderTheMouse) {
  const double LineX = PixelOfX(*Chart, 50);
  const QImage Before = Picture(*Chart);
  int Paints = 0;
  QObject::connect(Chart, &TTechGraph::Painted, [&Paints] { ++Paints; });
  for (int Notch = 1; Notch <= 3; ++Notch) {
    Wheel(Chart, QPointF(LineX, 120), 120);
    EXPECT_EQ(Paints, Notch) << "one repaint a notch";
    EXPECT_NEAR(PixelOfX(*Chart, 50), LineX, 1);
  }
  EXPECT_NEAR(Chart->VisibleX().Span(), 512 / std::pow(1.25, 3), 1e-9);
  EXPECT_FALSE(Chart->YViewport());
  // The line's flanks, in the picture, are where they were; the X labels
  // below the plot are not.
  const QImage After = Picture(*Chart);
  for (int Column : YellowColumns(After, 100)) EXPECT_NEAR(Column, LineX, 2);
  EXPECT_FALSE(YellowColumns(After, 100).empty());
  EXPECT_NE(After.copy(0, B + 6, 488, 16), Before.copy(0, B + 6, 488, 16));
  EXPECT_TRUE(Chart->accessibleDescription().contains("zoomed to")) << Chart->accessibleDescription().toStdString();
  // Outside the plot area the wheel does nothing; Ctrl zooms Y.
  const TAxisViewport X = Chart->XViewport();
  Wheel(Chart, QPointF(10, 120), 120);
  EXPECT_EQ(Chart->XViewport(), X);
  Wheel(Chart, QPointF(200, B - 19), 120, Qt::ControlModifier);
  ASSERT_TRUE(Chart->YViewport());
  EXPECT_NEAR(Chart->YViewport()->Span(), 1.2 / 1.25, 1e-9);
  EXPECT_NEAR(Chart->YViewport()->Min, 0.12 - 0.12 / 1.25, 1e-9);  // 19 of 190 pixels up is 0.12
}

// X zooms down to one line across the plot, also with the continuous
// spectrum's finer curve drawn behind the lines.
TEST_F(ChartZoom, ZoomInStopsAtOneLineWithTheContinuousSpectrum) {
  for (bool Continuous : {false, true}) {
    Form->Pane(0).ShowContinuous(Continuous);
    ASSERT_EQ(Chart->SeriesCount(), Continuous ? 2 : 1);
    for (int Notch = 0; Notch < 60; ++Notch) Wheel(Chart, QPointF(PixelOfX(*Chart, 50), 120), 120);
    EXPECT_NEAR(Chart->VisibleX().Span(), 1, 1e-9) << (Continuous ? "with" : "without") << " the continuous spectrum";
    SendMouse(Chart, QEvent::MouseButtonDblClick, QPointF(200, 120), Qt::LeftButton);
    ASSERT_FALSE(Chart->Zoomed());
  }
}

// The value under the press follows the mouse; Y stays while it is not zoomed.
TEST_F(ChartZoom, DragPansByTheDraggedPixels) {
  ZoomThreeNotches();
  const TValueRange Start = Chart->VisibleX();
  const double Under = Start.Min + (250.0 - L) / (R - L) * Start.Span();
  auto* Readout = Chart->findChild<TReadoutOverlay*>();
  ASSERT_TRUE(Readout);
  SendMouse(Chart, QEvent::MouseMove, QPointF(250, 120), Qt::NoButton);
  ASSERT_TRUE(Readout->Shown());
  int Paints = 0;
  QObject::connect(Chart, &TTechGraph::Painted, [&Paints] { ++Paints; });
  bool ShownDuringDrag = false;
  Drag(Chart, QPointF(250, 120), QPointF(200, 120), 5, Qt::NoModifier, [&] { ShownDuringDrag |= Readout->Shown(); });
  EXPECT_FALSE(ShownDuringDrag);
  EXPECT_EQ(Paints, 5) << "one repaint a drag step";
  EXPECT_NEAR(PixelOfX(*Chart, Under), 200, 1e-9);
  EXPECT_NEAR(Chart->VisibleX().Span(), Start.Span(), 1e-9);
  EXPECT_FALSE(Chart->YViewport());
  // A move shorter than the drag distance is a click: nothing moves.
  const TAxisViewport X = Chart->XViewport();
  Drag(Chart, QPointF(250, 120), QPointF(251, 120), 1);
  EXPECT_EQ(Chart->XViewport(), X);
  // The readout comes back with the next move.
  SendMouse(Chart, QEvent::MouseMove, QPointF(240, 120), Qt::NoButton);
  EXPECT_TRUE(Readout->Shown());
}

// The band zooms to its rectangle; one under 3 pixels in a direction
// leaves that direction alone.
TEST_F(ChartZoom, BandZoomsToItsRectangle) {
  auto* Zoom = Chart->findChild<TZoomController*>();
  ASSERT_TRUE(Zoom);
  QRect Band;
  Drag(Chart, QPointF(144, 74), QPointF(249, 169), 4, Qt::ShiftModifier, [&] { Band = Zoom->Band(); });
  EXPECT_EQ(Band, QRect(144, 74, 105, 95));
  EXPECT_TRUE(Zoom->Band().isNull());
  const double XAt144 = (144.0 - L) / (R - L) * 512, XAt249 = (249.0 - L) / (R - L) * 512;
  EXPECT_NEAR(Chart->VisibleX().Min, XAt144, 1e-9);
  EXPECT_NEAR(Chart->VisibleX().Max, XAt249, 1e-9);
  const double YTop = SpectrumData->Maximum * 1.2;
  EXPECT_NEAR(Chart->VisibleY().Min, YTop * (B - 169.0) / (B - T), 1e-6);
  EXPECT_NEAR(Chart->VisibleY().Max, YTop * (B - 74.0) / (B - T), 1e-6);
  Chart->ResetZoom();
  Drag(Chart, QPointF(144, 74), QPointF(249, 76), 4, Qt::ShiftModifier);
  EXPECT_TRUE(Chart->XViewport());
  EXPECT_FALSE(Chart->YViewport());
}

// The band is a dotted outline in the tick colour over the picture, never in it.
TEST_F(ChartZoom, BandIsDrawnOverThePicture) {
  const QImage Before = Picture(*Chart);
  QImage Shown;
  Drag(Chart, QPointF(144, 74), QPointF(249, 169), 4, Qt::ShiftModifier, [&] {
    if (Shown.isNull() && Chart->findChild<TZoomController*>()->Band().width() == 105) Shown = Chart->grab().toImage();
  });
  ASSERT_FALSE(Shown.isNull());
  int Ticks = 0, Changed = 0;
  for (int X = 144; X <= 249; ++X) {
    Ticks += Shown.pixel(X, 74) == qRgb(128, 128, 128);
    Changed += Shown.pixel(X, 74) != Before.pixel(X, 74);
  }
  EXPECT_GT(Changed, 20);
  EXPECT_GT(Ticks, 20);
  EXPECT_LT(Ticks, 100) << "dotted, not solid";
}

// Copy Image and Save Image take the zoomed picture; Save Data the whole series.
TEST_F(ChartZoom, ExportsTakeTheZoomedPictureAndTheWholeSeries) {
  ZoomThreeNotches();
  auto* Menu = Chart->findChild<TChartMenu*>();
  ASSERT_TRUE(Menu);
  Menu->TakeSnapshot();
  EXPECT_EQ(Menu->Snapshot().Picture, Chart->ScreenImage());
  const QString Csv = QString::fromUtf8(CsvBytes(Menu->Snapshot()));
  EXPECT_EQ(Csv.count('\n'), 1 + 512) << "a header and every line of the spectrum";
}

class ChartZoomRatio : public ChartZoom, public ::testing::WithParamInterface<double> {};

// Back to the own ranges by each way gives the unzoomed picture exactly.
TEST_P(ChartZoomRatio, DoubleClickHomeAndResetZoomRestoreThePicture) {
  Chart->SetDeviceRatioOverride(GetParam());
  Chart->Paint();
  const QImage Start = Picture(*Chart);
  ZoomThreeNotches();
  Wheel(Chart, QPointF(200, 120), 120, Qt::ControlModifier);
  EXPECT_NE(Picture(*Chart), Start);
  SendMouse(Chart, QEvent::MouseButtonDblClick, QPointF(200, 120), Qt::LeftButton);
  EXPECT_FALSE(Chart->Zoomed());
  EXPECT_EQ(Picture(*Chart), Start);

  ZoomThreeNotches();
  QTest::mouseClick(Chart, Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
  ASSERT_TRUE(Chart->hasFocus()) << "a click focuses the chart";
  EXPECT_TRUE(Chart->Zoomed()) << "and zooms nothing";
  QTest::keyClick(Chart, Qt::Key_Home);
  EXPECT_EQ(Picture(*Chart), Start);

  auto* Menu = Chart->findChild<TChartMenu*>();
  ASSERT_TRUE(Menu);
  const auto ChooseReset = [](bool& Enabled) {
    QTimer::singleShot(0, [&Enabled] {
      auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!Popup) return;
      for (QAction* Action : Popup->actions())
        if (Action->text() == "&Reset Zoom") Enabled = Action->isEnabled();
      QTest::keyClick(Popup, Qt::Key_R);
      if (QApplication::activePopupWidget()) Popup->close();
    });
  };
  bool Enabled = true;
  ChooseReset(Enabled);
  Menu->Popup(Chart->mapToGlobal(QPoint(200, 120)));
  EXPECT_FALSE(Enabled) << "enabled only while zoomed";
  ZoomThreeNotches();
  ChooseReset(Enabled);
  Menu->Popup(Chart->mapToGlobal(QPoint(200, 120)));
  EXPECT_TRUE(Enabled);
  EXPECT_FALSE(Chart->Zoomed());
  EXPECT_EQ(Picture(*Chart), Start);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ChartZoomRatio, ::testing::Values(1.0, 2.0));

// The keys of a focused chart: + and - about the middle (Ctrl: Y), Left
// and Right a tenth of the span, Up and Down on a zoomed Y.
TEST_F(ChartZoom, KeysZoomAndPanTheFocusedChart) {
  Chart->setFocus();
  QTest::keyClick(Chart, Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_NEAR(Chart->VisibleX().Min, 51.2, 1e-9);
  EXPECT_NEAR(Chart->VisibleX().Max, 460.8, 1e-9);
  QTest::keyClick(Chart, Qt::Key_Equal);
  QTest::keyClick(Chart, Qt::Key_Plus, Qt::KeypadModifier);
  const TValueRange In = Chart->VisibleX();
  EXPECT_NEAR(In.Span(), 512 / std::pow(1.25, 3), 1e-9);
  QTest::keyClick(Chart, Qt::Key_Right);
  EXPECT_NEAR(Chart->VisibleX().Min, In.Min + In.Span() / 10, 1e-9);
  QTest::keyClick(Chart, Qt::Key_Left);
  QTest::keyClick(Chart, Qt::Key_Left);
  EXPECT_NEAR(Chart->VisibleX().Min, In.Min - In.Span() / 10, 1e-9);
  QTest::keyClick(Chart, Qt::Key_Up);
  EXPECT_FALSE(Chart->YViewport()) << "Y pans only while zoomed";
  QTest::keyClick(Chart, Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_TRUE(Chart->YViewport());
  const TValueRange Y = Chart->VisibleY();
  QTest::keyClick(Chart, Qt::Key_Up);
  EXPECT_NEAR(Chart->VisibleY().Min, Y.Min + Y.Span() / 10, 1e-9);
  QTest::keyClick(Chart, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_FALSE(Chart->YViewport());
  for (int Step = 0; Step < 3; ++Step) QTest::keyClick(Chart, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FALSE(Chart->Zoomed()) << "zooming out reaches the own range";
}

// The keys' readout on a focused chart: Shift+Right shows it on the largest
// line, then Shift and the arrows move it a line at a time, Shift+Home and
// Shift+End go to the ends, + zooms about its line, and Escape hides it.
// A screen reader reads each place as the chart's description.
TEST_F(ChartZoom, KeyboardReadoutMovesByOneLineAndAnchorsTheZoom) {
  auto* Readout = Chart->findChild<TReadoutOverlay*>();
  ASSERT_NE(Readout, nullptr);
  Chart->setFocus();
  const auto ExpectAt = [&](int Line, bool Told = true) {
    ASSERT_TRUE(Readout->Shown());
    EXPECT_EQ(Readout->Readout().Index, static_cast<std::size_t>(Line));
    EXPECT_EQ(Readout->Readout().XLine, std::to_string(Line) + " Hz");
    if (!Told) return;
    EXPECT_TRUE(Chart->accessibleDescription().startsWith(QString::fromStdString(std::to_string(Line) + " Hz, ")))
        << Chart->accessibleDescription().toStdString();
  };
  QTest::keyClick(Chart, Qt::Key_Right, Qt::ShiftModifier);
  ExpectAt(50);
  EXPECT_EQ(Chart->accessibleDescription(), QString::fromStdString("50 Hz, " + Readout->Readout().YLine));
  QTest::keyClick(Chart, Qt::Key_Right, Qt::ShiftModifier);
  ExpectAt(51);
  QTest::keyClick(Chart, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(Chart, Qt::Key_Left, Qt::ShiftModifier);
  ExpectAt(49);
  EXPECT_FALSE(Chart->Zoomed()) << "Shift and an arrow move the readout, not the view";
  // + keeps line 49 where it was on the axis, not the middle.
  QTest::keyClick(Chart, Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_NEAR(Chart->VisibleX().Span(), 512 / 1.25, 1e-9);
  EXPECT_NEAR(Chart->VisibleX().Min, 49 - 49 / 1.25, 1e-9);
  ExpectAt(49);
  QTest::keyClick(Chart, Qt::Key_Home, Qt::ShiftModifier);
  ExpectAt(0);
  QTest::keyClick(Chart, Qt::Key_Left, Qt::ShiftModifier);
  ExpectAt(0);
  QTest::keyClick(Chart, Qt::Key_End, Qt::ShiftModifier);
  ExpectAt(511);
  QTest::keyClick(Chart, Qt::Key_Right, Qt::ShiftModifier);
  ExpectAt(511);
  // A new draw keeps the readout on its line with the new value.
  QTest::keyClick(Form->Signal1Frequency, Qt::Key_Return);
  Chart->setFocus();
  ExpectAt(511, false);
  QTest::keyClick(Chart, Qt::Key_Escape);
  EXPECT_FALSE(Readout->Shown());
  EXPECT_FALSE(Readout->KeyPoint());
  EXPECT_FALSE(Chart->accessibleDescription().startsWith(QStringLiteral("511 Hz")));
  EXPECT_TRUE(Chart->accessibleDescription().contains("zoomed to")) << Chart->accessibleDescription().toStdString();
  // Without the keys' readout, + zooms about the middle again.
  QTest::keyClick(Chart, Qt::Key_Home);
  QTest::keyClick(Chart, Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_NEAR(Chart->VisibleX().Min, 51.2, 1e-9);
  // Leaving the chart by Tab hides the readout and gives back the summary.
  QTest::keyClick(Chart, Qt::Key_Right, Qt::ShiftModifier);
  ExpectAt(50);
  QFocusEvent Out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(Chart, &Out);
  EXPECT_FALSE(Readout->Shown());
  EXPECT_TRUE(Chart->accessibleDescription().startsWith(QStringLiteral("Amplitude spectrum")))
      << Chart->accessibleDescription().toStdString();
}

// Draws keep the zoom: a recompute, Run ticks, and peak scale widening the
// range under it.
TEST_F(ChartZoom, ZoomSurvivesDrawsAndRun) {
  Form->SBPeakScaleGraph1->click();
  ZoomThreeNotches();
  Wheel(Chart, QPointF(200, 120), 120, Qt::ControlModifier);
  const TAxisViewport X = Chart->XViewport(), Y = Chart->YViewport();
  const QImage Labels = Picture(*Chart).copy(0, B + 6, 488, 16);
  QTest::keyClick(Form->Signal1Frequency, Qt::Key_Return);
  Form->SpeedButton1->click();
  for (int Tick = 0; Tick < 3; ++Tick) Form->TimerTimer();
  Form->SpeedButton1->click();
  EXPECT_EQ(Chart->XViewport(), X);
  EXPECT_EQ(Picture(*Chart).copy(0, B + 6, 488, 16), Labels);
  const double Top = Chart->YMax();
  Form->Signal1Amplitude->setText("3");
  QTest::keyClick(Form->Signal1Amplitude, Qt::Key_Return);
  ASSERT_GT(Chart->YMax(), Top);
  EXPECT_EQ(Chart->XViewport(), X);
  EXPECT_EQ(Chart->YViewport(), Y);
}

// A view or scale button that changes state clears its own pane's zoom,
// also where the picture stays (Log on the time view); a button already
// down changes nothing.
TEST_F(ChartZoom, PaneButtonsThatChangeClearTheirPanesZoom) {
  TTechGraph* Lower = Form->TechGraph2;
  ZoomThreeNotches();
  for (int Notch = 0; Notch < 2; ++Notch) Wheel(Lower, QPointF(200, 120), 120);
  ASSERT_TRUE(Lower->Zoomed());
  Form->SBampltGraph1->click();  // already down
  EXPECT_TRUE(Chart->Zoomed());
  Form->SBlogGraph2->click();    // the time view: same picture
  EXPECT_FALSE(Lower->Zoomed());
  EXPECT_TRUE(Chart->Zoomed()) << "the other pane keeps its zoom";
  Form->SBlogGraph1->click();
  EXPECT_FALSE(Chart->Zoomed());
  ZoomThreeNotches();
  Form->SBPeakScaleGraph1->click();
  EXPECT_FALSE(Chart->Zoomed());
}
}  // namespace

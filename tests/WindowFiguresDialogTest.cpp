// The "Window Figures" dialog driven offscreen from the main window: it
// opens with Ctrl+I, keeps its row and the Window box in step both ways,
// follows the zero padding of the last generation, draws the selected
// window's response, and copies its table.

#include "Test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "Analysis.h"
#include "ChartMenu.h"
#include "Readout.h"
#include "ScreenedWindowFixture.h"
#include "TechGraph.h"
#include "QtChartLocale.h"
#include "WindowLabels.h"
#include "WindowTable.h"
#include "WindowChoice.h"
#include "WindowFiguresDialog.h"
#include "ChartModel.h"
#include <QHeaderView>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include "AddedControls.h"

namespace {
constexpr int FirstNullColumn = 8;
constexpr int EnbwColumn = 3;
constexpr int ScallopingColumn = 6;
constexpr int SideLobeColumn = 9;
constexpr int FallOffColumn = 10;

class WindowFiguresDialogTest : public TScreenedWindowFixture {
protected:
  void SetUp() override {
    TScreenedWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    ActivateWindow();
    if (HasFatalFailure()) return;
    QTest::keyClick(Form.get(), Qt::Key_I, Qt::ControlModifier);
    Dialog = Form->AddedControls().FiguresDialog;
    ASSERT_TRUE(Dialog && Dialog->isVisible());
    // The dialog's own window takes the focus (a dialog counts as active
    // already while its owner is).
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Dialog; }));
  }
  QString Cell(int Row, int Column) const { return Dialog->Table->item(Row, Column)->text(); }
  void EnterZeroPadding(const QString& Text) {
    Form->ZeroPadd->setText(Text);
    QTest::keyClick(Form->ZeroPadd, Qt::Key_Return);
  }

  TWindowFiguresDialog* Dialog = nullptr;
  TWindowFigureCache FCacheFree;  // the figures, as a reference of the test's own
};

TEST_F(WindowFiguresDialogTest, OpensOnceWithTheCurrentWindowSelectedAndTheTableFocused) {
  EXPECT_EQ(Dialog->windowTitle(), "Window Figures");
  EXPECT_FALSE(Dialog->isModal());
  EXPECT_EQ(QApplication::focusWidget(), Dialog->Table);
  EXPECT_EQ(Dialog->Table->currentRow(), 0);
  EXPECT_EQ(Dialog->Caption->text(), "Zero padding 1024 of 1024 samples");
  EXPECT_EQ(Form->AddedControls().FiguresButton->text(), QString::fromUtf8("Figures\u2026"));
  EXPECT_EQ(Form->AddedControls().FiguresButton->geometry(), QRect(170, 492, 93, 24));
  // Every window of the table in its order, adjustable ones named with
  // their parameter, each group after the seven under a header that
  // cannot be chosen (39 rows and 3 headers, where there were 7 rows).
  ASSERT_EQ(Dialog->Table->rowCount(), WindowTableSize() + 3);
  for (int Window = 0; Window < WindowTableSize(); ++Window) {
    EXPECT_EQ(Dialog->WindowAt(Dialog->RowOf(Window)), Window);
    EXPECT_EQ(Cell(Dialog->RowOf(Window), 0), QString::fromStdString(WindowTitle(Window, DefaultParameter, LocaleDecimalSeparator())));
    if (Window > 0) {
      EXPECT_GT(Dialog->RowOf(Window), Dialog->RowOf(Window - 1));
    }
  }
  for (int Row : {7, 18, 36}) {
    EXPECT_EQ(Dialog->WindowAt(Row), -1);
    EXPECT_FALSE(Dialog->Table->item(Row, 0)->flags() & Qt::ItemIsSelectable) << Row;
  }
  EXPECT_EQ(Cell(7, 0), "Low side lobes");
  EXPECT_EQ(Cell(36, 0), "Adjustable");
  // The arrow keys pass over a header.
  Dialog->Table->setCurrentCell(Dialog->RowOf(wtExponentDown), 0);
  QTest::keyClick(Dialog->Table, Qt::Key_Down);
  EXPECT_EQ(Dialog->WindowAt(Dialog->Table->currentRow()), FindWindow("Welch"));
  QTest::keyClick(Dialog->Table, Qt::Key_Up);
  EXPECT_EQ(Dialog->WindowAt(Dialog->Table->currentRow()), wtExponentDown);
  EXPECT_EQ(Dialog->Table->horizontalHeaderItem(EnbwColumn)->toolTip().left(26), "Equivalent noise bandwidth");

  Dialog->close();
  QTest::mouseClick(Form->AddedControls().FiguresButton, Qt::LeftButton);
  EXPECT_EQ(Form->AddedControls().FiguresDialog, Dialog) << "one dialog, shown again";
  EXPECT_TRUE(Dialog->isVisible());
}

// A row chosen with the arrow keys or a click chooses the window in the
// main window and runs the full cycle; choosing in the Window box moves the row.
TEST_F(WindowFiguresDialogTest, TheSelectionFollowsTheWindowBoxBothWays) {
  QSignalSpy UpperDrawn(Form->TechGraph1, &TTechGraph::Painted);
  QTest::keyClick(Dialog->Table, Qt::Key_Down);
  EXPECT_EQ(Form->WindowBox->currentIndex(), 1);
  EXPECT_EQ(WindowType, 1);
  EXPECT_FLOAT_EQ(SignalData->Samples[256], 0.5f) << "the signal was windowed with Hanning";
  EXPECT_GE(UpperDrawn.count(), 1) << "and the panes redrawn";
  EXPECT_TRUE(Dialog->Chart->Title().startsWith("Hanning"));

  const QRect FlatTop = Dialog->Table->visualItemRect(Dialog->Table->item(3, 2));
  QTest::mouseClick(Dialog->Table->viewport(), Qt::LeftButton, {}, FlatTop.center());
  EXPECT_EQ(Form->WindowBox->currentIndex(), 3);
  EXPECT_EQ(WindowType, 3);

  Form->WindowBox->setFocus();
  QTest::keyClick(Form->WindowBox, Qt::Key_Down);  // as the user chooses
  EXPECT_EQ(WindowType, 4);
  EXPECT_EQ(Dialog->Table->currentRow(), 4);
  EXPECT_TRUE(Dialog->Chart->Title().startsWith("Triangle"));
}

// The caption and the figures are those of the last successful generation's
// zero padding, raised and limited as the generator does it.
TEST_F(WindowFiguresDialogTest, AChangeOfZeroPaddingUpdatesCaptionFiguresAndChart) {
  EXPECT_EQ(Cell(1, FirstNullColumn), "2.000");
  EnterZeroPadding("512");
  EXPECT_EQ(Dialog->Caption->text(), "Zero padding 512 of 1024 samples");
  EXPECT_EQ(Cell(0, EnbwColumn), "2.0000");
  EXPECT_EQ(Cell(1, FirstNullColumn), "none") << "the half Hanning taper has no null";
  QTest::mouseClick(Form->AddedControls().KeptSamplesBox, Qt::LeftButton);  // "Window the kept samples"
  EXPECT_EQ(Cell(1, FirstNullColumn), "4.000") << "a whole Hanning window over 512 samples";
  EXPECT_TRUE(Dialog->Chart->Title().contains("kept samples"));
  QTest::mouseClick(Form->AddedControls().KeptSamplesBox, Qt::LeftButton);
  EXPECT_EQ(Cell(1, FirstNullColumn), "none");
  EnterZeroPadding("x");
  EXPECT_EQ(Dialog->Caption->text(), "Zero padding 512 of 1024 samples") << "a failed generation changes nothing";
  EnterZeroPadding("-5");
  EXPECT_EQ(Dialog->Caption->text(), "Zero padding 2 of 1024 samples");

  // Rectangular at Z 2: no null, so no side-lobe line; the response, the
  // -3 dB line and the ENBW rectangle, every level within the Y range. Two
  // kept samples widen the lobes 512 times: the chart spans half the samples.
  const TTechGraph& Chart = *Dialog->Chart;
  EXPECT_EQ(Chart.SeriesCount(), 3);
  EXPECT_EQ(Chart.XMin(), -512);
  EXPECT_EQ(Chart.XMax(), 512);
  EXPECT_EQ(Chart.YMin(), -120);
  EXPECT_EQ(Chart.YMax(), 20);
  EXPECT_EQ(Chart.XTicks(), 8);
  EXPECT_EQ(Chart.YTicks(), 7);
  EXPECT_EQ(Chart.XName(), "Offset in bins");
  EXPECT_EQ(Chart.YName(), "Level in dB");
  Dialog->ChartMenu->TakeSnapshot();
  std::vector<TDataPoint> Points;
  CollectChartPoints(Dialog->ChartMenu->Snapshot().Data, Points);
  ASSERT_EQ(Points.size(), 1025u + 2 + 4);
  for (const TDataPoint& Point : Points) {
    EXPECT_GE(Point.Y, -120);
    EXPECT_LE(Point.Y, 20);
  }
  EXPECT_EQ(Points[1025].Y, -3.0);
  EXPECT_EQ(Points[1027].X, -256.0) << "the ENBW rectangle, 512 bins wide";
}

TEST_F(WindowFiguresDialogTest, TheResponseChartDrawsTheLevelsAndItsThreeLines) {
  Dialog->ChartMenu->TakeSnapshot();
  std::vector<TDataPoint> Points;
  CollectChartPoints(Dialog->ChartMenu->Snapshot().Data, Points);
  ASSERT_EQ(Points.size(), 1025u + 2 + 2 + 4);
  EXPECT_EQ(Points[0].X, -16.0);
  EXPECT_EQ(Points[512].X, 0.0);
  EXPECT_NEAR(Points[512].Y, 0.0, 1e-9);
  EXPECT_NEAR(Points[512 + 16].Y, -3.9224, 1e-4) << "half a bin: the scalloping loss";
  EXPECT_EQ(Points[512 + 32].Y, -120.0) << "the null at one bin";
  EXPECT_NEAR(Points[1025].X, -0.4421, 2e-4) << "the -3 dB line spans the main lobe";
  EXPECT_NEAR(Points[1026].X, 0.4421, 2e-4);
  EXPECT_EQ(Dialog->Chart->SeriesName(1), "\u22123 dB width 0" + LocaleDecimalSeparator() + "884 bins");
  EXPECT_NEAR(Points[1027].Y, -13.2614, 1e-4) << "the highest side lobe";
  EXPECT_NEAR(Points[1029].X, -0.5, 1e-12) << "ENBW 1: from -0.5 to 0.5";
  EXPECT_NEAR(Points[1031].X, 0.5, 1e-12);
  EXPECT_EQ(Points[1030].Y, 0.0);
  EXPECT_EQ(Dialog->Chart->ReadoutDescription().XUnit, " bins");
  EXPECT_EQ(Dialog->Chart->ReadoutDescription().YUnit, " dB");

  // It zooms as the panes do, and keeps the zoom for the next window.
  Dialog->Chart->setFocus();
  QTest::keyClick(Dialog->Chart, Qt::Key_Plus);
  EXPECT_TRUE(Dialog->Chart->Zoomed());
  QTest::keyClick(Dialog->Table, Qt::Key_Down);
  EXPECT_TRUE(Dialog->Chart->Zoomed());
}

TEST_F(WindowFiguresDialogTest, CtrlCAndCopyPutTheTableOnTheClipboard) {
  for (int Way = 0; Way < 2; ++Way) {
    QApplication::clipboard()->clear();
    if (Way == 0) QTest::keyClick(Dialog->Table, Qt::Key_C, Qt::ControlModifier);
    if (Way == 1) QTest::mouseClick(Dialog->CopyButton, Qt::LeftButton);
    QStringList Lines = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(Lines.size(), WindowTableSize() + 3) << "caption, header, a row a window and the last line's end";
    EXPECT_EQ(Lines.takeLast(), "");
    EXPECT_EQ(Lines.takeFirst(), "Zero padding 1024 of 1024 samples");
    const QStringList Header = Lines.takeFirst().split('\t');
    ASSERT_EQ(Header.size(), 13);
    EXPECT_EQ(Header[0], "Window");
    EXPECT_EQ(Header[7], "Worst-case processing loss (dB)");
    for (int Window = 0; Window < WindowTableSize(); ++Window) {
      const QStringList Fields = Lines[Window].split('\t');
      ASSERT_EQ(Fields.size(), 13);
      EXPECT_EQ(Fields[0], Cell(Dialog->RowOf(Window), 0));
      EXPECT_EQ(Fields[EnbwColumn], Cell(Dialog->RowOf(Window), EnbwColumn));
    }
    EXPECT_EQ(Lines[0].split('\t')[SideLobeColumn], QString::fromUtf8("\u221213.26")) << "Rectangular's side lobe";
  }
}

// The numbers read as the charts write theirs: a true minus sign, no
// negative zero, the locale's separator between Latin digits.
TEST_F(WindowFiguresDialogTest, NegativesHaveTheMinusSignAndZeroNone) {
  const QString Minus = QString::fromUtf8("\u2212");
  const QString Separator = QString::fromStdString(LocaleDecimalSeparator());
  EXPECT_EQ(Cell(0, SideLobeColumn), Minus + "13" + Separator + "26");
  EXPECT_EQ(Cell(1, FallOffColumn), Minus + "17" + Separator + "9") << "Hanning falls about 18 dB an octave";
  EnterZeroPadding("2");
  const QRegularExpression Number("^" + Minus + "?[0-9]+(" + QRegularExpression::escape(Separator) + "[0-9]+)?$");
  for (int Row = 0; Row < 7; ++Row)
    for (int Column = 1; Column < 13; ++Column) {
      const QString Text = Cell(Row, Column);
      if (Text == "none") continue;
      EXPECT_TRUE(Number.match(Text).hasMatch()) << Text.toStdString();
      if (Text.startsWith(Minus)) {
        EXPECT_TRUE(Text.contains(QRegularExpression("[1-9]"))) << "a negative zero at " << Row << ", " << Column;
      }
    }
  EXPECT_EQ(Cell(4, ScallopingColumn), "0" + Separator + "00") << "Triangle at Z 2: a loss of exactly -0 dB";
}

// A screen reader hears the response chart's window, 3 dB width and
// highest side lobe, kept current as another window is chosen.
TEST_F(WindowFiguresDialogTest, TheResponseChartDescribesItsWindowAndLines) {
  const QString Minus = QString::fromUtf8("\u2212");
  const QString Separator = QString::fromStdString(LocaleDecimalSeparator());
  EXPECT_EQ(Dialog->Chart->accessibleDescription(), "Rectangular at zero padding 1024; 3 dB width 0" + Separator +
                                                        "884 bins; highest side lobe " + Minus + "13" + Separator + "26 dB")
      << Dialog->Chart->accessibleDescription().toStdString();
  QTest::keyClick(Dialog->Table, Qt::Key_Down);
  EXPECT_TRUE(Dialog->Chart->accessibleDescription().startsWith("Hanning at zero padding 1024; 3 dB width 1"));
  EXPECT_TRUE(Dialog->Chart->accessibleDescription().endsWith("highest side lobe " + Minus + "31" + Separator + "47 dB"));
  EnterZeroPadding("512");
  EXPECT_EQ(Dialog->Chart->accessibleDescription().section("; ", 2), "highest side lobe none") << "half Hanning: no null";
}

// A click on a header sorts by its column, a second reverses it, and the
// Window column brings the table's order back, headers and all; the
// selected window stays selected throughout.
TEST_F(WindowFiguresDialogTest, HeaderClicksSortTheTable) {
  QTest::keyClick(Dialog->Table, Qt::Key_Down);  // Hanning
  QHeaderView& Header = *Dialog->Table->horizontalHeader();
  const auto ClickHeader = [&](int Column) {
    QTest::mouseClick(Header.viewport(), Qt::LeftButton, {}, QPoint(Header.sectionViewportPosition(Column) + 5, 5));
  };
  const auto Enbw = [&](int Row) { return FCacheFree.Row(Dialog->WindowAt(Row), 1024).Figures.Enbw.value(); };
  ClickHeader(EnbwColumn);
  ASSERT_EQ(Dialog->Table->rowCount(), WindowTableSize()) << "no headers while sorted";
  for (int Row = 1; Row < Dialog->Table->rowCount(); ++Row) EXPECT_LE(Enbw(Row - 1), Enbw(Row)) << Row;
  EXPECT_EQ(Dialog->WindowAt(0), wtRectangular);
  EXPECT_EQ(Dialog->WindowAt(Dialog->Table->currentRow()), wtHanning);
  EXPECT_EQ(Header.sortIndicatorSection(), EnbwColumn);
  ClickHeader(EnbwColumn);
  for (int Row = 1; Row < Dialog->Table->rowCount(); ++Row) EXPECT_GE(Enbw(Row - 1), Enbw(Row)) << Row;
  EXPECT_EQ(Dialog->WindowAt(Dialog->Table->rowCount() - 1), wtRectangular);
  ClickHeader(0);
  EXPECT_EQ(Dialog->Table->rowCount(), WindowTableSize() + 3);
  for (int Window = 1; Window < WindowTableSize(); ++Window) EXPECT_GT(Dialog->RowOf(Window), Dialog->RowOf(Window - 1));
  EXPECT_EQ(Dialog->WindowAt(Dialog->Table->currentRow()), wtHanning);
  EXPECT_EQ(WindowType, wtHanning) << "sorting chooses no window";
}

// The shape is the taper the analysis applies; flat tops go below zero.
TEST_F(WindowFiguresDialogTest, TheShapeChartDrawsTheAnalysisTaper) {
  const int Kaiser = FindWindow("Kaiser");
  Form->AddedControls().WindowChoice->Select(Kaiser);
  Form->WindowBoxChange();
  EnterZeroPadding("700");
  float Taper[TaperLength];
  AnalysisTaper(Kaiser, 700, false, Taper, 8.6);
  std::vector<TDataPoint> Points;
  CollectChartPoints(Dialog->ShapeChart->Model(), Points);
  ASSERT_EQ(Points.size(), std::size_t(TaperLength));
  for (int i = 0; i < TaperLength; i += 50) {
    EXPECT_EQ(Points[i].X, i);
    EXPECT_EQ(Points[i].Y, Taper[i]) << i;
  }
  EXPECT_EQ(Points[800].Y, 0.0) << "zero from the padding on";
  EXPECT_EQ(Dialog->ShapeChart->YMin(), 0.0);
  EXPECT_DOUBLE_EQ(Dialog->ShapeChart->YMax(), 1.1);
  EXPECT_EQ(Dialog->ShapeChart->Title(), QString::fromUtf8("Kaiser (\u03b2 8.6) at zero padding 700"));
  QTest::keyClick(Dialog->Table, Qt::Key_Home);
  Dialog->SetState(wtFlatTop, 1024);
  EXPECT_LT(Dialog->ShapeChart->YMin(), -0.05);
}

// Every window is a diamond at its ENBW and highest side lobe, the selected
// one larger and red; every adjustable window adds its parameter's curve,
// the selected one's thicker, drawn once the tab shows. The readout names
// the window (or the curve's point) under the mouse, and a click on a
// diamond chooses its window.
TEST_F(WindowFiguresDialogTest, TheTradeOffChartMarksEveryWindowAndChoosesOne) {
  const int Kaiser = FindWindow("Kaiser");
  Dialog->SetState(Kaiser, 1024, false, Form->AddedControls().WindowChoice->Parameters());
  const TTechGraph& Chart = *Dialog->TradeOffChart;
  EXPECT_FALSE(Chart.Title().contains("among every window")) << "nothing made while another tab shows";
  Dialog->Charts->setCurrentWidget(Dialog->TradeOffChart->parentWidget());
  const TChartModel& Model = Chart.Model();
  int Diamonds = 0, Red = 0, Curves = 0, ThickCurves = 0;
  for (int S = 0; S < Chart.SeriesCount(); ++S) {
    const TSeriesInfo& Series = Model.Series()[static_cast<std::size_t>(S)];
    if (Series.PointCount == 5) ++Diamonds;
    if (Series.LineColor == clRed) ++Red;
    if (Series.PointCount == TWindowFigureCache::CurvePoints) {
      ++Curves;
      if (Series.LineWidth > 1) ++ThickCurves;
    }
  }
  // Hanning, Blackmann and a few more have no null at N = 1024, so no side lobe.
  int WithBoth = 0, Adjustable = 0;
  for (int Window = 0; Window < WindowTableSize(); ++Window) {
    const TWindowFigures& F = FCacheFree.Row(Window, 1024).Figures;
    WithBoth += F.Enbw && F.HighestSideLobe;
    Adjustable += WindowEntry(Window).Adjustable();
  }
  EXPECT_EQ(Diamonds, WithBoth);
  EXPECT_EQ(Red, 1);
  EXPECT_EQ(Curves, Adjustable);
  EXPECT_EQ(ThickCurves, 1);
  EXPECT_TRUE(Dialog->TradeOffChart->accessibleDescription().startsWith(
      QString::fromUtf8("Kaiser (\u03b2 8.6) among every window, zero padding 1024; ENBW 1.")))
      << Dialog->TradeOffChart->accessibleDescription().toStdString();
  EXPECT_TRUE(Dialog->TradeOffChart->accessibleDescription().endsWith(
      "curves of Kaiser, Tukey, Gaussian, Dolph-Chebyshev, DPSS across their parameters"));
  EXPECT_EQ(Chart.XName(), "ENBW in bins");

  Dialog->TradeOffChart->Paint();
  // The pixel of a point, as the chart maps it.
  const TPlotRect Plot = Chart.AxesPlotRect();
  const auto PixelOf = [&](double Enbw, double SideLobe) {
    return QPoint(Plot.Left + static_cast<int>((Enbw - Chart.XMin()) / (Chart.XMax() - Chart.XMin()) *
                                               (Plot.Right - Plot.Left)),
                  Plot.Bottom - static_cast<int>((SideLobe - Chart.YMin()) / (Chart.YMax() - Chart.YMin()) *
                                                 (Plot.Bottom - Plot.Top)));
  };
  const auto MoveTo = [this](QPoint At) {
    QMouseEvent Move(QEvent::MouseMove, QPointF(At), Dialog->TradeOffChart->mapToGlobal(QPointF(At)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Dialog->TradeOffChart, &Move);
  };
  // Kaiser's curve at beta 20, far below every fixed window.
  const TTradeOffPoint& Beta20 = FCacheFree.Curve(Kaiser, 1024)[20];
  ASSERT_DOUBLE_EQ(Beta20.Parameter, 20.0);
  MoveTo(PixelOf(*Beta20.Enbw, *Beta20.HighestSideLobe));
  EXPECT_TRUE(Dialog->TradeOffReadout->text().startsWith(QString::fromUtf8("Kaiser (\u03b2 20): ENBW 2")))
      << Dialog->TradeOffReadout->text().toStdString();
  const TWindowFigures& Hamming = FCacheFree.Row(wtHamming, 1024).Figures;
  const QPoint At = PixelOf(*Hamming.Enbw, *Hamming.HighestSideLobe);
  MoveTo(At);
  EXPECT_TRUE(Dialog->TradeOffReadout->text().startsWith("Hamming: ENBW 1")) << Dialog->TradeOffReadout->text().toStdString();
  QTest::mouseClick(Dialog->TradeOffChart, Qt::LeftButton, {}, At);
  EXPECT_EQ(WindowType, wtHamming);
  EXPECT_EQ(Form->WindowBox->currentText(), "Hamming");
  EXPECT_EQ(Dialog->WindowAt(Dialog->Table->currentRow()), wtHamming);
}

// A parameter stepped in the main window reaches the table's row, its
// caption and the charts.
TEST_F(WindowFiguresDialogTest, TheTableFollowsTheParameter) {
  const int Kaiser = FindWindow("Kaiser");
  const QString Before = Cell(Dialog->RowOf(Kaiser), EnbwColumn);
  Form->AddedControls().WindowChoice->Select(Kaiser);
  Form->WindowBoxChange();
  Form->AddedControls().WindowChoice->Up->click();
  EXPECT_EQ(Cell(Dialog->RowOf(Kaiser), 0), QString::fromUtf8("Kaiser (\u03b2 8") + QString::fromStdString(LocaleDecimalSeparator()) + "7)");
  EXPECT_NE(Cell(Dialog->RowOf(Kaiser), EnbwColumn), Before);
  EXPECT_TRUE(Dialog->Chart->Title().startsWith(QString::fromUtf8("Kaiser (\u03b2 8")));
}

}  // namespace

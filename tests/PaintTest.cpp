// Real rendering offscreen: a 488 x 270 pane with the window's design
// values, the replot's geometry and the screen image, the pen, brush and
// mix-mode codes on real pixels.

#include "ChartRenderer.h"
#include "ChartTestApp.h"
#include "QtSurface.h"

#include <set>
#include <vector>
#include "RecordingSurface.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr QRgb Lime = 0xFF00FF00, Gray = 0xFF808080, Yellow = 0xFFFFFF00, Black = 0xFF000000;
constexpr int L = 39, T = 26, R = 460, B = 216;

QRgb Pixel(const QImage& Image, int X, int Y) { return Image.pixel(X, Y) | 0xFF000000; }

// A 512-point sine over the pane's X range, the views' yellow solid series.
void FillSine(TTechGraph& G, double Phase) {
  G.ClearXY();
  G.ClearSeries();
  G.AddSeries(512, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  for (int K = 0; K < 512; ++K) {
    G.AddX(-10 + 5.0 * K / 511);
    G.AddY(8 * std::sin(2 * M_PI * K / 128 + Phase));
  }
}

struct TPaint : ::testing::Test {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
};

TEST_F(TPaint, AxesGridAndSeriesLandOnTheirPixels) {
  FillSine(G, 0);
  G.Paint();
  const QImage& Screen = G.ScreenImage();
  ASSERT_EQ(Screen.size(), QSize(TPaneSize::Width, TPaneSize::Height));
  // The grid lies over the axes where its lines start; look between them.
  for (int Y = T + 3; Y <= B; Y += 7)
    if (Y != 169 && Y != 121 && Y != 74) {
      EXPECT_EQ(Pixel(Screen, L, Y), Lime) << "Y axis at y " << Y;
    }
  for (int X = L; X <= R; X += 7)
    if (X != 144 && X != 249 && X != 354) {
      EXPECT_EQ(Pixel(Screen, X, B), Lime) << "X axis at x " << X;
    }
  // Grid line at x = 144 is dotted gray: gray dots with background between them.
  int GrayDots = 0, Gaps = 0;
  for (int Y = T + 1; Y < B; ++Y) {
    const QRgb P = Pixel(Screen, 144, Y);
    GrayDots += P == Gray;
    Gaps += P == Black;
  }
  EXPECT_GT(GrayDots, 30);
  EXPECT_GT(Gaps, 30);
  // Point 32 (a crest of the sine) at its mapped pixel, mapping written out.
  const double X = -10 + 5.0 * 32 / 511, Y = 8 * std::sin(2 * M_PI * 32 / 128);
  const int Px = L + static_cast<int>((X + 10) * (421.0 / 5)), Py = B - static_cast<int>((Y + 10) * (190.0 / 20));
  EXPECT_EQ(Pixel(Screen, Px, Py), Yellow) << Px << "," << Py;
  // Labels and captions left bright lime pixels in their bands (antialiased
  // text: levels of lime on black).
  auto LimeIn = [&](QRect Band) {
    int Count = 0;
    for (int Y = Band.top(); Y <= Band.bottom(); ++Y)
      for (int Xp = Band.left(); Xp <= Band.right(); ++Xp) {
        const QRgb P = Pixel(Screen, Xp, Y);
        Count += qRed(P) == 0 && qBlue(P) == 0 && qGreen(P) >= 0xC0;
      }
    return Count;
  };
  EXPECT_GT(LimeIn(QRect(150, 10, 190, 13)), 20);   // title
  EXPECT_GT(LimeIn(QRect(L, 223, 421, 20)), 40);    // X labels
  EXPECT_GT(LimeIn(QRect(150, 249, 190, 18)), 20);  // X caption
  EXPECT_GT(LimeIn(QRect(7, T, 12, 190)), 20);      // Y caption, written upward
}

TEST_F(TPaint, ReplotGeometryAndCopyRectangle) {
  TRecordingSurface S;
  G.Renderer().ReplotOn(S);
  const TPlotRect P = G.PlotRect();
  EXPECT_EQ(P.Left, 0);
  EXPECT_EQ(P.Top, 0);
  EXPECT_EQ(P.Right, 421);
  EXPECT_EQ(P.Bottom, 190);
  ASSERT_GE(S.Ops.size(), 2u);
  EXPECT_EQ(S.Ops[0].Kind, TRecordedOp::Fill);
  EXPECT_EQ(S.Ops[0].Right, 422);
  EXPECT_EQ(S.Ops[0].Bottom, 191);
  EXPECT_EQ(S.Ops[0].BrushColor, clBlack);
  const TRecordedOp& Axes = S.Ops[1];
  ASSERT_EQ(Axes.Points.size(), 3u);
  EXPECT_EQ(Axes.Points[0].X, 0);
  EXPECT_EQ(Axes.Points[0].Y, 0);
  EXPECT_EQ(Axes.Points[1].Y, 190);
  EXPECT_EQ(Axes.Points[2].X, 422);
  EXPECT_EQ(Axes.PenColor, clLime);
  EXPECT_TRUE(S.Texts().empty());
  G.Replot();
  EXPECT_EQ(G.ReplotDestination(), QRect(QPoint(40, 27), QPoint(461, 217)));  // right 462, bottom 218 exclusive
  EXPECT_EQ(G.BitmapSize(), QSize(422, 191));
  EXPECT_EQ(G.PlotRect().Left, 0);
  G.Paint();
  EXPECT_EQ(G.BitmapSize(), QSize(TPaneSize::Width, TPaneSize::Height));
  EXPECT_EQ(G.PlotRect().Left, 39);
}

TEST_F(TPaint, ReplotChangesNoPixelOutsideItsRectangle) {
  FillSine(G, 0);
  G.Paint();
  const QImage Before = G.ScreenImage().copy();
  FillSine(G, 1.0);
  QSignalSpy Painted(&G, &TTechGraph::Painted);
  QSignalSpy Replotted(&G, &TTechGraph::Replotted);
  G.Replot();
  EXPECT_EQ(Painted.count(), 0);
  EXPECT_EQ(Replotted.count(), 1);
  const QImage& After = G.ScreenImage();
  const QRect Destination(40, 27, 422, 191);
  int Changed = 0;
  for (int Y = 0; Y < TPaneSize::Height; ++Y)
    for (int X = 0; X < TPaneSize::Width; ++X) {
      if (Destination.contains(X, Y)) Changed += Before.pixel(X, Y) != After.pixel(X, Y);
      else ASSERT_EQ(Before.pixel(X, Y), After.pixel(X, Y)) << X << "," << Y;
    }
  EXPECT_GT(Changed, 100);
  // The replot's own axis lines sit on the paint's axes' inner neighbours.
  EXPECT_EQ(Pixel(After, 40, 100), Lime);
  EXPECT_EQ(Pixel(After, 200, 217), Lime);
}

TEST_F(TPaint, ExposeAfterReplotDrawsTheWholeChartOwnUpdatesRenderOnce) {
  FillSine(G, 0);
  G.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&G));
  QCoreApplication::processEvents();
  QSignalSpy Painted(&G, &TTechGraph::Painted);
  G.Paint();
  QCoreApplication::processEvents();
  EXPECT_EQ(Painted.count(), 1);  // our own update only blits
  G.Replot();
  QCoreApplication::processEvents();
  EXPECT_EQ(Painted.count(), 1);
  G.repaint();  // an expose from outside after a replot
  EXPECT_EQ(Painted.count(), 2);
  EXPECT_EQ(G.BitmapSize(), QSize(TPaneSize::Width, TPaneSize::Height));
  G.resize(400, 250);
  QCoreApplication::processEvents();
  G.repaint();
  EXPECT_EQ(G.ScreenImage().size(), QSize(400, 250));
}

// Too small for the margins: plot edges cross, the replot has no bitmap.
TEST_F(TPaint, TinyControlsRedrawWithoutFaults) {
  for (const QSize Size : {QSize(0, 0), QSize(1, 1), QSize(40, 20), QSize(100, 30), QSize(70, 90)}) {
    G.resize(Size);
    G.Paint();
    EXPECT_EQ(G.ScreenImage().size(), Size);
    G.Replot();
    EXPECT_EQ(G.ScreenImage().size(), Size);
  }
  EXPECT_TRUE(Pane.Warnings.isEmpty());
}

TEST_F(TPaint, FaultWarningsAreShownOnceAfterTheScreenIsUpdated) {
  G.BeginUpdate();
  G.SetXMax(std::numeric_limits<double>::infinity());
  QImage SeenAtWarning;
  G.SetWarningHandler([&](const QString& Text) {
    Pane.Warnings << Text;
    SeenAtWarning = G.ScreenImage().copy();
  });
  G.EndUpdate();
  EXPECT_EQ(Pane.Warnings, QStringList{"Wrong scale input"});
  ASSERT_FALSE(SeenAtWarning.isNull());
  EXPECT_EQ(Pixel(SeenAtWarning, L, 100), Lime);  // the axes before the fault are there
}

TEST(PenCodes, MixModesComputeTheirBitwiseFormula) {
  constexpr TColor Pen = 0x3CA50F;   // $00BBGGRR
  constexpr QRgb Dest = 0xFF5A0FC3;  // AARRGGBB
  const QRgb S = QtColor(Pen).rgb() & 0xFFFFFF, D = Dest & 0xFFFFFF;
  struct TCase { std::uint8_t Mode; QRgb Expected; };
  const TCase Cases[] = {
      {pmBlack, 0}, {pmWhite, 0xFFFFFF}, {pmNop, D}, {pmNot, ~D}, {pmCopy, S}, {pmNotCopy, ~S},
      {pmMergePenNot, S | ~D}, {pmMaskPenNot, S & ~D}, {pmMergeNotPen, ~S | D}, {pmMaskNotPen, ~S & D},
      {pmMerge, S | D}, {pmNotMerge, ~(S | D)}, {pmMask, S & D}, {pmNotMask, ~(S & D)},
      {pmXor, S ^ D}, {pmNotXor, ~(S ^ D)}};
  for (const TCase& C : Cases) {
    QImage Image(20, 5, QImage::Format_RGB32);
    Image.fill(Dest);
    TQtSurface Surface;
    Surface.Begin(Image);
    Surface.SetPenColor(Pen);
    Surface.SetPenMode(C.Mode);
    const TPixel Line[] = {{2, 2}, {15, 2}};
    Surface.Polyline(Line, 2);
    Surface.End();
    EXPECT_EQ(Image.pixel(8, 2) & 0xFFFFFF, C.Expected & 0xFFFFFF) << "mode " << int(C.Mode);
    EXPECT_EQ(Image.pixel(8, 0) & 0xFFFFFF, D) << "mode " << int(C.Mode);
  }
}

TEST(PenCodes, PenStylesAndBrushPatterns) {
  struct TStyle { std::uint8_t Code; Qt::PenStyle Style; };
  for (const TStyle C : {TStyle{psSolid, Qt::SolidLine}, {psDash, Qt::DashLine}, {psDot, Qt::DotLine},
                         {psDashDot, Qt::DashDotLine}, {psDashDotDot, Qt::DashDotDotLine}, {psClear, Qt::NoPen}})
    EXPECT_EQ(QtPenStyle(C.Code), C.Style) << int(C.Code);
  // Patterns on real pixels: direction of each hatch.
  auto Fill = [](std::uint8_t Style) {
    QImage Image(32, 32, QImage::Format_RGB32);
    Image.fill(Qt::black);
    TQtSurface Surface;
    Surface.Begin(Image);
    Surface.SetBrushColor(0xFFFFFF);
    Surface.SetBrushStyle(Style);
    Surface.FillRect(0, 0, 32, 32);
    Surface.End();
    return Image;
  };
  auto Set = [](const QImage& I, int X, int Y) { return (I.pixel(X, Y) & 0xFFFFFF) != 0; };
  auto Follows = [&](const QImage& I, int Dx, int Dy) {  // every set pixel continues along (Dx, Dy)
    int SetCount = 0;
    for (int Y = 4; Y < 28; ++Y)
      for (int X = 4; X < 28; ++X)
        if (Set(I, X, Y)) {
          ++SetCount;
          if (!Set(I, X + Dx, Y + Dy)) return false;
        }
    return SetCount > 0 && SetCount < 24 * 24;
  };
  EXPECT_TRUE(Follows(Fill(bsHorizontal), 1, 0));
  EXPECT_TRUE(Follows(Fill(bsVertical), 0, 1));
  EXPECT_TRUE(Follows(Fill(bsFDiagonal), 1, 1));   // downward left to right
  EXPECT_TRUE(Follows(Fill(bsBDiagonal), 1, -1));  // upward left to right
  auto FullLines = [&](const QImage& I, bool Rows) {
    int Full = 0;
    for (int A = 0; A < 32; ++A) {
      bool All = true;
      for (int B = 0; B < 32; ++B) All = All && Set(I, Rows ? B : A, Rows ? A : B);
      Full += All;
    }
    return Full;
  };
  const QImage Cross = Fill(bsCross), Diag = Fill(bsDiagCross);
  EXPECT_GT(FullLines(Cross, true), 0);
  EXPECT_GT(FullLines(Cross, false), 0);
  EXPECT_EQ(FullLines(Diag, true), 0);
  EXPECT_EQ(FullLines(Diag, false), 0);
  EXPECT_TRUE(Set(Diag, 8, 8) || Set(Diag, 9, 9));
  EXPECT_EQ(QtBrushStyle(bsSolid), Qt::SolidPattern);
  EXPECT_EQ(QtBrushStyle(bsClear), Qt::NoBrush);
  EXPECT_EQ(QtBrushStyle(bsCross), Qt::CrossPattern);
  EXPECT_EQ(QtBrushStyle(bsDiagCross), Qt::DiagCrossPattern);
}

TEST(TextOut, RotatedTextReadsUpwardRightOfItsPoint) {
  QImage Image(60, 120, QImage::Format_RGB32);
  Image.fill(Qt::black);
  TQtSurface Surface;
  Surface.SetFont("Arial", -13, false, false);
  Surface.Begin(Image);
  Surface.SetBrushColor(0x0000FF);  // red cell background
  Surface.SetFontColor(0x00FF00);
  Surface.SetFontRotated(true);
  const int Width = Surface.TextWidth("Upward");
  Surface.TextOut(20, 100, "Upward");
  Surface.End();
  // The cell is the text's width above y = 100 and its height right of x = 20.
  EXPECT_EQ(Image.pixel(22, 99) | 0xFF000000, 0xFFFF0000u | (Image.pixel(22, 99) & 0xFF00));
  bool Above = false, Below = false, Left = false;
  for (int Y = 0; Y < 120; ++Y)
    for (int X = 0; X < 60; ++X) {
      if ((Image.pixel(X, Y) & 0xFFFFFF) == 0) continue;
      Above = Above || (Y < 100 && Y >= 100 - Width);
      Below = Below || Y >= 100;
      Left = Left || X < 20;
    }
  EXPECT_TRUE(Above);
  EXPECT_FALSE(Below);
  EXPECT_FALSE(Left);
}

// Opaque labels are kept as finished cells; a cell drawn in new colours must
// not come back in the old ones. Antialiased text shows levels between the
// two colours, and both colours themselves.
TEST(TextOut, KeptCellsFollowTheColours) {
  QImage Image(80, 20, QImage::Format_RGB32);
  TQtSurface Surface;
  Surface.SetFont("Arial", -13, false, false);
  auto Draw = [&](TColor Fore, TColor Back) {
    Image.fill(Qt::white);
    Surface.Begin(Image);
    Surface.SetBrushColor(Back);
    Surface.SetFontColor(Fore);
    Surface.TextOut(2, 2, "512");
    Surface.End();
    const QRgb F = QtColor(Fore).rgb(), K = QtColor(Back).rgb();
    auto Between = [](int C, int A, int B) { return C >= std::min(A, B) && C <= std::max(A, B); };
    bool SawFore = false, SawBack = false, Blended = true;
    for (int Y = 2; Y < 2 + 13; ++Y)
      for (int X = 2; X < 2 + Surface.TextWidth("512"); ++X) {
        const QRgb P = Image.pixel(X, Y) | 0xFF000000;
        SawFore = SawFore || P == F;
        SawBack = SawBack || P == K;
        Blended = Blended && Between(qRed(P), qRed(F), qRed(K)) && Between(qGreen(P), qGreen(F), qGreen(K)) &&
                  Between(qBlue(P), qBlue(F), qBlue(K));
      }
    return SawFore && SawBack && Blended;
  };
  EXPECT_TRUE(Draw(clLime, clBlack));
  EXPECT_TRUE(Draw(clYellow, clRed));
  EXPECT_TRUE(Draw(clLime, clBlack));
}
}  // namespace

// Charts at device pixel ratios other than 1: the logical-to-device blocks,
// the picture against the ratio-1 picture expanded by those blocks (apart
// from texts and slanted segments), antialiased device-resolution text, the
// replot's rectangle, and the ratio read from the screen the chart is on.

#include "ChartRenderer.h"
#include "ChartTestApp.h"
#include "OffscreenScreens.h"
#include "DeviceMap.h"
#include "QtSurface.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// Two offscreen screens side by side, of ratio 1 (primary) and 2, declared
// before the application starts.
const bool TwoScreens = DeclareOffscreenScreens(R"({"screens": [
    {"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1},
    {"name": "two", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "dpr": 2}]})");

TEST(DeviceMap, LogicalPixelsTileTheDeviceInRoundedBlocks) {
  for (const double R : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    const TDeviceMap Map(R, 0, 0);
    EXPECT_EQ(Map.LineThickness(), std::max(1L, std::lround(R))) << R;
    for (std::int32_t X = -40; X <= 40; ++X) {
      EXPECT_EQ(Map.X(X), static_cast<std::int32_t>(std::floor(X * R + 0.5))) << R << " at " << X;
      EXPECT_GE(Map.X(X + 1) - Map.X(X), static_cast<std::int32_t>(std::floor(R))) << R << " at " << X;
      EXPECT_LE(Map.X(X + 1) - Map.X(X), static_cast<std::int32_t>(std::ceil(R))) << R << " at " << X;
    }
    // A bitmap for a part of the chart keeps the whole chart's blocks.
    const TDeviceMap Part(R, 40, 27);
    for (std::int32_t X = 0; X <= 50; ++X) {
      EXPECT_EQ(Part.X(X), DeviceEdge(X + 40, R) - DeviceEdge(40, R)) << R << " at " << X;
      EXPECT_EQ(Part.Y(X), DeviceEdge(X + 27, R) - DeviceEdge(27, R)) << R << " at " << X;
    }
  }
  // Far-off coordinates stay far outside any bitmap without overflowing.
  EXPECT_EQ(TDeviceMap(3, 0, 0).X(2000000000), 1000000000);
  EXPECT_EQ(TDeviceMap(1.5, 0, 0).Y(-2000000000), -1000000000);
}

TEST(DeviceMap, BitmapsStayWithin8192DevicePixelsASide) {
  struct TCase {
    double Screen;
    std::int32_t Width, Height;
    double Drawn;
  };
  constexpr std::int32_t PaneW = TPaneSize::Width, PaneH = TPaneSize::Height;
  const TCase Cases[] = {
      {2, 801, 629, 2},       {1.5, PaneW, PaneH, 1.5},   {3, 2730, 100, 3},    {2, 4096, 4096, 2},
      {3, 4096, 10, 2},       {2, 5000, 300, 8192.0 / 5000}, {2, 300, 6000, 8192.0 / 6000},
      {1, 8192, 8192, 1},     {1, 8193, 10, 0},           {2, 10, 9000, 0},     {1e300, 10, 10, 819.2},
      {std::nan(""), 10, 10, 1}, {-2, 10, 10, 1},         {0, 10, 10, 1},       {2, 0, 0, 2},
      {0.5, PaneW, PaneH, 1},     {0.25, 8192, 10, 1},        {0.99, 10, 10, 1},    {1.0 / 32, 10, 10, 1}};
  for (const TCase& C : Cases) {
    const double Drawn = BoundedRatio(C.Screen, C.Width, C.Height);
    EXPECT_DOUBLE_EQ(Drawn, C.Drawn) << C.Screen << " " << C.Width << "x" << C.Height;
    if (Drawn > 0) {
      EXPECT_LE(DeviceEdge(std::max(C.Width, C.Height), Drawn), MaxDeviceSide);
    }
  }
}

// Passes every call on to a real surface and notes where texts and slanted
// segments went, in logical pixels.
class TTeeSurface : public TDrawSurface {
public:
  explicit TTeeSurface(TQtSurface& Real) : FReal(Real) {}
  std::vector<QRect> Texts;
  std::vector<QRect> Slanted;
  std::vector<QRect> Polygons;

  void SetPenColor(TColor Color) override { FReal.SetPenColor(Color); }
  void SetPenStyle(std::uint8_t Style) override { FReal.SetPenStyle(Style); }
  void SetPenWidth(std::int32_t Width) override { FReal.SetPenWidth(Width); }
  void SetPenDeviceWidth(std::int32_t Width) override { FReal.SetPenDeviceWidth(Width); }
  void SetPenMode(std::uint8_t Mode) override { FReal.SetPenMode(Mode); }
  void SetBrushColor(TColor Color) override { FReal.SetBrushColor(Color); }
  void SetBrushStyle(std::uint8_t Style) override { FReal.SetBrushStyle(Style); }
  void SetFont(std::string_view Face, std::int32_t Height, bool Bold, bool Italic) override {
    FReal.SetFont(Face, Height, Bold, Italic);
    FCellHeight = QFontMetrics(QtFont(QString::fromUtf8(Face.data(), qsizetype(Face.size())), Height, Bold, Italic)).height();
  }
  void SetFontColor(TColor Color) override { FReal.SetFontColor(Color); }
  std::string FontFace() const override { return FReal.FontFace(); }
  std::int32_t FontHeight() const override { return FReal.FontHeight(); }
  bool FontBold() const override { return FReal.FontBold(); }
  bool FontItalic() const override { return FReal.FontItalic(); }
  void SetFontRotated(bool Rotated) override {
    FRotated = Rotated;
    FReal.SetFontRotated(Rotated);
  }
  void Polygon(const TPixel* Points, std::int32_t Count) override {
    Polygons.push_back(Bounds(Points, Count));
    FReal.Polygon(Points, Count);
  }
  void Polyline(const TPixel* Points, std::int32_t Count) override {
    for (std::int32_t I = 1; I < Count; ++I)
      if (Points[I].X != Points[I - 1].X && Points[I].Y != Points[I - 1].Y)
        Slanted.push_back(Bounds(Points + I - 1, 2).adjusted(-1, -1, 1, 1));
    FReal.Polyline(Points, Count);
  }
  void TextOut(std::int32_t X, std::int32_t Y, std::string_view Text) override {
    const std::int32_t W = FReal.TextWidth(Text);
    // At a fractional ratio the glyphs may reach a little past the cell
    // along the text, where the rounded render font is wider.
    const std::int32_t Past = 2 + W / 32;
    Texts.push_back(FRotated ? QRect(X, Y - W - Past, FCellHeight, W + 2 * Past)
                             : QRect(X - Past, Y, W + 2 * Past, FCellHeight));
    FReal.TextOut(X, Y, Text);
  }
  std::int32_t TextWidth(std::string_view Text) override { return FReal.TextWidth(Text); }
  void FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) override {
    FReal.FillRect(Left, Top, Right, Bottom);
  }

private:
  static QRect Bounds(const TPixel* Points, std::int32_t Count) {
    QRect R(QPoint(Points[0].X, Points[0].Y), QSize(1, 1));
    for (std::int32_t I = 1; I < Count; ++I) R |= QRect(QPoint(Points[I].X, Points[I].Y), QSize(1, 1));
    return R;
  }
  TQtSurface& FReal;
  std::int32_t FCellHeight = 0;
  bool FRotated = false;
};

// A pane with axes, grid, a curve of slanted segments, a stepped curve of
// straight ones and two filled areas without outline, one of them hatched.
void FillCurves(TTechGraph& G) {
  G.ClearXY();
  G.ClearSeries();
  G.AddSeries(64, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  for (int K = 0; K < 64; ++K) {
    G.AddX(-10 + 5.0 * K / 63);
    G.AddY(6 * std::sin(K * 0.3));
  }
  G.AddSeries(40, clRed, psSolid, 1, pmCopy, clBlack, bsClear);
  for (int K = 0; K < 40; ++K) {
    G.AddX(-10 + 5.0 * (K / 2 * 2 + 1) / 41);  // vertical, then flat, in turn
    G.AddY(-8 + (K + 1) / 2 % 3);
  }
  G.AddSeries(9, clRed, psClear, 1, pmCopy, 0x0080FF, bsSolid);
  for (int K = 0; K < 9; ++K) {
    G.AddX(-8 + 0.25 * K);
    G.AddY(K % 2 ? 7 : 2);
  }
  G.AddSeries(5, clRed, psClear, 1, pmCopy, 0xFF00FF, bsDiagCross);  // hatched, on the bitmap's 8 x 8 cells
  for (int K = 0; K < 5; ++K) {
    G.AddX(-6.2 + 0.3 * K);
    G.AddY(K % 2 ? 9 : 4);
  }
}

// The chart painted at Ratio into its own device bitmap through the tee.
QImage PaintThrough(TTechGraph& G, double Ratio, std::vector<QRect>& Texts, std::vector<QRect>& Slanted) {
  QImage Image(static_cast<int>(DeviceEdge(G.width(), Ratio)), static_cast<int>(DeviceEdge(G.height(), Ratio)),
               QImage::Format_RGB32);
  TQtSurface Real;
  Real.Begin(Image, TDeviceMap(Ratio, 0, 0));
  TTeeSurface Tee(Real);
  G.Renderer().PaintOn(Tee);
  Real.End();
  Texts = Tee.Texts;
  Slanted = Tee.Slanted;
  return Image;
}

bool InAny(const std::vector<QRect>& Rects, int X, int Y) {
  for (const QRect& R : Rects)
    if (R.contains(X, Y)) return true;
  return false;
}

// Every logical pixel outside texts and slanted segments covers its device
// block in its ratio-1 colour.
class TBlocks : public ::testing::TestWithParam<double> {};

TEST_P(TBlocks, EverythingButTextsAndSlantedSegmentsIsTheRatio1PictureInBlocks) {
  const double R = GetParam();
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  FillCurves(G);
  std::vector<QRect> Texts, Slanted, Unused1, Unused2;
  const QImage One = PaintThrough(G, 1, Unused1, Unused2);
  const QImage Device = PaintThrough(G, R, Texts, Slanted);
  ASSERT_FALSE(Texts.empty());
  ASSERT_FALSE(Slanted.empty());
  // The chart's own redraw at that ratio is the same picture.
  G.SetDeviceRatioOverride(R);
  G.Paint();
  EXPECT_EQ(G.DeviceRatio(), R);
  EXPECT_DOUBLE_EQ(G.ScreenImage().devicePixelRatio(), R);
  EXPECT_TRUE(G.ScreenImage().convertToFormat(QImage::Format_RGB32) == Device);
  const TDeviceMap Map(R, 0, 0);
  int Compared = 0, Lit = 0, Filled = 0, Hatched = 0;
  for (int Y = 0; Y < G.height(); ++Y)
    for (int X = 0; X < G.width(); ++X) {
      if (InAny(Texts, X, Y) || InAny(Slanted, X, Y)) continue;
      const QRgb Expected = One.pixel(X, Y);
      ++Compared;
      Lit += (Expected & 0xFFFFFF) != 0;
      Filled += (Expected | 0xFF000000) == QtColor(0x0080FF).rgb();
      Hatched += (Expected | 0xFF000000) == QtColor(0xFF00FF).rgb();
      for (int Dy = Map.Y(Y); Dy < Map.Y(Y + 1); ++Dy)
        for (int Dx = Map.X(X); Dx < Map.X(X + 1); ++Dx)
          ASSERT_EQ(Device.pixel(Dx, Dy), Expected) << "ratio " << R << ", logical (" << X << ", " << Y << ")";
    }
  EXPECT_GT(Compared, 488 * 270 / 2);
  EXPECT_GT(Lit, 2000);  // axes, arrowheads, ticks, grid dots, the stepped curve, the fill
  EXPECT_GT(Filled, 1000);
  EXPECT_GT(Hatched, 300);
}

INSTANTIATE_TEST_SUITE_P(Ratios, TBlocks, ::testing::Values(2.0, 1.5, 1.25, 3.0));

// A series drawn behind is walked per pixel column, through the points that
// enter and leave each column and its extremes: at every ratio it covers
// exactly the pixels the full series covers in front, also where values
// leave the range or have no place.
TEST(DeviceBehind, ADenseSeriesBehindCoversThePixelsOfTheFullSeries) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  // Noise, and the same in four levels, so that many points of a column
  // share their row with its ends or its extremes.
  const auto Fill = [&G](bool Behind, bool Levels) {
    G.BeginUpdate();
    G.SetXMin(0), G.SetXMax(512), G.SetYMin(-1), G.SetYMax(1);
    G.ClearXY();
    G.ClearSeries();
    G.AddSeries(8193, 0x246078, psSolid, 1, pmCopy, clBlack, bsClear);
    G.SetSeriesBehind(0, Behind);
    std::uint32_t Seed = 12345;
    for (int P = 0; P < 8193; ++P) {
      Seed = Seed * 1664525u + 1013904223u;
      const double Noise = (Seed >> 8) / double(1 << 24);
      G.AddX(P / 16.0);
      const double Y = std::sin(P / 300.0) * 1.3 * Noise;
      G.AddY(P % 997 == 0 ? std::nan("") : Levels ? std::round(Y * 2) / 2 : Y);
    }
    G.AddSeries(40, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
    for (int K = 0; K < 40; ++K) G.AddX(K * 12.5), G.AddY(0.5 * std::cos(K));
    G.EndUpdate();
  };
  for (const bool Levels : {false, true})
    for (const double R : {1.0, 1.5, 2.0, 3.0}) {
      G.SetDeviceRatioOverride(R);
      Fill(false, Levels);
      const QImage Front = G.ScreenImage().copy();
      Fill(true, Levels);
      EXPECT_TRUE(G.ScreenImage() == Front) << "ratio " << R << (Levels ? ", in levels" : "");
    }
}

// The title at ratio 2 is drawn anew, not doubled: antialiased levels of
// the axis colour that the doubled ratio-1 title does not have.
TEST(DeviceText, TitleIsRenderedAtDeviceResolution) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  std::vector<QRect> Texts, Slanted;
  const QImage One = PaintThrough(G, 1, Texts, Slanted);
  const QImage Two = PaintThrough(G, 2, Texts, Slanted);
  const QRect Title = Texts.front();  // the title is the first text drawn
  int Levels = 0, Differing = 0, Lit = 0;
  for (int Y = 2 * Title.top(); Y < 2 * (Title.bottom() + 1); ++Y)
    for (int X = 2 * Title.left(); X < 2 * (Title.right() + 1); ++X) {
      const QRgb P = Two.pixel(X, Y);
      EXPECT_EQ(qRed(P), 0);
      EXPECT_EQ(qBlue(P), 0);
      Levels += qGreen(P) > 0 && qGreen(P) < 255;
      Lit += qGreen(P) > 0;
      Differing += P != One.pixel(X / 2, Y / 2);
    }
  EXPECT_GT(Lit, 300);
  EXPECT_GT(Levels, 100);
  EXPECT_GT(Differing, 200);
  // The text stays centred in its cell: lit pixels on both halves.
  auto LitIn = [&](int X0, int X1) {
    int N = 0;
    for (int Y = 2 * Title.top(); Y < 2 * (Title.bottom() + 1); ++Y)
      for (int X = X0; X < X1; ++X) N += qGreen(Two.pixel(X, Y)) > 0;
    return N;
  };
  const int Mid = Title.left() + Title.right() + 1;
  EXPECT_GT(LitIn(2 * Title.left(), Mid), Lit / 4);
  EXPECT_GT(LitIn(Mid, 2 * (Title.right() + 1)), Lit / 4);
}

// The replot's bitmap lands on r times its logical place, and inside it the
// stepped curve and the grid are the ratio-1 replot in blocks.
TEST(DeviceReplot, LandsOnRTimesItsLogicalPlace) {
  for (const double R : {2.0, 1.5}) {
    TPaneChart Pane;
    TTechGraph& G = *Pane.Graph;
    G.ClearXY();
    G.ClearSeries();
    G.AddSeries(4, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
    for (const double X : {-9.0, -9.0, -6.0, -6.0}) G.AddX(X);
    for (const double Y : {-5.0, 5.0, 5.0, -5.0}) G.AddY(Y);
    G.Replot();
    const QImage One = G.ScreenImage().copy();
    const QRect Logical = G.ReplotDestination();
    EXPECT_EQ(G.ReplotDeviceDestination(), Logical);
    G.SetDeviceRatioOverride(R);
    G.Paint();
    G.Replot();
    EXPECT_EQ(G.ReplotDestination(), Logical);
    const QRect Device = G.ReplotDeviceDestination();
    EXPECT_EQ(Device, QRect(QPoint(DeviceEdge(40, R), DeviceEdge(27, R)),
                            QPoint(DeviceEdge(40 + 422, R) - 1, DeviceEdge(27 + 191, R) - 1)));
    const QImage Shown = G.ScreenImage();
    const TDeviceMap Map(R, 0, 0);
    for (int Y = Logical.top(); Y <= Logical.bottom(); ++Y)
      for (int X = Logical.left(); X <= Logical.right(); ++X)
        for (int Dy = Map.Y(Y); Dy < Map.Y(Y + 1); ++Dy)
          for (int Dx = Map.X(X); Dx < Map.X(X + 1); ++Dx)
            ASSERT_EQ(Shown.pixel(Dx, Dy), One.pixel(X, Y)) << "ratio " << R << " at (" << X << ", " << Y << ")";
  }
}

// A new screen image's pixels start unset; only a full paint, which covers
// them all, leaves them to itself. A first redraw that is a replot shows the
// background around its plot area, also on the large images of high ratios.
TEST(DeviceReplot, FirstReplotShowsTheBackgroundAroundIt) {
  for (const double R : {1.0, 2.0, 16.0}) {
    TPaneChart Pane;
    TTechGraph& G = *Pane.Graph;
    G.SetColor(clGray);
    G.SetDeviceRatioOverride(R);
    G.Replot();
    const QImage& Shown = G.ScreenImage();
    ASSERT_EQ(Shown.size(), QSize(DeviceEdge(488, R), DeviceEdge(270, R)));
    const QRect Plot = G.ReplotDeviceDestination();
    const QRgb Background = qRgb(0x80, 0x80, 0x80);
    for (const QPoint At : {QPoint(0, 0), QPoint(Shown.width() - 1, Shown.height() - 1),
                            QPoint(Plot.left() / 2, Plot.center().y()), QPoint(Plot.center().x(), (Plot.bottom() + Shown.height()) / 2)})
      EXPECT_EQ(Shown.pixel(At), Background) << "ratio " << R << " at (" << At.x() << ", " << At.y() << ")";
  }
}

// The chart reads the ratio of the screen it is on at every paint: moved to
// the screen of ratio 2 it draws at 2, and back at 1.
TEST(DeviceScreen, ChartFollowsTheRatioOfItsScreen) {
  ASSERT_TRUE(TwoScreens);
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  const QList<QScreen*> Screens = QGuiApplication::screens();
  ASSERT_EQ(Screens.size(), 2);
  ASSERT_DOUBLE_EQ(Screens[1]->devicePixelRatio(), 2);
  G.move(Screens[1]->geometry().topLeft() + QPoint(20, 20));
  G.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&G));
  G.repaint();
  EXPECT_DOUBLE_EQ(G.devicePixelRatioF(), 2);
  EXPECT_DOUBLE_EQ(G.DeviceRatio(), 2);
  EXPECT_EQ(G.ScreenImage().size(), QSize(976, 540));
  G.move(Screens[0]->geometry().topLeft() + QPoint(20, 20));
  QCoreApplication::processEvents();
  G.repaint();
  EXPECT_DOUBLE_EQ(G.devicePixelRatioF(), 1);
  EXPECT_DOUBLE_EQ(G.DeviceRatio(), 1);
  EXPECT_EQ(G.ScreenImage().size(), QSize(TPaneSize::Width, TPaneSize::Height));
}
}  // namespace

namespace {
// Letters keep their even spacing at every ratio: the strokes of a row of
// spaced l's stand at equal distances to within a fraction of a device pixel, where
// hinted text snaps each letter to whole pixels and lets the gaps differ by
// one.
TEST(DeviceText, LettersAreEvenlySpacedAtEveryRatio) {
  const QString Text = QStringLiteral("l l l l l l l l l l l l");
  for (const double R : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    TQtSurface Surface;
    Surface.SetFont("Arial", -13, false, false);
    const int Width = Surface.TextWidth(Text.toStdString());
    QImage Image(static_cast<int>(DeviceEdge(Width + 4, R)), static_cast<int>(DeviceEdge(20, R)),
                 QImage::Format_RGB32);
    Image.fill(Qt::black);
    Surface.Begin(Image, TDeviceMap(R, 0, 0));
    Surface.SetBrushColor(clBlack);
    Surface.SetFontColor(0xFFFFFF);
    Surface.TextOut(2, 2, Text.toStdString());
    Surface.End();
    // Column sums of the gray levels, then each stroke's centre of weight.
    std::vector<double> Column(static_cast<std::size_t>(Image.width()), 0);
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X) Column[static_cast<std::size_t>(X)] += qGreen(Image.pixel(X, Y));
    std::vector<double> Centres;
    double Sum = 0, Moment = 0;
    for (int X = 0; X < Image.width(); ++X) {
      const double C = Column[static_cast<std::size_t>(X)];
      if (C > 0) {
        Sum += C;
        Moment += C * X;
      } else if (Sum > 0) {
        Centres.push_back(Moment / Sum);
        Sum = Moment = 0;
      }
    }
    ASSERT_EQ(Centres.size(), static_cast<std::size_t>(Text.count(QLatin1Char('l')))) << "ratio " << R;
    const double Pitch = (Centres.back() - Centres.front()) / (Centres.size() - 1);
    for (std::size_t I = 1; I < Centres.size(); ++I)
      EXPECT_NEAR(Centres[I] - Centres[I - 1], Pitch, 0.35) << "ratio " << R << ", letter " << I;
  }
}
}  // namespace

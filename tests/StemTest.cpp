// Series drawn as stems: each point a vertical line from the X axis up to
// it. The stems' picture must be that of the same lines drawn one by one as
// two-point series, at every ratio and for every pen, also where several
// points share a pixel column or lie beyond the Y range; and a stem reaches
// down to the axis.

#include "ChartTestApp.h"
#include "ChartRenderer.h"
#include "RecordingSurface.h"
#include "StemFill.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

namespace {
struct TPen {
  const char* Name;
  std::uint8_t Style;
  int Width;
  std::uint8_t Mode;
};

constexpr double YMin = -160, YMax = 0;
constexpr int Points = 1500;  // over 0 .. 1000, about four points to a pixel column

// Point K of a fixed pseudo-random series: values across the range, some
// exactly on the axis' bottom, some beyond either end.
double ValueOf(int K) {
  const std::uint32_t Seed = static_cast<std::uint32_t>(K) * 2654435761u;
  if (K % 37 == 0) return YMin;
  return YMin - 10 + (Seed >> 8) % 1800 / 10.0;
}
double PlaceOf(int K) { return K * (1000.0 / Points); }

void Ranges(TTechGraph& G) {
  G.BeginUpdate();
  G.ClearXY();
  G.ClearSeries();
  G.SetXMin(0), G.SetXMax(1000), G.SetYMin(YMin), G.SetYMax(YMax);
}

void DrawAsStems(TTechGraph& G, const TPen& Pen) {
  Ranges(G);
  G.AddSeries(Points, clYellow, Pen.Style, Pen.Width, Pen.Mode, clBlack, bsClear);
  G.SetSeriesStems(0, true);
  for (int K = 0; K < Points; ++K) G.AddX(PlaceOf(K)), G.AddY(ValueOf(K));
  G.EndUpdate();
}

// The reference: a line from the axis' bottom up to each point, one series
// each.
void DrawAsLines(TTechGraph& G, const TPen& Pen) {
  Ranges(G);
  for (int K = 0; K < Points; ++K) {
    G.AddSeries(2, clYellow, Pen.Style, Pen.Width, Pen.Mode, clBlack, bsClear);
    G.AddX(PlaceOf(K)), G.AddY(YMin);
    G.AddX(PlaceOf(K)), G.AddY(ValueOf(K));
  }
  G.EndUpdate();
}

TEST(Stems, AreTheLinesFromTheAxisUpToEachPoint) {
  const TPen Pens[] = {{"thin", psSolid, 1, pmCopy},
                       {"wide", psSolid, 3, pmCopy},
                       {"dashed", psDash, 1, pmCopy},
                       {"xor", psSolid, 1, pmXor}};
  TPaneChart Stems, Lines;
  for (const TPen& Pen : Pens)
    for (const double Ratio : {1.0, 1.5, 2.0}) {
      Stems.Graph->SetDeviceRatioOverride(Ratio);
      Lines.Graph->SetDeviceRatioOverride(Ratio);
      DrawAsStems(*Stems.Graph, Pen);
      DrawAsLines(*Lines.Graph, Pen);
      EXPECT_TRUE(Stems.Graph->ScreenImage() == Lines.Graph->ScreenImage()) << Pen.Name << " at ratio " << Ratio;
    }
  EXPECT_TRUE(Stems.Warnings.isEmpty());
}

// Every stem stands on the axis: the row right above it is lit in each
// stem's column, and a point on the axis' bottom has no stem at all.
TEST(Stems, StandOnTheAxis) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  Ranges(G);
  G.AddSeries(3, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  G.SetSeriesStems(0, true);
  const double X[] = {200, 500, 800}, Y[] = {-80, YMin, -150};
  for (int K = 0; K < 3; ++K) G.AddX(X[K]), G.AddY(Y[K]);
  G.EndUpdate();
  const TPlotRect Plot = G.PlotRect();
  const QImage& Picture = G.ScreenImage();
  const auto Lit = [&](double At, int Row) {
    return QColor(Picture.pixel(MapX(At, 0, 1000, false, Plot), Row)) == QColor(Qt::yellow);
  };
  for (const int K : {0, 2}) {
    const int Top = MapY(Y[K], YMin, YMax, false, Plot);
    EXPECT_TRUE(Lit(X[K], Plot.Bottom - 1)) << K;
    EXPECT_TRUE(Lit(X[K], Top)) << K;
    EXPECT_FALSE(Lit(X[K], Top - 1)) << K;
  }
  EXPECT_FALSE(Lit(X[1], Plot.Bottom - 1));

  // Other surfaces are handed the same lines, from the axis row up.
  TRecordingSurface Recorded;
  G.Renderer().DrawSeries(Recorded);
  std::vector<std::vector<TPixel>> Drawn;
  for (const TRecordedOp& Op : Recorded.Ops)
    if (Op.Kind == TRecordedOp::Polyline) Drawn.push_back(Op.Points);
  ASSERT_EQ(Drawn.size(), 2u);
  EXPECT_EQ(Drawn[0][0].Y, Plot.Bottom);
  EXPECT_EQ(Drawn[1][1].Y, MapY(Y[2], YMin, YMax, false, Plot));
}

// The fill at its image's edges: stems drawn into a small image light
// exactly the pixels the same stems light, moved well inside a larger one,
// whatever their coordinates; under the sanitizers nothing is written
// outside the image.
TEST(Stems, EdgesOfTheImageCutThemAsTheyCutThePicture) {
  constexpr std::int32_t Side = 23, Margin = 40;
  constexpr std::uint32_t Ink = 0xFFFFFF00;
  std::mt19937 Random(27);
  std::uniform_int_distribution<std::int32_t> Coordinate(-8, Side + 8), Count(1, 30);
  for (const double Ratio : {1.0, 1.5, 2.0, 3.0}) {
    const TDeviceMap Map(Ratio, 0, 0);
    const auto Small = static_cast<std::int32_t>(DeviceEdge(Side, Ratio));
    const auto Shift = static_cast<std::int32_t>(DeviceEdge(Margin, Ratio));
    const std::int32_t Large = Small + 2 * Shift;
    for (int Case = 0; Case < 300; ++Case) {
      std::vector<TPixel> Tops(static_cast<std::size_t>(Count(Random)));
      for (TPixel& Top : Tops) Top = {Coordinate(Random), Coordinate(Random)};
      const std::int32_t Base = Coordinate(Random);
      std::vector<TPixel> Moved(Tops);
      for (TPixel& P : Moved) P = {P.X + Margin, P.Y + Margin};
      std::vector<std::uint32_t> Cut(static_cast<std::size_t>(Small) * Small);
      std::vector<std::uint32_t> Whole(static_cast<std::size_t>(Large) * Large);
      FillStems({Cut.data(), Small, Small, Small, Ink}, Map, Tops.data(), static_cast<std::int32_t>(Tops.size()), Base);
      FillStems({Whole.data(), Large, Large, Large, Ink}, Map, Moved.data(), static_cast<std::int32_t>(Moved.size()),
                Base + Margin);
      int Differences = 0;
      const auto At = [](const std::vector<std::uint32_t>& Image, std::int32_t Width, std::int32_t X, std::int32_t Y) {
        return Image[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X)];
      };
      for (std::int32_t Y = 0; Y < Small; ++Y)
        for (std::int32_t X = 0; X < Small; ++X) Differences += At(Cut, Small, X, Y) != At(Whole, Large, X + Shift, Y + Shift);
      EXPECT_EQ(Differences, 0) << "ratio " << Ratio << ", case " << Case;
    }
  }
  // Coordinates at the ends of their range fill nothing and fault nothing.
  std::uint32_t Pixel = 0;
  const TPixel Far[] = {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MIN}, {0, INT32_MAX}};
  FillStems({&Pixel, 1, 1, 1, Ink}, TDeviceMap(2, 0, 0), Far, 3, INT32_MAX);
  EXPECT_EQ(Pixel, 0u);
}
}  // namespace

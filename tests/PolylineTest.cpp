// One-pixel lines at ratio 1 against Qt's own cosmetic stroker: single
// straight segments solid and dotted, slanted ones, and polylines: random
// polylines of 4 to 1,024 points, zigzags, noise, the curves the views draw
// of a 50 + 120 Hz signal, closed ones and ones crossing every edge of the
// image. Our walk must light exactly QPainter's pixels wherever it is used,
// and the surface, which hands the rest to Qt, must too.

#include "ChartRenderer.h"
#include "ChartTestApp.h"
#include "DirectStroke.h"
#include "Graphs.h"
#include "QtSurface.h"
#include "RecordingSurface.h"
#include "TwoToneRecords.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
using TPolyline = std::vector<TPixel>;

QImage Blank(QSize Size) {
  QImage Image(Size, QImage::Format_RGB32);
  Image.fill(Qt::black);
  return Image;
}

// What Qt's cosmetic stroker paints, as the reference.
QImage ByQt(const TPolyline& Points, QSize Size, std::uint8_t Style = psSolid) {
  QImage Image = Blank(Size);
  QPainter Painter(&Image);
  Painter.setClipRect(Image.rect());
  QPen Pen(Qt::yellow, 1, Style == psDot ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  Pen.setCosmetic(true);
  Painter.setPen(Pen);
  std::vector<QPoint> QtPoints;
  for (const TPixel& P : Points) QtPoints.emplace_back(P.X, P.Y);
  Painter.drawPolyline(QtPoints.data(), static_cast<int>(QtPoints.size()));
  return Image;
}

QImage ByWalk(const TPolyline& Points, QSize Size) {
  QImage Image = Blank(Size);
  const TPixelTarget Target{reinterpret_cast<std::uint32_t*>(Image.bits()), Image.bytesPerLine() / 4, Image.width(),
                            Image.height(), QColor(Qt::yellow).rgb()};
  StrokeDirect(Target, TDeviceMap(), Points.data(), static_cast<std::int32_t>(Points.size()), false);
  return Image;
}

QImage BySurface(const TPolyline& Points, QSize Size, std::uint8_t Style = psSolid) {
  QImage Image = Blank(Size);
  TQtSurface Surface;
  Surface.Begin(Image);
  Surface.SetPenColor(clYellow);
  Surface.SetPenStyle(Style);
  Surface.Polyline(Points.data(), static_cast<std::int32_t>(Points.size()));
  Surface.End();
  return Image;
}

int DifferentPixels(const QImage& A, const QImage& B) {
  int Count = 0;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X) Count += A.pixel(X, Y) != B.pixel(X, Y);
  return Count;
}

struct TCase {
  std::string Name;
  TPolyline Points;
  QSize Size;
};

// The chart's one-pixel lines are walked by the surface itself; horizontal
// and vertical ones, solid or dotted, must come out exactly as Qt's own
// cosmetic stroker draws them, whichever way they run.
TEST(DirectStroke, StraightLinesMatchQtsStroker) {
  struct TCase { TPixel From, To; };
  const TCase Lines[] = {{{3, 20}, {3, 2}},  {{5, 2}, {5, 20}},  {{7, 19}, {7, 3}}, {{2, 24}, {30, 24}},
                         {{30, 26}, {2, 26}}, {{29, 28}, {4, 28}}, {{9, 9}, {9, 9}},
                         // Far past the image: only the part inside is walked, in step with the start.
                         {{11, 30}, {11, -500}}, {{-700, 13}, {50, 13}}, {{38, -301}, {38, 40}},
                         {{35, 5}, {-62, 5}}, {{45, 5}, {45, 20}}, {{10, -50}, {10, -3}}};
  for (const std::uint8_t Style : {psSolid, psDot}) {
    for (const TCase& C : Lines) {
      const TPolyline Line{C.From, C.To};
      const QImage Ours = BySurface(Line, QSize(40, 32), Style), Qts = ByQt(Line, QSize(40, 32), Style);
      EXPECT_EQ(Ours, Qts) << "style " << int(Style) << " from (" << C.From.X << ", " << C.From.Y << ") to ("
                           << C.To.X << ", " << C.To.Y << ")";
    }
  }
}

// Slanted segments in every direction and steepness, pixel for pixel as Qt
// draws them, so a curve looks the same whichever of the two walks it.
TEST(DirectStroke, SlantedSegmentsMatchQtsStroker) {
  std::mt19937 Random(42);
  std::uniform_int_distribution<int> Coordinate(1, 62);
  const QSize Size(64, 64);
  int Compared = 0;
  while (Compared < 400) {
    const TPolyline Line{{Coordinate(Random), Coordinate(Random)}, {Coordinate(Random), Coordinate(Random)}};
    if (Line[0].X == Line[1].X || Line[0].Y == Line[1].Y) continue;
    ++Compared;
    ASSERT_EQ(BySurface(Line, Size), ByQt(Line, Size))
        << "from (" << Line[0].X << ", " << Line[0].Y << ") to (" << Line[1].X << ", " << Line[1].Y << ")";
  }
}

// A curve is one connected trail, also where its segments turn sharply.
TEST(DirectStroke, PolylineIsOneConnectedTrail) {
  const TPolyline Curve{{2, 40}, {20, 5}, {21, 44}, {60, 30}, {45, 2}, {46, 3}, {30, 3}};
  const QImage Image = BySurface(Curve, QSize(64, 48));
  auto Lit = [&](int X, int Y) {
    return X >= 0 && Y >= 0 && X < Image.width() && Y < Image.height() && (Image.pixel(X, Y) & 0xFFFFFF) != 0;
  };
  int Components = 0;
  std::vector<bool> Seen(static_cast<std::size_t>(Image.width() * Image.height()), false);
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) {
      if (!Lit(X, Y) || Seen[static_cast<std::size_t>(Y * Image.width() + X)]) continue;
      ++Components;
      std::vector<QPoint> Open{{X, Y}};
      Seen[static_cast<std::size_t>(Y * Image.width() + X)] = true;
      while (!Open.empty()) {
        const QPoint P = Open.back();
        Open.pop_back();
        for (int Dy = -1; Dy <= 1; ++Dy)
          for (int Dx = -1; Dx <= 1; ++Dx) {
            const int Nx = P.x() + Dx, Ny = P.y() + Dy;
            if (!Lit(Nx, Ny) || Seen[static_cast<std::size_t>(Ny * Image.width() + Nx)]) continue;
            Seen[static_cast<std::size_t>(Ny * Image.width() + Nx)] = true;
            Open.emplace_back(Nx, Ny);
          }
      }
    }
  EXPECT_EQ(Components, 1);
}

// Random walks of several kinds on images of several shapes, fixed seeds.
std::vector<TCase> GeneratedCases() {
  std::vector<TCase> Cases;
  std::mt19937 Random(2024);
  const QSize Sizes[] = {{64, 48}, {TPaneSize::Width, TPaneSize::Height}, {33, 97}};
  for (const QSize Size : Sizes) {
    const int W = Size.width(), H = Size.height();
    std::uniform_int_distribution<int> AnyX(0, W - 1), AnyY(0, H - 1);
    for (const int Count : {4, 5, 17, 100, 513, 1024}) {
      TPolyline Scatter, Zigzag, Noise, Steps;
      for (int I = 0; I < Count; ++I) {
        Scatter.push_back({AnyX(Random), AnyY(Random)});
        // Up and down across the image, a pixel or a few apart in x: V-shaped corners.
        Zigzag.push_back({I * W / Count, I % 2 ? 1 + AnyY(Random) / 8 : H - 2 - AnyY(Random) / 8});
        // A noisy trace left to right, as a spectrum of noise draws it.
        Noise.push_back({I * (W - 1) / (Count - 1), H / 2 + static_cast<int>(std::normal_distribution<>(0, H / 6.0)(Random))});
        // Short steps in every direction, the corners close together.
        const TPixel Last = Steps.empty() ? TPixel{W / 2, H / 2} : Steps.back();
        std::uniform_int_distribution<int> Step(-3, 3);
        Steps.push_back({std::clamp(Last.X + Step(Random), 0, W - 1), std::clamp(Last.Y + Step(Random), 0, H - 1)});
      }
      // Mostly up and down one column, now and then a column aside: runs
      // that meet every kind of turn.
      TPolyline Columns{{W / 2, H / 2}};
      std::discrete_distribution<int> Aside{1, 6, 1};
      std::uniform_int_distribution<int> Rise(-4, 4);
      for (int I = 1; I < Count; ++I) {
        const TPixel Last = Columns.back();
        Columns.push_back({std::clamp(Last.X + Aside(Random) - 1, 0, W - 1), std::clamp(Last.Y + Rise(Random), 0, H - 1)});
      }
      // Steep steps into the next column of every slope, either way across
      // and up or down, among runs up and down one column: a dense curve.
      TPolyline Steep{{W / 2, H / 2}};
      std::uniform_int_distribution<int> Across(-1, 1), Drop(-H / 2, H / 2);
      for (int I = 1; I < 8 * Count; ++I) {
        const TPixel Last = Steep.back();
        Steep.push_back({std::clamp(Last.X + Across(Random), 0, W - 1), std::clamp(Last.Y + Drop(Random), 0, H - 1)});
      }
      for (TPixel& P : Noise) P.Y = std::clamp(P.Y, 0, H - 1);
      const std::string Tag = std::to_string(W) + "x" + std::to_string(H) + " " + std::to_string(Count);
      Cases.push_back({"scatter " + Tag, Scatter, Size});
      Cases.push_back({"zigzag " + Tag, Zigzag, Size});
      Cases.push_back({"noise " + Tag, Noise, Size});
      Cases.push_back({"steps " + Tag, Steps, Size});
      Cases.push_back({"columns " + Tag, Columns, Size});
      Cases.push_back({"steep " + Tag, Steep, Size});
    }
    // A curve of many points a column that dips deep between its lobes, as
    // a continuous spectrum in decibels does: long runs up and down each
    // column, turning on its first and last rows.
    TPolyline Lobes;
    for (int I = 0; I < 8193; ++I) {
      const double Phase = I / 40.0;
      const double Level = std::log10(std::abs(std::sin(Phase) / (1 + Phase)) + 1e-4);
      Lobes.push_back({I * (W - 1) / 8192, std::clamp(static_cast<int>(-Level * H / 4.5), 0, H - 1)});
    }
    Cases.push_back({"lobes " + std::to_string(W), Lobes, Size});
    // Closed: the last point is the first.
    TPolyline Closed{{2, 2}, {W - 3, H / 2}, {W / 3, H - 2}, {2, 2}};
    Cases.push_back({"closed " + std::to_string(W), Closed, Size});
    // Along the edges and just beyond them, where Qt's clipping starts.
    Cases.push_back({"edges " + std::to_string(W), {{-1, -1}, {W, 0}, {W + 1, H + 1}, {0, H}, {-1, 3}, {W / 2, -1}}, Size});
  }
  return Cases;
}

// The curves the views draw of the 50 + 120 Hz signal, as the chart hands
// them to its surface.
std::vector<TCase> ViewCases() {
  std::vector<TCase> Cases;
  TTwoToneRecords Records;
  Records.Make("1", "1", 1);
  TTImeSignal* Signal = Records.Signal.get();
  TSpectrum* Spectrum = Records.Spectrum.get();
  TTimeGraph Time;
  TAmpltGraph Amplitude;
  TPhaseGraph Phase;
  Time.Signal = Signal;
  Amplitude.Spectrum = Phase.Spectrum = Spectrum;
  Amplitude.Kind = "Amplitude";
  struct TView {
    const char* Name;
    TGraph* Graph;
    bool Log;
  };
  const TView Views[] = {{"time", &Time, false}, {"amplitude", &Amplitude, false}, {"amplitude dB", &Amplitude, true},
                         {"phase", &Phase, false}};
  for (const QSize Size : {QSize(TPaneSize::Width, TPaneSize::Height), QSize(780, 420)}) {
    for (const TView& V : Views) {
      TPaneChart Pane;
      Pane.Graph->resize(Size);
      V.Graph->TechGraph = Pane.Graph.get();
      V.Graph->LogScale = V.Log;
      V.Graph->Draw();
      TRecordingSurface Recorder;
      Pane.Graph->Renderer().PaintOn(Recorder);
      for (const TRecordedOp& Op : Recorder.Ops)
        if (Op.Kind == TRecordedOp::Polyline && Op.PenColor == clYellow && Op.Points.size() > 2)
          Cases.push_back({std::string("view ") + V.Name + " " + std::to_string(Size.width()), Op.Points, Size});
    }
  }
  return Cases;
}

TEST(Polylines, OurWalkLightsQtsPixels) {
  std::vector<TCase> Cases = GeneratedCases();
  const std::vector<TCase> Views = ViewCases();
  ASSERT_EQ(Views.size(), 8u);
  Cases.insert(Cases.end(), Views.begin(), Views.end());
  for (const TCase& C : Cases) {
    const auto Count = static_cast<std::int32_t>(C.Points.size());
    ASSERT_TRUE(JoinsLikeQt(C.Points.data(), Count, C.Size.width(), C.Size.height())) << C.Name;
    const QImage Reference = ByQt(C.Points, C.Size);
    EXPECT_EQ(DifferentPixels(ByWalk(C.Points, C.Size), Reference), 0) << C.Name;
    EXPECT_EQ(DifferentPixels(BySurface(C.Points, C.Size), Reference), 0) << C.Name;
  }
}

// Segments from inside to beyond every edge and corner, and across the whole
// image: the surface leaves those to Qt, so its pixels are Qt's too.
TEST(Polylines, CurvesBeyondTheImageAreQts) {
  const QSize Size(40, 30);
  std::mt19937 Random(7);
  std::uniform_int_distribution<int> Far(-300, 300), Inside(0, 39);
  int Handed = 0;
  for (int K = 0; K < 400; ++K) {
    TPolyline Points;
    for (int I = 0; I < 4 + K % 5; ++I) Points.push_back(I % 2 ? TPixel{Far(Random), Far(Random)} : TPixel{Inside(Random), Inside(Random) * 3 / 4});
    Handed += !JoinsLikeQt(Points.data(), static_cast<std::int32_t>(Points.size()), Size.width(), Size.height());
    ASSERT_EQ(DifferentPixels(BySurface(Points, Size), ByQt(Points, Size)), 0) << "case " << K;
  }
  EXPECT_GT(Handed, 300);
  // Just inside the band the walk keeps: one pixel beyond each edge.
  const TPolyline Band{{-1, 15}, {20, -1}, {41, 15}, {20, 31}, {-1, 15}};
  EXPECT_TRUE(JoinsLikeQt(Band.data(), 5, Size.width(), Size.height()));
  EXPECT_EQ(DifferentPixels(ByWalk(Band, Size), ByQt(Band, Size)), 0);
  // A point two pixels beyond any edge, or at either end of the 32-bit
  // range, anywhere in the line, leaves it to Qt.
  for (const TPixel Out : {TPixel{-2, 15}, TPixel{42, 15}, TPixel{20, -2}, TPixel{20, 32}, TPixel{INT32_MIN, 15},
                           TPixel{INT32_MAX, 15}, TPixel{20, INT32_MIN}, TPixel{20, INT32_MAX}}) {
    for (std::size_t At = 0; At < 3; ++At) {
      TPolyline Beyond{{5, 15}, {20, 5}, {30, 20}};
      Beyond[At] = Out;
      EXPECT_FALSE(JoinsLikeQt(Beyond.data(), 3, Size.width(), Size.height())) << Out.X << ", " << Out.Y << " at " << At;
    }
  }
}
}  // namespace

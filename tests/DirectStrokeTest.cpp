// Our one-pixel walk at its image's edges: a polyline drawn into a small
// image lights exactly the pixels that the same polyline, moved well inside
// a larger image, lights there. Walks that stay on the image skip the test
// per pixel, so a wrong bound would show as a pixel missing, one too many,
// or (under the sanitizers) a write outside the image.

#include "DirectStroke.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
constexpr std::uint32_t Background = 0xFF000000;
constexpr std::uint32_t Ink = 0xFFFFFF00;

struct TImage {
  std::int32_t Width, Height;
  std::vector<std::uint32_t> Bits;
  TImage(std::int32_t W, std::int32_t H) : Width(W), Height(H), Bits(static_cast<std::size_t>(W) * H, Background) {}
  TPixelTarget Target() { return {Bits.data(), Width, Width, Height, Ink}; }
  std::uint32_t At(std::int32_t X, std::int32_t Y) const { return Bits[static_cast<std::size_t>(Y) * Width + X]; }
};

TEST(DirectStroke, EdgesOfTheImageCutWalksAsTheyCutThePicture) {
  constexpr std::int32_t Side = 23;    // logical pixels of the small image
  constexpr std::int32_t Margin = 40;  // even, so at ratio 1.5 it is whole device pixels
  std::mt19937 Random(19);
  std::uniform_int_distribution<std::int32_t> Coordinate(-8, Side + 8), Points(2, 40), Style(0, 3);
  for (const double Ratio : {1.0, 1.5, 2.0, 3.0}) {
    const TDeviceMap Map(Ratio, 0, 0);
    const auto Small = static_cast<std::int32_t>(DeviceEdge(Side, Ratio));
    const auto Shift = static_cast<std::int32_t>(DeviceEdge(Margin, Ratio));
    for (int Case = 0; Case < 400; ++Case) {
      std::vector<TPixel> Line(static_cast<std::size_t>(Points(Random)));
      const int Kind = Style(Random);  // slanted anywhere, or mostly flat, steep or straight
      for (std::size_t I = 0; I < Line.size(); ++I) {
        Line[I] = {Coordinate(Random), Coordinate(Random)};
        if (I > 0 && Kind == 1) Line[I].Y = Line[I - 1].Y + Coordinate(Random) % 3;
        if (I > 0 && Kind == 2) Line[I].X = Line[I - 1].X + Coordinate(Random) % 3;
        if (I > 0 && Kind == 3 && I % 2) Line[I].X = Line[I - 1].X;
      }
      std::vector<TPixel> Moved(Line);
      for (TPixel& P : Moved) P = {P.X + Margin, P.Y + Margin};
      TImage Cut(Small, Small);
      TImage Whole(Small + 2 * Shift, Small + 2 * Shift);
      StrokeDirect(Cut.Target(), Map, Line.data(), static_cast<std::int32_t>(Line.size()), false);
      StrokeDirect(Whole.Target(), Map, Moved.data(), static_cast<std::int32_t>(Moved.size()), false);
      int Differences = 0;
      for (std::int32_t Y = 0; Y < Small; ++Y)
        for (std::int32_t X = 0; X < Small; ++X) Differences += Cut.At(X, Y) != Whole.At(X + Shift, Y + Shift);
      EXPECT_EQ(Differences, 0) << "ratio " << Ratio << ", case " << Case;
    }
  }
}
}  // namespace

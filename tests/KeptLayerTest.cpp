// The kept pixels of a redraw's fixed steps: written back over the
// background, they give the image they were taken from, whatever its
// stride, and a layer that would hold too much, or an image of another
// shape, keeps or writes nothing.

#include "KeptLayer.h"
#include "PaneSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {
constexpr std::uint32_t Background = 0xFF102030u;

struct TImage {
  std::int32_t Width, Height;
  std::int64_t Stride;
  std::vector<std::uint32_t> Pixels;
  TImage(std::int32_t W, std::int32_t H, std::int64_t S, std::uint32_t Fill)
      : Width(W), Height(H), Stride(S), Pixels(static_cast<std::size_t>(S * H), Fill) {}
  TFillTarget Target() { return {Pixels.data(), Stride, Width, Height}; }
  std::uint32_t& At(std::int32_t X, std::int32_t Y) { return Pixels[static_cast<std::size_t>(Y * Stride + X)]; }
};

// Background with Share of its pixels set to other colours, in runs and
// alone, at both ends of rows too.
TImage Scattered(std::int32_t Width, std::int32_t Height, std::int64_t Stride, double Share, unsigned Seed) {
  TImage Image(Width, Height, Stride, Background);
  std::mt19937 Random(Seed);
  std::uniform_int_distribution<std::int32_t> Column(0, Width - 1), Row(0, Height - 1), Length(1, 12);
  const auto Marks = static_cast<std::int64_t>(Share * Width * Height / 6.5);
  for (std::int64_t K = 0; K < Marks; ++K) {
    const std::int32_t Y = Row(Random), X = Column(Random);
    for (std::int32_t Run = Length(Random), I = 0; I < Run && X + I < Width; ++I)
      Image.At(X + I, Y) = 0xFF000000u | (Random() & 0xFFFFFFu);
  }
  Image.At(0, 0) = Image.At(Width - 1, Height - 1) = 0xFFFFFFFFu;
  return Image;
}

// The pixels of the image's rows, without the padding at their ends.
std::vector<std::uint32_t> Rows(TImage& Image) {
  std::vector<std::uint32_t> Result;
  for (std::int32_t Y = 0; Y < Image.Height; ++Y)
    for (std::int32_t X = 0; X < Image.Width; ++X) Result.push_back(Image.At(X, Y));
  return Result;
}

struct TShape {
  std::int32_t Width, Height;
  std::int64_t Stride;
  double Share;
};
const TShape Shapes[] = {{TPaneSize::Width, TPaneSize::Height, TPaneSize::Width, 0.05},
                         {976, 658, 976, 0.02}, {37, 300, 53, 0.3}, {2, 2, 2, 0},
                         {5, 3, 5, 0.4},        {2000, 9, 2016, 0.45}};
}  // namespace

TEST(KeptLayer, PaintGivesTheCapturedImageOverAnyPixels) {
  unsigned Seed = 1;
  for (const TShape& S : Shapes) {
    TImage Original = Scattered(S.Width, S.Height, S.Stride, S.Share, Seed++);
    for (std::int32_t Y = 0; Y < S.Height; ++Y)  // padding unlike any pixel, so that a write there shows
      for (std::int64_t X = S.Width; X < S.Stride; ++X) Original.Pixels[static_cast<std::size_t>(Y * S.Stride + X)] = 0x01020304u;
    TKeptLayer Layer;
    ASSERT_TRUE(Layer.Capture(Original.Target(), Background)) << S.Width << "x" << S.Height;
    const TImage Before = Scattered(S.Width, S.Height, S.Stride, 0.5, Seed++);
    TImage Painted = Before;
    ASSERT_TRUE(Layer.Paint(Painted.Target()));
    EXPECT_EQ(Rows(Painted), Rows(Original)) << S.Width << "x" << S.Height;
    // The padding at the rows' ends is none of the image's pixels.
    for (std::int32_t Y = 0; Y < S.Height; ++Y)
      for (std::int64_t X = S.Width; X < S.Stride; ++X) {
        const auto At = static_cast<std::size_t>(Y * S.Stride + X);
        ASSERT_EQ(Painted.Pixels[At], Before.Pixels[At]);
      }
  }
}

TEST(KeptLayer, KeepsNothingWhereMostPixelsAreSet) {
  TImage Busy(64, 64, 64, 0xFF000000u);
  for (std::int32_t Y = 0; Y < 64; Y += 2) Busy.At(0, Y) = Background;  // nearly nothing of the background
  TKeptLayer Layer;
  EXPECT_FALSE(Layer.Capture(Busy.Target(), Background));
  EXPECT_FALSE(Layer.Holds());
  TImage Other(64, 64, 64, 7);
  EXPECT_FALSE(Layer.Paint(Other.Target()));
  EXPECT_EQ(Other.Pixels, std::vector<std::uint32_t>(64 * 64, 7));
}

// Under half of a huge image, but past the budget: a block of pixels, or
// pixels few enough to fit alone but each a run of its own.
TEST(KeptLayer, KeepsNothingPastItsBudget) {
  constexpr std::size_t BlockPixels = TKeptLayer::MaxKeptBytes / sizeof(std::uint32_t);
  TImage Huge(3000, 2100, 3000, Background);
  ASSERT_LT(BlockPixels + 3000, Huge.Pixels.size() / 2);
  std::fill_n(Huge.Pixels.begin(), BlockPixels + 3000, 0xFF000000u);
  TKeptLayer Layer;
  EXPECT_FALSE(Layer.Capture(Huge.Target(), Background));
  std::fill_n(Huge.Pixels.begin() + BlockPixels / 2, BlockPixels / 2 + 3000, Background);
  EXPECT_TRUE(Layer.Capture(Huge.Target(), Background));
  // Every ninth pixel: JoinGap background pixels end each run. A run
  // takes at least the 8 bytes of its place and length.
  std::fill(Huge.Pixels.begin(), Huge.Pixels.end(), Background);
  constexpr std::size_t Lone = 700000;
  static_assert(Lone * sizeof(std::uint32_t) < TKeptLayer::MaxKeptBytes && Lone * 12 > TKeptLayer::MaxKeptBytes);
  for (std::size_t K = 0; K < Lone; ++K) Huge.Pixels[K * (TKeptLayer::JoinGap + 1)] = 0xFF000000u;
  EXPECT_FALSE(Layer.Capture(Huge.Target(), Background));
}

TEST(KeptLayer, WritesNothingOntoAnImageOfAnotherShape) {
  TImage Original = Scattered(100, 50, 100, 0.1, 9);
  TKeptLayer Layer;
  ASSERT_TRUE(Layer.Capture(Original.Target(), Background));
  for (const TShape& S : {TShape{100, 51, 100, 0}, TShape{99, 50, 100, 0}, TShape{100, 50, 104, 0}}) {
    TImage Other(S.Width, S.Height, S.Stride, 7);
    EXPECT_FALSE(Layer.Paint(Other.Target()));
    EXPECT_EQ(Other.Pixels, std::vector<std::uint32_t>(Other.Pixels.size(), 7));
  }
  Layer.Forget();
  TImage Same(100, 50, 100, 7);
  EXPECT_FALSE(Layer.Paint(Same.Target()));
}

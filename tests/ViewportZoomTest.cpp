// Zoom and pan arithmetic of one axis: zoom about a point, pan, the limits,
// the rubber band's range and the way back to the own range.

#include "ViewportZoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const TValueRange Spectrum{0, 512};  // a spectrum pane's X: lines 1 Hz apart
const TAxisZoomRule SpectrumX = XZoomRule(Spectrum, 1);
const TValueRange Decibels{-100, 20};
const TAxisZoomRule DecibelY = YZoomRule(Decibels);

// Where a value lies within a range, 0 at Min and 1 at Max.
double FractionOf(double Value, const TValueRange& Range) { return (Value - Range.Min) / Range.Span(); }

void ExpectRange(const TAxisViewport& Viewport, double Min, double Max) {
  ASSERT_TRUE(Viewport);
  EXPECT_DOUBLE_EQ(Viewport->Min, Min);
  EXPECT_DOUBLE_EQ(Viewport->Max, Max);
}

void ExpectWithinOwn(const TValueRange& Shown, const TValueRange& Own) {
  EXPECT_GE(Shown.Min, Own.Min);
  EXPECT_LE(Shown.Max, Own.Max);
}

struct TZoomCase {
  TAxisViewport Start;
  double Anchor;
  double Factor;
};

class ZoomAboutAnchor : public ::testing::TestWithParam<TZoomCase> {};

// The value under the mouse stays there: it keeps its fraction of the
// visible range, to rounding.
TEST_P(ZoomAboutAnchor, KeepsTheAnchorsPlace) {
  const TZoomCase& C = GetParam();
  const TValueRange Before = VisibleRange(C.Start, Spectrum);
  const TAxisViewport After = ZoomAbout(C.Start, SpectrumX, C.Anchor, C.Factor);
  ASSERT_TRUE(After);
  EXPECT_NEAR(After->Span(), Before.Span() / C.Factor, 1e-9 * Before.Span());
  EXPECT_NEAR(FractionOf(C.Anchor, *After), FractionOf(C.Anchor, Before), 1e-12);
  ExpectWithinOwn(*After, Spectrum);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomAboutAnchor, ::testing::Values(
  TZoomCase{std::nullopt, 50, 1.25},             // a notch over the 50 Hz line
  TZoomCase{std::nullopt, 0.5, 1.25 * 1.25 * 1.25},
  TZoomCase{std::nullopt, 511.7, WheelZoomFactor(30)},  // a quarter notch near the end
  TZoomCase{TValueRange{40, 60}, 47.3, 1.25},
  TZoomCase{TValueRange{40, 60}, 47.3, 0.8},     // zooming out inside the range
  TZoomCase{TValueRange{100.1, 103.6}, 100.35, 1.25}));

TEST(ViewportZoom, WheelFactorIsAFifthMoreANotch) {
  EXPECT_DOUBLE_EQ(WheelZoomFactor(120), 1.25);
  EXPECT_DOUBLE_EQ(WheelZoomFactor(-120), 0.8);
  EXPECT_DOUBLE_EQ(WheelZoomFactor(60), std::sqrt(1.25));
  EXPECT_DOUBLE_EQ(WheelZoomFactor(360), 1.25 * 1.25 * 1.25);
  EXPECT_DOUBLE_EQ(WheelZoomFactor(0), 1);
}

// X narrows down to the distance of two neighbouring points, centred as
// far as the anchor allows; Y down to a thousandth of its own span.
TEST(ViewportZoom, ZoomInStopsAtTheNarrowestSpan) {
  TAxisViewport X;
  for (int Notch = 0; Notch < 100; ++Notch) X = ZoomAbout(X, SpectrumX, 50, 1.25);
  ASSERT_TRUE(X);
  EXPECT_NEAR(X->Span(), 1, 1e-12);
  EXPECT_NEAR(FractionOf(50, *X), 50.0 / 512, 1e-9);
  TAxisViewport Y;
  for (int Notch = 0; Notch < 100; ++Notch) Y = ZoomAbout(Y, DecibelY, -6, 1.25);
  ASSERT_TRUE(Y);
  EXPECT_NEAR(Y->Span(), 0.12, 1e-12);
  // Without a point spacing, X too stops at a thousandth.
  TAxisViewport Unspaced;
  for (int Notch = 0; Notch < 100; ++Notch) Unspaced = ZoomAbout(Unspaced, XZoomRule(Spectrum, 0), 50, 1.25);
  EXPECT_NEAR(Unspaced->Span(), 0.512, 1e-12);
}

// Zooming out stops at the own range, which clears the viewport, also when
// rounding leaves the span a hair short of it.
TEST(ViewportZoom, ZoomOutReachesTheOwnRange) {
  TAxisViewport X;
  for (int Notch = 0; Notch < 3; ++Notch) X = ZoomAbout(X, SpectrumX, 50, WheelZoomFactor(120));
  ASSERT_TRUE(X);
  for (int Notch = 0; Notch < 3; ++Notch) X = ZoomAbout(X, SpectrumX, 50, WheelZoomFactor(-120));
  EXPECT_FALSE(X);
  EXPECT_FALSE(ZoomAbout(TValueRange{10, 500}, SpectrumX, 100, 0.5));
  // Near an end, zooming out pushes the range back inside.
  ExpectRange(ZoomAbout(TValueRange{0, 100}, SpectrumX, 10, 0.8), 0, 125);
}

TEST(ViewportZoom, EmptyOrUnboundedRangesAreNotZoomed) {
  const double Infinity = std::numeric_limits<double>::infinity();
  for (const TValueRange& Own : {TValueRange{5, 5}, TValueRange{0, Infinity}, TValueRange{-Infinity, 0},
                                 TValueRange{0, std::nan("")}, TValueRange{-1e308, 1e308}}) {
    EXPECT_FALSE(Zoomable(Own));
    EXPECT_FALSE(ZoomAbout(std::nullopt, YZoomRule(Own), 0, 1.25));
    EXPECT_FALSE(ZoomTo(XZoomRule(Own, 1), 0, 1));
  }
  // A faulty anchor or factor leaves the viewport as it is.
  const TAxisViewport Shown = TValueRange{40, 60};
  EXPECT_EQ(ZoomAbout(Shown, SpectrumX, std::nan(""), 1.25), Shown);
  EXPECT_EQ(ZoomAbout(Shown, SpectrumX, 50, 0), Shown);
}

// Far from zero a double steps coarsely (by 2 near 1e16): a viewport still
// keeps distinct ends within the own range, however far it is zoomed,
// panned or banded, and a step narrower than the axis can tell stays put.
TEST(ViewportZoom, CoarseDoublesNeverEmptyTheViewport) {
  for (const TValueRange& Own : {TValueRange{1e16, 1e16 + 1024}, TValueRange{-1e16 - 1024, -1e16},
                                 TValueRange{1e16 + 1024, 1e16}, TValueRange{0, 1e17}}) {
    const TAxisZoomRule Rule = XZoomRule(Own, 1);
    const struct {
      double Lo, Hi;
    } Limits{std::min(Own.Min, Own.Max), std::max(Own.Min, Own.Max)};
    const auto ExpectSound = [&](const TAxisViewport& V, const char* Step) {
      ASSERT_TRUE(V) << Step;
      EXPECT_GT(std::fabs(V->Max - V->Min), 0) << Step << " " << Own.Min;
      EXPECT_EQ(V->Max > V->Min, Own.Max > Own.Min) << Step;
      for (double End : {V->Min, V->Max}) {
        EXPECT_GE(End, Limits.Lo) << Step;
        EXPECT_LE(End, Limits.Hi) << Step;
      }
    };
    TAxisViewport V;
    for (int Notch = 0; Notch < 200; ++Notch) V = ZoomAbout(V, Rule, Limits.Hi, 1.25);
    ExpectSound(V, "zoomed in at the end");
    ExpectSound(KeyPan(V, Rule, 1), "panned past the end");
    ExpectSound(PanBy(V, Rule, -1e300), "panned past the start");
    ExpectSound(ZoomTo(Rule, Limits.Hi, Limits.Hi), "an empty band at the end");
    ExpectSound(ZoomTo(Rule, Limits.Lo + 1, Limits.Lo + 1), "an empty band at the start");
    const TAxisViewport Y = ZoomAbout(std::nullopt, YZoomRule(Own), Limits.Lo, 1e30);
    ASSERT_TRUE(Y);
    EXPECT_NE(Y->Min, Y->Max) << "Y zoomed in at once";
  }
}

struct TPanCase {
  TAxisZoomRule Rule;
  TAxisViewport Start;
  double Delta;
  TAxisViewport Expected;
};

class PanAxis : public ::testing::TestWithParam<TPanCase> {};

TEST_P(PanAxis, MovesWithinTheLimits) {
  const TPanCase& C = GetParam();
  const TAxisViewport After = PanBy(C.Start, C.Rule, C.Delta);
  if (!C.Expected) EXPECT_FALSE(After);
  else ExpectRange(After, C.Expected->Min, C.Expected->Max);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanAxis, ::testing::Values(
  TPanCase{SpectrumX, TValueRange{40, 60}, 5, TValueRange{45, 65}},
  TPanCase{SpectrumX, TValueRange{40, 60}, -100, TValueRange{0, 20}},    // X stops at its own ends
  TPanCase{SpectrumX, TValueRange{40, 60}, 1000, TValueRange{492, 512}},
  TPanCase{SpectrumX, std::nullopt, 30, std::nullopt},                    // the own range stays
  TPanCase{DecibelY, TValueRange{-10, 10}, 15, TValueRange{5, 25}},       // Y may leave its own range
  TPanCase{DecibelY, TValueRange{-10, 10}, 1000, TValueRange{120, 140}},  // by one own span at most
  TPanCase{DecibelY, TValueRange{-10, 10}, -1000, TValueRange{-220, -200}},
  TPanCase{DecibelY, std::nullopt, 15, std::nullopt},                     // Y pans only while zoomed
  // The limits are those of the own range at the time: a range that has
  // shrunk under the viewport takes it back inside.
  TPanCase{XZoomRule({0, 100}, 1), TValueRange{150, 200}, 0, TValueRange{50, 100}}));

// Lines in a descending own range keep their direction.
TEST(ViewportZoom, DescendingRangesKeepTheirDirection) {
  const TAxisZoomRule Rule = XZoomRule({100, 0}, 1);
  const TAxisViewport Zoomed = ZoomAbout(std::nullopt, Rule, 20, 2);
  ExpectRange(Zoomed, 60, 10);
  ExpectRange(KeyPan(Zoomed, Rule, 1), 55, 5);  // toward Max, which lies lower
}

// The band shows its range, sorted; one narrower than the narrowest span
// widens about its middle, one beyond the limits comes back inside.
TEST(ViewportZoom, BandGivesItsRange) {
  ExpectRange(ZoomTo(SpectrumX, 60, 40), 40, 60);
  ExpectRange(ZoomTo(SpectrumX, 50.2, 50.4), 49.8, 50.8);
  ExpectRange(ZoomTo(SpectrumX, 500, 600), 412, 512);
  EXPECT_FALSE(ZoomTo(SpectrumX, -10, 600));
  ExpectRange(ZoomTo(DecibelY, -130, -110), -130, -110);
}

// The keys zoom about the visible middle and pan by a tenth of the span.
TEST(ViewportZoom, KeysZoomAboutTheMiddleAndPanATenth) {
  const TAxisViewport In = KeyZoom(TValueRange{40, 60}, SpectrumX, 1);
  ExpectRange(In, 42, 58);
  ExpectRange(KeyZoom(In, SpectrumX, -1), 40, 60);
  ExpectRange(KeyPan(TValueRange{40, 60}, SpectrumX, 1), 42, 62);
  ExpectRange(KeyPan(TValueRange{40, 60}, SpectrumX, -1), 38, 58);
  ExpectRange(KeyZoom(std::nullopt, SpectrumX, 1), 51.2, 460.8);
}
}  // namespace

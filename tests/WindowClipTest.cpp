// A polyline cut to the X window of a zoomed axis: points inside stay,
// segments that cross an edge end on it with their own slope.

#include "WindowClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
struct TPoint {
  double X;
  double Y;
  bool operator==(const TPoint& Other) const {
    // NaN is unequal even to itself, so two NaN X values are matched explicitly; Y has no such
    // case, and a NaN there would fail the comparison.
    return (X == Other.X || (std::isnan(X) && std::isnan(Other.X))) && Y == Other.Y;
  }
};

// GoogleTest uses this to print the points when a comparison fails.
std::ostream& operator<<(std::ostream& Out, const TPoint& P) { return Out << '(' << P.X << ", " << P.Y << ')'; }

struct TClipCase {
  const char* Name;
  std::vector<TPoint> Line;
  std::vector<TPoint> Cut;  // within 2..6
};

class WindowClip : public ::testing::TestWithParam<TClipCase> {};

TEST_P(WindowClip, KeepsTheLineInsideTheWindow) {
  const TClipCase& C = GetParam();
  TWindowClip Clip(2, 6);
  std::vector<TPoint> Cut;
  // One Add may yield no point or several: for (0, 0) then (8, 8) the second call has to deliver
  // both (2, 2) and (6, 6).
  for (const TPoint& P : C.Line) Clip.Add(P.X, P.Y, [&Cut](double X, double Y) { Cut.push_back({X, Y}); });
  EXPECT_EQ(Cut, C.Cut);
}

const double NaN = std::nan("");

// Crossings are compared exactly, so the cut segments have slopes of 1 or -1: from (8, 0) to (0,
// 8) Y is 8 - X, giving (6, 2) then (2, 6) in drawing order. A point on an edge is expected once,
// not doubled by a crossing. The NaN point is passed on and breaks the line, so no (2, 2) appears
// before (4, 4).
INSTANTIATE_TEST_SUITE_P(Cases, WindowClip, ::testing::Values(
  TClipCase{"inside", {{2, 1}, {4, 3}, {6, 1}}, {{2, 1}, {4, 3}, {6, 1}}},
  TClipCase{"enters and leaves", {{0, 0}, {4, 4}, {8, 0}}, {{2, 2}, {4, 4}, {6, 2}}},
  TClipCase{"crosses the whole window", {{0, 0}, {8, 8}}, {{2, 2}, {6, 6}}},
  TClipCase{"backwards", {{8, 0}, {0, 8}}, {{6, 2}, {2, 6}}},
  TClipCase{"outside", {{0, 0}, {1, 5}, {1.5, 2}}, {}},
  TClipCase{"ends on an edge", {{0, 0}, {2, 2}, {4, 0}}, {{2, 2}, {4, 0}}},
  TClipCase{"starts on an edge going out", {{6, 1}, {8, 3}}, {{6, 1}}},
  TClipCase{"repeated point", {{3, 1}, {3, 1}, {3, 2}}, {{3, 1}, {3, 1}, {3, 2}}},
  TClipCase{"not a number starts afresh", {{0, 0}, {NaN, 7}, {4, 4}}, {{NaN, 7}, {4, 4}}}));
}  // namespace

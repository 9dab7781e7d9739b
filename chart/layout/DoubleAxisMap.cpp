#include "DoubleAxisMap.h"

namespace {
// One unit in the last place of a double, relative.
constexpr double Unit = 1.0 / 9007199254740992.0;  // 2^-53
// Every bound below is twice what the arithmetic needs, for margin.
constexpr double Margin = 2;
// A subtraction, a quotient and a product in double, and the same three in
// extended precision, each within half a unit: their offsets differ by less
// than 4 units relative, counted with room to spare.
constexpr double LinearRelative = Margin * 5 * Unit;
// The C library's log10 is within 2 units in the last place of its result,
// at most 4 Unit relative (the extended one within 1 of its own, far
// smaller); counted as 8.
constexpr double LogError = Margin * 8 * Unit;
// Covers the rounding of 1 - Fraction and of the tolerance itself.
constexpr double Absolute = 1.0 / 1099511627776.0;  // 2^-40
// A logarithmic range so narrow that the tolerance passes this gains
// nothing from the double path.
constexpr double UselessRelative = 1.0 / 1048576.0;  // 2^-20
}  // namespace

TDoubleAxisMap::TDoubleAxisMap(double Min, double Max, bool Log, std::int32_t Origin, std::int64_t Span, int Direction)
    : FOrigin(Origin), FDirection(Direction), FLog(Log) {
  const auto Pixels = static_cast<double>(Span);  // a plot span: exact
  if (Log) {
    if (!(Min > 0) || !(Max > 0) || !std::isfinite(Min) || !std::isfinite(Max)) return;
    const double Low = std::log10(Min), High = std::log10(Max);
    const double Width = High - Low;
    FMin = Low;
    FScale = Pixels / Width;
    // An error of LogError |log| in each logarithm: in the value's own, in
    // the minimum's, and in the scale through the width of the range.
    FRelative = LinearRelative + LogError * (std::fabs(High) + std::fabs(Low)) / std::fabs(Width);
    FPerPosition = LogError * std::fabs(FScale);
    FAbsolute = LogError * std::fabs(FScale) * std::fabs(Low) + Absolute;
  } else {
    FMin = Min;
    FScale = Pixels / (Max - Min);
    FRelative = LinearRelative;
    FAbsolute = Absolute;
  }
  // Normal and finite, so every step keeps its relative rounding bound.
  FUsable = std::isnormal(FScale) && std::isfinite(FMin) && FRelative < UselessRelative &&
            std::isfinite(FAbsolute) && FAbsolute < 1.0 / 1024;
}

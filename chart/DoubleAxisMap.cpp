#include "DoubleAxisMap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Two values a step, lane by lane the arithmetic of TryLinearPixel: a value
// out of range is masked to 0 before its truncation, as there.
std::uint64_t TDoubleAxisMap::TryLinearPixels(const double* Values, std::int32_t Count, std::int32_t* Pixels) const {
  std::uint64_t Declined = 0;
  std::int32_t K = 0;
#if defined(__SSE2__)
  const __m128d Min = _mm_set1_pd(FMin), Scale = _mm_set1_pd(FScale);
  const __m128d Relative = _mm_set1_pd(FRelative), Absolute = _mm_set1_pd(FAbsolute);
  const __m128d Limit = _mm_set1_pd(OffsetLimit), One = _mm_set1_pd(1.0), Zero = _mm_setzero_pd();
  const __m128d Magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  const __m128i Origin = _mm_set1_epi32(FOrigin);
  for (; K + 2 <= Count; K += 2) {
    const __m128d Offset = _mm_mul_pd(_mm_sub_pd(_mm_loadu_pd(Values + K), Min), Scale);
    const __m128d InRange = _mm_cmplt_pd(_mm_and_pd(Offset, Magnitude), Limit);  // NaN included
    const __m128d Bounded = _mm_and_pd(Offset, InRange);
    const __m128i Whole = _mm_cvttpd_epi32(Bounded);
    const __m128d WholeValue = _mm_cvtepi32_pd(Whole);
    const __m128d Fraction = _mm_and_pd(_mm_sub_pd(Bounded, WholeValue), Magnitude);
    const __m128d Tolerance = _mm_add_pd(_mm_mul_pd(Relative, _mm_and_pd(Bounded, Magnitude)), Absolute);
    const __m128d Sure = _mm_and_pd(
        _mm_and_pd(InRange, _mm_or_pd(_mm_cmpgt_pd(Fraction, Tolerance), _mm_cmpeq_pd(WholeValue, Zero))),
        _mm_cmpgt_pd(_mm_sub_pd(One, Fraction), Tolerance));
    const __m128i Pixel = FDirection < 0 ? _mm_sub_epi32(Origin, Whole) : _mm_add_epi32(Origin, Whole);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Pixels + K), Pixel);
    Declined |= static_cast<std::uint64_t>(~_mm_movemask_pd(Sure) & 3) << K;
  }
#endif
  for (; K < Count; ++K) Declined |= static_cast<std::uint64_t>(!TryLinearPixel(Values[K], Pixels[K])) << K;
  return Declined;
}

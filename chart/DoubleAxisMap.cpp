#include "DoubleAxisMap.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Four lanes where the compiler can build a function for AVX2 beside the
// rest and the processor says at run time whether it has it.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QUENZEL_AVX2_LANES 1
#include <immintrin.h>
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

namespace {
// A linear axis's constants as every way of the batch takes them.
struct TLinearAxis {
  double Min, Scale, Relative, Absolute, Limit;
  std::int32_t Origin;
  bool Down;  // Direction -1
};

#if defined(__SSE2__)
// Two values a step, lane by lane the arithmetic of TryLinearPixel: a value
// out of range is masked to 0 before its truncation, as there. Returns the
// bits of the values answered.
std::uint64_t AnsweredInTwos(const TLinearAxis& A, const double* Values, std::int32_t Count, std::int32_t* Pixels) {
  std::uint64_t Answered = 0;
  const __m128d Min = _mm_set1_pd(A.Min), Scale = _mm_set1_pd(A.Down ? -A.Scale : A.Scale);
  const __m128d Relative = _mm_set1_pd(A.Relative), Absolute = _mm_set1_pd(A.Absolute);
  const __m128d Limit = _mm_set1_pd(A.Limit), One = _mm_set1_pd(1.0), Zero = _mm_setzero_pd();
  const __m128d Magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
  const __m128i Origin = _mm_set1_epi32(A.Origin);
  for (std::int32_t K = 0; K + 2 <= Count; K += 2) {
    const __m128d Offset = _mm_mul_pd(_mm_sub_pd(_mm_loadu_pd(Values + K), Min), Scale);
    const __m128d Size = _mm_and_pd(Offset, Magnitude);
    const __m128d InRange = _mm_cmplt_pd(Size, Limit);  // NaN included
    const __m128d Bounded = _mm_and_pd(Offset, InRange);
    const __m128i Whole = _mm_cvttpd_epi32(Bounded);
    const __m128d WholeValue = _mm_cvtepi32_pd(Whole);
    const __m128d Fraction = _mm_and_pd(_mm_sub_pd(Bounded, WholeValue), Magnitude);
    const __m128d Tolerance = _mm_add_pd(_mm_mul_pd(Relative, Size), Absolute);
    const __m128d Sure = _mm_and_pd(
        _mm_and_pd(InRange, _mm_or_pd(_mm_cmpgt_pd(Fraction, Tolerance), _mm_cmpeq_pd(WholeValue, Zero))),
        _mm_cmpgt_pd(_mm_sub_pd(One, Fraction), Tolerance));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Pixels + K), _mm_add_epi32(Origin, Whole));
    Answered |= static_cast<std::uint64_t>(_mm_movemask_pd(Sure)) << K;
  }
  return Answered;
}
#endif

#if defined(QUENZEL_AVX2_LANES)
// The same as AnsweredInTwos four values a step, for the processors that
// have AVX2 (no FMA: every product and sum rounds on its own, as there).
// On a downward axis the scale changes sign: the offset, its truncation and
// so the pixel change sign exactly, and the answer does not change at all.
// The tolerance is that of the offset itself, Bounded's where it is in
// range; elsewhere the lane declines whatever the tolerance.
struct TFourLanes {
  __m256d Min, Scale, Relative, Absolute, Limit, One, Zero, Magnitude;
  __m128i Origin;

  __attribute__((target("avx2"))) explicit TFourLanes(const TLinearAxis& A)
      : Min(_mm256_set1_pd(A.Min)), Scale(_mm256_set1_pd(A.Down ? -A.Scale : A.Scale)), Relative(_mm256_set1_pd(A.Relative)),
        Absolute(_mm256_set1_pd(A.Absolute)), Limit(_mm256_set1_pd(A.Limit)), One(_mm256_set1_pd(1.0)),
        Zero(_mm256_setzero_pd()), Magnitude(_mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff))),
        Origin(_mm_set1_epi32(A.Origin)) {}

  // The pixels of Values[0, 4) into Pixels; bit K set where Values[K] is answered.
  __attribute__((target("avx2"))) int Map(const double* Values, std::int32_t* Pixels) const {
    const __m256d Offset = _mm256_mul_pd(_mm256_sub_pd(_mm256_loadu_pd(Values), Min), Scale);
    const __m256d Size = _mm256_and_pd(Offset, Magnitude);
    const __m256d InRange = _mm256_cmp_pd(Size, Limit, _CMP_LT_OQ);  // NaN included
    const __m256d Bounded = _mm256_and_pd(Offset, InRange);
    const __m128i Whole = _mm256_cvttpd_epi32(Bounded);
    // The same whole number as a double, from Bounded beside the conversion
    // (a truncated zero may be -0, which compares and subtracts as 0).
    const __m256d WholeValue = _mm256_round_pd(Bounded, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d Fraction = _mm256_and_pd(_mm256_sub_pd(Bounded, WholeValue), Magnitude);
    const __m256d Tolerance = _mm256_add_pd(_mm256_mul_pd(Relative, Size), Absolute);
    const __m256d Sure = _mm256_and_pd(
        _mm256_and_pd(InRange, _mm256_or_pd(_mm256_cmp_pd(Fraction, Tolerance, _CMP_GT_OQ),
                                            _mm256_cmp_pd(WholeValue, Zero, _CMP_EQ_OQ))),
        _mm256_cmp_pd(_mm256_sub_pd(One, Fraction), Tolerance, _CMP_GT_OQ));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Pixels), _mm_add_epi32(Origin, Whole));
    return _mm256_movemask_pd(Sure);
  }
};

// Eight values a step while there are, then four.
__attribute__((target("avx2"))) std::uint64_t AnsweredInFours(const TLinearAxis& A, const double* Values,
                                                              std::int32_t Count, std::int32_t* Pixels) {
  const TFourLanes Lanes(A);
  std::uint64_t Answered = 0;
  std::int32_t K = 0;
  for (; K + 8 <= Count; K += 8) {
    const int Eight = Lanes.Map(Values + K, Pixels + K) | Lanes.Map(Values + K + 4, Pixels + K + 4) << 4;
    Answered |= static_cast<std::uint64_t>(Eight) << K;
  }
  if (K + 4 <= Count) Answered |= static_cast<std::uint64_t>(Lanes.Map(Values + K, Pixels + K)) << K;
  return Answered;
}
#endif
}  // namespace

namespace {
TDoubleAxisMap::TLanes ProcessorLanes() {
#if defined(QUENZEL_AVX2_LANES)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return TDoubleAxisMap::TLanes::Four;
#endif
#if defined(__SSE2__)
  return TDoubleAxisMap::TLanes::Two;
#else
  return TDoubleAxisMap::TLanes::One;
#endif
}
}  // namespace

TDoubleAxisMap::TLanes TDoubleAxisMap::WidestLanes() {
  static const TLanes Widest = ProcessorLanes();
  return Widest;
}

std::uint64_t TDoubleAxisMap::TryLinearPixels(const double* Values, std::int32_t Count, std::int32_t* Pixels) const {
  return TryLinearPixelsIn(WidestLanes(), Values, Count, Pixels);
}

// The widest way the lanes allow over the most values it takes whole, then
// the rest one at a time.
std::uint64_t TDoubleAxisMap::TryLinearPixelsIn(TLanes Lanes, const double* Values, std::int32_t Count,
                                                std::int32_t* Pixels) const {
  Lanes = std::min(Lanes, WidestLanes());
  [[maybe_unused]] const TLinearAxis Axis{FMin, FScale, FRelative, FAbsolute, OffsetLimit, FOrigin, FDirection < 0};
  std::uint64_t Answered = 0;
  std::int32_t K = 0;
#if defined(QUENZEL_AVX2_LANES)
  if (Lanes == TLanes::Four) {
    Answered = AnsweredInFours(Axis, Values, Count, Pixels);
    K = Count & ~3;
  }
#endif
#if defined(__SSE2__)
  if (Lanes == TLanes::Two) {
    Answered = AnsweredInTwos(Axis, Values, Count, Pixels);
    K = Count & ~1;
  }
#endif
  std::uint64_t Declined = ~Answered;
  for (; K < Count; ++K) Declined ^= static_cast<std::uint64_t>(TryLinearPixel(Values[K], Pixels[K])) << K;
  return Count >= LinearBatch ? Declined : Declined & ((std::uint64_t{1} << Count) - 1);
}

#include "LinearPointMap.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Four lanes where the compiler can build functions for AVX2 beside the
// rest and the processor says at run time whether it has it.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QUENZEL_AVX2_LANES 1
#include <immintrin.h>
#endif

// In the lanes, lane by lane the arithmetic of TryLinearPixel, with two
// changes that leave every answer and pixel as they are. On a downward
// axis the scale changes sign: the offset, its truncation and so the pixel
// change sign exactly, and the answer not at all, so no lane asks the
// direction. The tolerance is that of the offset itself: it is Bounded's
// where the offset is in range, and elsewhere the lane declines whatever
// the tolerance. (No FMA either: every product and sum rounds on its own.)
// A point's two pixels are then clamped side by side, as [x, y] pairs.

namespace {
using TTerms = TDoubleAxisMap::TLinearTerms;

#if defined(__SSE2__) || defined(QUENZEL_AVX2_LANES)
double LaneScale(const TTerms& T) { return T.Direction < 0 ? -T.Scale : T.Scale; }
#endif

#if defined(__SSE2__)
// Two values of one axis a step.
struct TTwoLanes {
  __m128d Min, Scale, Relative, Absolute, Limit, One, Zero, Magnitude;

  explicit TTwoLanes(const TTerms& T)
      : Min(_mm_set1_pd(T.Min)), Scale(_mm_set1_pd(LaneScale(T))), Relative(_mm_set1_pd(T.Relative)),
        Absolute(_mm_set1_pd(T.Absolute)), Limit(_mm_set1_pd(T.Limit)), One(_mm_set1_pd(1.0)),
        Zero(_mm_setzero_pd()), Magnitude(_mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff))) {}

  // The pixels of Values[0, 2) less the origin, in the low half; Sure set
  // in the lanes answered.
  __m128i Map(const double* Values, __m128d& Sure) const {
    const __m128d Offset = _mm_mul_pd(_mm_sub_pd(_mm_loadu_pd(Values), Min), Scale);
    const __m128d Size = _mm_and_pd(Offset, Magnitude);
    const __m128d InRange = _mm_cmplt_pd(Size, Limit);  // NaN included
    const __m128d Bounded = _mm_and_pd(Offset, InRange);
    const __m128i Whole = _mm_cvttpd_epi32(Bounded);
    const __m128d WholeValue = _mm_cvtepi32_pd(Whole);
    const __m128d Fraction = _mm_and_pd(_mm_sub_pd(Bounded, WholeValue), Magnitude);
    const __m128d Tolerance = _mm_add_pd(_mm_mul_pd(Relative, Size), Absolute);
    Sure = _mm_and_pd(
        _mm_and_pd(InRange, _mm_or_pd(_mm_cmpgt_pd(Fraction, Tolerance), _mm_cmpeq_pd(WholeValue, Zero))),
        _mm_cmpgt_pd(_mm_sub_pd(One, Fraction), Tolerance));
    return Whole;
  }
};

// The origins added to two points' [x, y] pairs, then ClampX and ClampY.
struct TTwoClamps {
  __m128i Origin, Low, LowInside, High, HighInside;

  TTwoClamps(const TTerms& X, const TTerms& Y, const TPlotRect& P)
      : Origin(_mm_setr_epi32(X.Origin, Y.Origin, X.Origin, Y.Origin)),
        Low(_mm_setr_epi32(P.Left, P.Top, P.Left, P.Top)),
        LowInside(_mm_setr_epi32(P.Left + 1, P.Top + 1, P.Left + 1, P.Top + 1)),
        High(_mm_setr_epi32(P.Right, P.Bottom, P.Right, P.Bottom)),
        HighInside(_mm_setr_epi32(P.Right - 1, P.Bottom - 1, P.Right - 1, P.Bottom - 1)) {}

  __m128i Apply(__m128i Offsets) const {
    const __m128i Pairs = _mm_add_epi32(Offsets, Origin);
    const __m128i Above = _mm_cmpgt_epi32(Pairs, Low);
    const __m128i Raised = _mm_or_si128(_mm_and_si128(Above, Pairs), _mm_andnot_si128(Above, LowInside));
    const __m128i Beyond = _mm_cmpgt_epi32(Raised, High);
    return _mm_or_si128(_mm_andnot_si128(Beyond, Raised), _mm_and_si128(Beyond, HighInside));
  }
};

// The points of [0, Count), Count even, into Points; the bits of the points
// both axes answer into Answered.
void AnsweredInTwos(const TTerms& X, const TTerms& Y, const TPlotRect& Plot, const double* XValues,
                    const double* YValues, std::int32_t Count, TPixel* Points, std::uint64_t* Answered) {
  const TTwoLanes XLanes(X), YLanes(Y);
  const TTwoClamps Clamps(X, Y, Plot);
  for (std::int32_t First = 0; First < Count; First += 64) {
    const std::int32_t End = std::min(Count, First + 64);
    std::uint64_t Bits = 0;
    for (std::int32_t K = First; K < End; K += 2) {
      __m128d SureX, SureY;
      const __m128i Xs = XLanes.Map(XValues + K, SureX), Ys = YLanes.Map(YValues + K, SureY);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(Points + K), Clamps.Apply(_mm_unpacklo_epi32(Xs, Ys)));
      Bits |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_and_pd(SureX, SureY))) << (K - First);
    }
    Answered[First / 64] = Bits;
  }
}
#endif

#if defined(QUENZEL_AVX2_LANES)
#define QUENZEL_AVX2 __attribute__((target("avx2")))
// Four values of one axis a step. The truncated offset stays a double:
// its sum with 1.5 2^52 and the origin is exact (all of them far below
// 2^51) and holds the pixel in its low 32 bits, so a point's X and Y go
// side by side into one 64-bit lane with a shift and a blend, which costs
// less than converting both to integers and interleaving them.
constexpr double PixelBits = 6755399441055744.0;  // 1.5 2^52
struct TFourLanes {
  __m256d Min, Scale, Relative, Absolute, Limit, One, Zero, Magnitude, Origin;

  QUENZEL_AVX2 explicit TFourLanes(const TTerms& T)
      : Min(_mm256_set1_pd(T.Min)), Scale(_mm256_set1_pd(LaneScale(T))), Relative(_mm256_set1_pd(T.Relative)),
        Absolute(_mm256_set1_pd(T.Absolute)), Limit(_mm256_set1_pd(T.Limit)), One(_mm256_set1_pd(1.0)),
        Zero(_mm256_setzero_pd()), Magnitude(_mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffff))),
        Origin(_mm256_set1_pd(PixelBits + T.Origin)) {}

  // The pixels of Values[0, 4) in the low halves of the lanes; Sure set in
  // the lanes answered.
  QUENZEL_AVX2 __m256i Map(const double* Values, __m256d& Sure) const {
    const __m256d Offset = _mm256_mul_pd(_mm256_sub_pd(_mm256_loadu_pd(Values), Min), Scale);
    const __m256d Size = _mm256_and_pd(Offset, Magnitude);
    const __m256d InRange = _mm256_cmp_pd(Size, Limit, _CMP_LT_OQ);  // NaN included
    const __m256d Bounded = _mm256_and_pd(Offset, InRange);
    // A truncated zero may be -0, which compares, subtracts and adds as 0.
    const __m256d WholeValue = _mm256_round_pd(Bounded, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d Fraction = _mm256_and_pd(_mm256_sub_pd(Bounded, WholeValue), Magnitude);
    const __m256d Tolerance = _mm256_add_pd(_mm256_mul_pd(Relative, Size), Absolute);
    Sure = _mm256_and_pd(
        _mm256_and_pd(InRange, _mm256_or_pd(_mm256_cmp_pd(Fraction, Tolerance, _CMP_GT_OQ),
                                            _mm256_cmp_pd(WholeValue, Zero, _CMP_EQ_OQ))),
        _mm256_cmp_pd(_mm256_sub_pd(One, Fraction), Tolerance, _CMP_GT_OQ));
    return _mm256_castpd_si256(_mm256_add_pd(WholeValue, Origin));
  }
};

// ClampX and ClampY of four points' [x, y] pairs: at or below the low edge
// is the maximum with the pixel inside it; beyond the high edge, the
// minimum with that edge less the one the comparison gives.
struct TFourClamps {
  __m256i LowInside, High;

  QUENZEL_AVX2 explicit TFourClamps(const TPlotRect& P)
      : LowInside(_mm256_setr_epi32(P.Left + 1, P.Top + 1, P.Left + 1, P.Top + 1, P.Left + 1, P.Top + 1,
                                    P.Left + 1, P.Top + 1)),
        High(_mm256_setr_epi32(P.Right, P.Bottom, P.Right, P.Bottom, P.Right, P.Bottom, P.Right, P.Bottom)) {}

  QUENZEL_AVX2 __m256i Apply(__m256i Pairs) const {
    const __m256i Raised = _mm256_max_epi32(Pairs, LowInside);
    return _mm256_add_epi32(_mm256_min_epi32(Raised, High), _mm256_cmpgt_epi32(Raised, High));
  }
};

// AnsweredInTwos four points a step, Count a multiple of 4.
QUENZEL_AVX2 void AnsweredInFours(const TTerms& X, const TTerms& Y, const TPlotRect& Plot, const double* XValues,
                                  const double* YValues, std::int32_t Count, TPixel* Points,
                                  std::uint64_t* Answered) {
  const TFourLanes XLanes(X), YLanes(Y);
  const TFourClamps Clamps(Plot);
  for (std::int32_t First = 0; First < Count; First += 64) {
    const std::int32_t End = std::min(Count, First + 64);
    std::uint64_t Bits = 0;
    for (std::int32_t K = First; K < End; K += 4) {
      __m256d SureX, SureY;
      const __m256i Xs = XLanes.Map(XValues + K, SureX), Ys = YLanes.Map(YValues + K, SureY);
      const __m256i Pairs = _mm256_blend_epi32(Xs, _mm256_slli_epi64(Ys, 32), 0xaa);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(Points + K), Clamps.Apply(Pairs));
      Bits |= static_cast<std::uint64_t>(_mm256_movemask_pd(_mm256_and_pd(SureX, SureY))) << (K - First);
    }
    Answered[First / 64] = Bits;
  }
}
#undef QUENZEL_AVX2
#endif

TLinearPointMap::TLanes ProcessorLanes() {
#if defined(QUENZEL_AVX2_LANES)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return TLinearPointMap::TLanes::Four;
#endif
#if defined(__SSE2__)
  return TLinearPointMap::TLanes::Two;
#else
  return TLinearPointMap::TLanes::One;
#endif
}
}  // namespace

TLinearPointMap::TLanes TLinearPointMap::WidestLanes() {
  static const TLanes Widest = ProcessorLanes();
  return Widest;
}

// The lanes over the most points they take whole, the rest one at a time;
// the answered bits then turn into declined ones.
void TLinearPointMap::MapIn(TLanes Lanes, const double* XValues, const double* YValues, std::int32_t Count,
                            TPixel* Points, std::uint64_t* Declined) const {
  Lanes = std::min(Lanes, WidestLanes());
  const std::int32_t Words = DeclinedWords(Count);
  std::fill(Declined, Declined + Words, 0);
  std::int32_t K = 0;
#if defined(QUENZEL_AVX2_LANES)
  if (Lanes == TLanes::Four) {
    K = Count & ~3;
    AnsweredInFours(FX.LinearTerms(), FY.LinearTerms(), FPlot, XValues, YValues, K, Points, Declined);
  }
#endif
#if defined(__SSE2__)
  if (Lanes == TLanes::Two) {
    K = Count & ~1;
    AnsweredInTwos(FX.LinearTerms(), FY.LinearTerms(), FPlot, XValues, YValues, K, Points, Declined);
  }
#endif
  for (; K < Count; ++K)
    Declined[K / 64] |= static_cast<std::uint64_t>(MapOne(XValues[K], YValues[K], Points[K])) << K % 64;
  for (std::int32_t W = 0; W < Words; ++W) Declined[W] = ~Declined[W];
  if (Count % 64 != 0) Declined[Words - 1] &= (std::uint64_t{1} << Count % 64) - 1;
}

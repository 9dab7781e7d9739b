#include "KeptLayer.h"

#include "PixelFill.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// The first pixel at or after X that is not Background, or Width: four
// pixels at a compare where SSE2 is there, as most of an image is its
// background.
std::int32_t SkipBackground(const std::uint32_t* Row, std::int32_t X, std::int32_t Width, std::uint32_t Background) {
#if defined(__SSE2__)
  const __m128i Four = _mm_set1_epi32(static_cast<int>(Background));
  for (; X + 4 <= Width; X += 4) {
    const __m128i Pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Row + X));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(Pixels, Four)) != 0xFFFF) break;
  }
#endif
  while (X < Width && Row[X] == Background) ++X;
  return X;
}

// Rows filled before their runs are written: about half the first-level cache.
constexpr std::int64_t BandBytes = 16384;

// Runs are written back as whole chunks of this many pixels, one 16-byte
// copy each (most runs are an axis line's column or a grid line's dot), so
// that writing a run back takes no branch on its length.
constexpr std::int32_t Chunk = 4;

void CopyChunk(std::uint32_t* To, const std::uint32_t* From) { std::memcpy(To, From, Chunk * sizeof(std::uint32_t)); }
}  // namespace

// A row's runs: from a pixel that is not the background to the last such
// pixel before a gap of JoinGap background pixels or the row's end.
void TKeptLayer::CaptureRow(const std::uint32_t* Row, std::int64_t RowAt, std::int32_t Width,
                            std::uint32_t Background) {
  std::int32_t X = 0;
  while (X < Width) {
    X = SkipBackground(Row, X, Width, Background);
    if (X == Width) return;
    const std::int32_t Start = X;
    std::int32_t End = X + 1;  // one past the last pixel that is not the background
    for (X = End; X < Width && X - End < JoinGap; ++X)
      if (Row[X] != Background) End = X + 1;
    // Whole chunks of the row's own pixels: what lies around the run is
    // already what the image shows there once written back.
    std::int32_t First = Start, Length = End - Start;
    const std::int32_t Chunks = (Length + Chunk - 1) / Chunk * Chunk;
    if (Chunks <= Width) {
      Length = Chunks;
      First = std::min(Start, Width - Length);
    }
    FSetPixels += static_cast<std::size_t>(End - Start);
    FRuns.push_back({RowAt + First, Length});
    FPixels.insert(FPixels.end(), Row + First, Row + First + Length);
    X = End;
  }
}

bool TKeptLayer::Capture(const TFillTarget& Target, std::uint32_t Background) {
  Forget();
  if (!Target.Bits || Target.Width <= 0 || Target.Height <= 0) return false;
  const std::size_t HalfImage = static_cast<std::size_t>(Target.Width) * static_cast<std::size_t>(Target.Height) / 2;
  for (std::int32_t Y = 0; Y < Target.Height; ++Y) {
    CaptureRow(Target.Bits + Y * Target.Stride, Y * Target.Stride, Target.Width, Background);
    const std::size_t Bytes = FPixels.size() * sizeof(std::uint32_t) + FRuns.size() * sizeof(TRun);
    if (FSetPixels > HalfImage || Bytes > MaxKeptBytes) {  // what it took goes back, as it is not kept
      std::vector<TRun>().swap(FRuns);
      std::vector<std::uint32_t>().swap(FPixels);
      return false;
    }
  }
  FStride = Target.Stride;
  FWidth = Target.Width;
  FHeight = Target.Height;
  FBackground = Background;
  FHolds = true;
  return true;
}

bool TKeptLayer::Paint(const TFillTarget& Target) const {
  if (!FHolds || !Target.Bits || Target.Stride != FStride || Target.Width != FWidth || Target.Height != FHeight)
    return false;
  const auto BandRows = static_cast<std::int32_t>(
      std::max<std::int64_t>(1, BandBytes / (Target.Stride * static_cast<std::int64_t>(sizeof(std::uint32_t)))));
  const std::uint32_t* From = FPixels.data();
  auto Run = FRuns.begin();
  for (std::int32_t Top = 0; Top < Target.Height; Top += BandRows) {
    const std::int32_t Bottom = std::min(Top + BandRows, Target.Height);
    FillRows(Target.Bits, Target.Stride, Target.Width, Top, Bottom, FBackground);
    const std::int64_t BandEnd = Bottom * Target.Stride;
    for (; Run != FRuns.end() && Run->At < BandEnd; ++Run) {
      const std::int32_t Length = Run->Length;  // read once: the stores below could be taken to change it
      std::uint32_t* To = Target.Bits + Run->At;
      if (Length % Chunk == 0) {
        for (std::int32_t K = 0; K < Length; K += Chunk) CopyChunk(To + K, From + K);
      } else {  // a row narrower than its run's chunks
        for (std::int32_t K = 0; K < Length; ++K) To[K] = From[K];
      }
      From += Length;
    }
  }
  return true;
}

void TKeptLayer::Forget() {
  FSetPixels = 0;
  FRuns.clear();
  FPixels.clear();
  FHolds = false;
}

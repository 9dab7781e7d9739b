#pragma once
// Runs of 32-bit pixels set to one value as fast as the C library sets
// bytes: its wide-character fill (the same stores as memset) where a wide
// character is 32 bits, else a plain loop.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

inline void FillPixels(std::uint32_t* Pixels, std::size_t Count, std::uint32_t Value) {
  if constexpr (sizeof(wchar_t) == sizeof(std::uint32_t)) {
    std::wmemset(reinterpret_cast<wchar_t*>(Pixels), static_cast<wchar_t>(Value), Count);
  } else {
    std::fill_n(Pixels, Count, Value);
  }
}

// Rows [Top, Bottom) of an image Stride pixels a row and Width wide: a
// single run where the rows have no padding between them.
inline void FillRows(std::uint32_t* Bits, std::int64_t Stride, std::int32_t Width, std::int32_t Top,
                     std::int32_t Bottom, std::uint32_t Value) {
  if (Bottom <= Top || Width <= 0) return;
  if (Stride == Width) {
    FillPixels(Bits + Top * Stride, static_cast<std::size_t>(Bottom - Top) * static_cast<std::size_t>(Width), Value);
    return;
  }
  for (std::int32_t Y = Top; Y < Bottom; ++Y) FillPixels(Bits + Y * Stride, static_cast<std::size_t>(Width), Value);
}

#pragma once
// A whole pixel of a bitmap: x to the right, y downwards.

#include <cstdint>

struct TPixel {
  std::int32_t X;
  std::int32_t Y;
};

#pragma once
// An axis' arrowhead: the filled, outlined triangle whose tip lies Length
// pixels beyond the middle of its base and whose base reaches HalfBase
// pixels to either side of the axis line. It is rasterised mirror-symmetric
// about that line: at Step pixels from the tip (0 = the tip row, Length =
// the base row) it covers round(HalfBase x Step / Length) pixels to either
// side, which are the pixels of its two outline edges and everything
// between them. Plain C++.

#include <cstdint>

struct TArrowRun {
  std::int64_t FirstStep;  // inclusive
  std::int64_t LastStep;   // inclusive
  std::int64_t Half;       // pixels to either side of the axis line
};

// Calls Run(TArrowRun) for each run of steps with the same half width, from
// the tip to the base. Length and HalfBase count by magnitude; with a
// Length of 0 the head is its base alone.
template <typename TRun>
void ForEachArrowRun(std::int64_t Length, std::int64_t HalfBase, TRun Run) {
  const std::int64_t T = Length < 0 ? -Length : Length;
  const std::int64_t G = HalfBase < 0 ? -HalfBase : HalfBase;
  if (T == 0 || G == 0) {
    Run(TArrowRun{0, T, T == 0 ? G : 0});
    return;
  }
  // The half width reaches J at the first step where G x Step / T >= J - 1/2.
  auto FirstStepOf = [&](std::int64_t J) { return J == 0 ? 0 : ((2 * J - 1) * T + 2 * G - 1) / (2 * G); };
  for (std::int64_t J = 0; J <= G; ++J) {
    const std::int64_t First = FirstStepOf(J);
    const std::int64_t Last = J == G ? T : FirstStepOf(J + 1) - 1;
    if (First <= Last) Run(TArrowRun{First, Last, J});
  }
}

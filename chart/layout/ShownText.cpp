#include "ShownText.h"

#include "ChartLimits.h"

#include <algorithm>

namespace {
// The bytes of Text's first Units UTF-16 code units (a character past the
// basic plane takes two), or all of Text where it has no more.
std::size_t BytesOfUnits(std::string_view Text, std::int64_t Units) {
  std::size_t Byte = 0;
  while (Byte < Text.size()) {
    const auto Lead = static_cast<unsigned char>(Text[Byte]);
    const std::size_t Length = Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
    Units -= Length == 4 ? 2 : 1;
    if (Units < 0) break;
    Byte = std::min(Byte + Length, Text.size());
  }
  return Byte;
}
}  // namespace

std::string_view ShownText(const TDrawSurface& Surface, std::string_view Text) {
  const TPixelBounds Shown = Surface.Extent();
  return ShownText(std::max(std::int64_t{Shown.Right} - Shown.Left, std::int64_t{Shown.Bottom} - Shown.Top), Text);
}

std::string_view ShownText(std::int64_t Across, std::string_view Text) {
  const std::int64_t Room = std::clamp<std::int64_t>(Across + 1, 1, MaxShownTextChars);
  return Text.substr(0, BytesOfUnits(Text, Room));
}

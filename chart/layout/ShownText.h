#pragma once
// How much of a text the chart lets reach the font machinery: a text never
// shows more characters than its surface has pixels along the longer side
// (a character that shows is at least a pixel wide), nor more than
// MaxShownTextChars; the rest is cut before it is measured, so a caption,
// a legend name or a mark's label of a million characters costs no more
// than one that fills the chart. UTF-8 in, cut between characters.

#include "DrawSurface.h"

#include <cstdint>
#include <string_view>

// The part of Text that Surface can show.
std::string_view ShownText(const TDrawSurface& Surface, std::string_view Text);
// The part of Text that can show on Across pixels (a widget's longer side).
std::string_view ShownText(std::int64_t Across, std::string_view Text);

#pragma once
// The bounds of a saved picture, which the chart menu's options and the
// command line share: its sides in logical pixels and its scale in device
// pixels per logical pixel. The device size is bounded beside the chart's
// bitmaps (8192 a side, ChartPicture.h). Plain C++.

inline constexpr int MinPictureSide = 16;
inline constexpr int MaxPictureSide = 8192;
inline constexpr double MinPictureScale = 1;
inline constexpr double MaxPictureScale = 8;

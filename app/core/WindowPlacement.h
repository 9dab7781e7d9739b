#pragma once
// Where the main window goes on a screen: its frame (the client area with
// the window manager's borders and title bar) stays inside the screen's
// available area wherever the window's minimum size allows, so no part of
// it, the status bar included, runs off a small or scaled screen. Plain
// C++, in the screen's logical pixels.

struct TPlaceRect {
  int Left, Top, Width, Height;
  bool operator==(const TPlaceRect& Other) const;
};

// The frame's widths around the client area; all 0 before the window
// manager has framed the window.
struct TFrameMargins {
  int Left, Top, Right, Bottom;
  bool operator==(const TFrameMargins& Other) const;
  bool operator!=(const TFrameMargins& Other) const { return !(*this == Other); }
};

struct TPlaceSize {
  int Width, Height;
};

// The largest client area whose frame fits in Available.
TPlaceSize ClientRoom(const TPlaceRect& Available, const TFrameMargins& Frame);

// A window opening: Wanted, made no larger than the room and no smaller
// than Minimum, with its frame in the middle of Available.
TPlaceRect CentredClient(const TPlaceRect& Available, const TFrameMargins& Frame, TPlaceSize Wanted,
                         TPlaceSize Minimum);

// A shown window, at Client: sized as above and moved only as far as its
// frame must to come inside. Where even the minimum does not fit, the
// frame's top-left corner (title bar and window menu) stays on the screen.
TPlaceRect FittedClient(const TPlaceRect& Available, const TFrameMargins& Frame, const TPlaceRect& Client,
                        TPlaceSize Minimum);

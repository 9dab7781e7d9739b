/*
 * Fits a window's client rectangle, with the frame around it, into a screen's available area. Each
 * axis is settled alone, length before start, because the range of allowed starts depends on the
 * length. CentredClient only proposes a position and leaves the last word to FittedClient.
 * Positions are the client area's, so the frame's left and top margins are added to them.
 */
#include "WindowPlacement.h"

#include <algorithm>

bool TPlaceRect::operator==(const TPlaceRect& Other) const {
  return Left == Other.Left && Top == Other.Top && Width == Other.Width && Height == Other.Height;
}

bool TFrameMargins::operator==(const TFrameMargins& Other) const {
  return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
}

namespace {

// Wanted within the room, but never below the minimum.
int FittedLength(int Wanted, int Room, int Minimum) { return std::max(std::min(Wanted, Room), Minimum); }

// The client's start on one axis: Start moved inside [First, Last] of the
// available span; a client too long for it starts at First.
int FittedStart(int Start, int Length, int SpanStart, int SpanLength, int MarginBefore, int MarginAfter) {
  // A client of 800 starting at 1900 in a span of 0 to 1920 with margins of 1 gets First 1 and
  // Last 1119, so it moves to 1119. At length 2000 Last is -81, below First; taking the maximum
  // last lets First win.
  const int First = SpanStart + MarginBefore;
  const int Last = SpanStart + SpanLength - MarginAfter - Length;
  return std::max(std::min(Start, Last), First);
}

}  // namespace

TPlaceSize ClientRoom(const TPlaceRect& Available, const TFrameMargins& Frame) {
  return {Available.Width - Frame.Left - Frame.Right, Available.Height - Frame.Top - Frame.Bottom};
}

TPlaceRect CentredClient(const TPlaceRect& Available, const TFrameMargins& Frame, TPlaceSize Wanted,
                         TPlaceSize Minimum) {
  const TPlaceSize Room = ClientRoom(Available, Frame);
  const int Width = FittedLength(Wanted.Width, Room.Width, Minimum.Width);
  const int Height = FittedLength(Wanted.Height, Room.Height, Minimum.Height);
  const int FrameWidth = Width + Frame.Left + Frame.Right;
  const int FrameHeight = Height + Frame.Top + Frame.Bottom;
  const TPlaceRect Centred{Available.Left + (Available.Width - FrameWidth) / 2 + Frame.Left,
                           Available.Top + (Available.Height - FrameHeight) / 2 + Frame.Top, Width, Height};
  // The size passes through unchanged, as fitting it twice gives the same result. Only a start
  // pushed out by an oversized minimum is corrected.
  return FittedClient(Available, Frame, Centred, Minimum);
}

TPlaceRect FittedClient(const TPlaceRect& Available, const TFrameMargins& Frame, const TPlaceRect& Client,
                        TPlaceSize Minimum) {
  const TPlaceSize Room = ClientRoom(Available, Frame);
  const int Width = FittedLength(Client.Width, Room.Width, Minimum.Width);
  const int Height = FittedLength(Client.Height, Room.Height, Minimum.Height);
  return {FittedStart(Client.Left, Width, Available.Left, Available.Width, Frame.Left, Frame.Right),
          FittedStart(Client.Top, Height, Available.Top, Available.Height, Frame.Top, Frame.Bottom), Width, Height};
}

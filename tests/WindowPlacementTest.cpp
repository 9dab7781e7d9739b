// Where the main window goes: its frame stays inside the screen's
// available area, as far as its minimum size allows.

#include "WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// The frame around a client rectangle.
TPlaceRect FrameOf(const TPlaceRect& Client, const TFrameMargins& Frame) {
  return {Client.Left - Frame.Left, Client.Top - Frame.Top, Client.Width + Frame.Left + Frame.Right,
          Client.Height + Frame.Top + Frame.Bottom};
}

bool Inside(const TPlaceRect& Inner, const TPlaceRect& Outer) {
  return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Left + Inner.Width <= Outer.Left + Outer.Width &&
         Inner.Top + Inner.Height <= Outer.Top + Outer.Height;
}

constexpr TPlaceSize Design{801, 629};
constexpr TPlaceSize Minimum{537, 400};
// 1920 x 1200 at ratio 2: 960 x 600 logical pixels; a second one beside it
// with a 32-pixel panel at its top.
constexpr TPlaceRect Scaled{0, 0, 960, 600};
constexpr TPlaceRect ScaledWithPanel{960, 32, 960, 568};
constexpr TPlaceRect Large{0, 0, 1920, 1080};
constexpr TFrameMargins Thirty{30, 30, 30, 30};
constexpr TFrameMargins TitleBar{4, 30, 4, 4};
constexpr TFrameMargins Unframed{0, 0, 0, 0};

TEST(WindowPlacement, AnOpeningWindowsFrameFitsTheScreenAndIsCentred) {
  const struct {
    TPlaceRect Available;
    TFrameMargins Frame;
    TPlaceRect Client;
  } Cases[] = {
      // No room for 629 + 60: the client gives way, the frame fills the height.
      {Scaled, Thirty, {79, 30, 801, 540}},
      {Scaled, TitleBar, {79, 30, 801, 566}},
      {ScaledWithPanel, Thirty, {960 + 79, 32 + 30, 801, 508}},
      // Room enough: the design size in the middle.
      {Large, Thirty, {559, 225, 801, 629}},
      {Large, Unframed, {559, 225, 801, 629}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Available.Top * 10000 + Case.Frame.Top);
    const TPlaceRect Client = CentredClient(Case.Available, Case.Frame, Design, Minimum);
    EXPECT_EQ(Client, Case.Client) << Client.Left << "," << Client.Top << " " << Client.Width << "x" << Client.Height;
    EXPECT_TRUE(Inside(FrameOf(Client, Case.Frame), Case.Available));
  }
}

// Moved to another screen, or framed only once shown, the window moves no
// further than it must and shrinks to the room, not below its minimum.
TEST(WindowPlacement, AShownWindowComesInsideItsNewScreen) {
  const struct {
    TPlaceRect Available;
    TFrameMargins Frame;
    TPlaceRect Before, After;
  } Cases[] = {
      // Framed after it was placed unframed at the full height.
      {Scaled, Thirty, {79, 0, 801, 600}, {79, 30, 801, 540}},
      // Dragged half off the right edge of the second screen.
      {ScaledWithPanel, Thirty, {1500, 300, 801, 629}, {960 + 960 - 30 - 801, 32 + 30, 801, 508}},
      // Off the top-left: back to the corner.
      {Scaled, TitleBar, {-200, -50, 600, 560}, {4, 30, 600, 560}},
      // Inside already: stays as it is.
      {Large, Thirty, {100, 100, 801, 629}, {100, 100, 801, 629}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Before.Left);
    const TPlaceRect Client = FittedClient(Case.Available, Case.Frame, Case.Before, Minimum);
    EXPECT_EQ(Client, Case.After) << Client.Left << "," << Client.Top << " " << Client.Width << "x" << Client.Height;
    EXPECT_TRUE(Inside(FrameOf(Client, Case.Frame), Case.Available));
  }
}

// Where even the minimum does not fit, the title bar stays on the screen.
TEST(WindowPlacement, AMinimumLargerThanTheRoomKeepsTheTitleBarOnTheScreen) {
  const TPlaceRect Client = FittedClient(Scaled, Thirty, {300, 200, 801, 629}, {700, 580});
  EXPECT_EQ(Client, (TPlaceRect{960 - 30 - 801, 30, 801, 580}));
  EXPECT_EQ(ClientRoom(Scaled, Thirty).Height, 540);
}

}  // namespace

#include "PolylineStroke.h"

#include "DirectStroke.h"

#include <algorithm>
#include <cstdlib>

namespace {
// A whole polyline at ratio 1, as Qt's cosmetic stroker walks it. Each
// segment is walked as StrokeSlanted walks it (in 26.6 fixed point here,
// as Qt's stroker has it), and where two segments meet the stroker keeps
// the picture connected without lighting a pixel twice: it remembers the
// last pixel of the segment before and the way that segment ran.
// - A segment whose first pixel is that last pixel leaves it out.
// - A segment that turns to another way and would leave a gap (its first
//   pixel more than one step from the last one, or, both nearly flat, only
//   diagonally next to it) starts one step earlier.
// - A segment that goes on the same way with its first pixel one step
//   across but further along shifts by half a step across.
// - A segment that runs back the way the one before came starts half a
//   pixel earlier, as if capped.
// A polyline that ends where it began starts as if its closing segment had
// just been walked.
enum TWalkDirection : int {
  NoDirection = 0, TopToBottom = 1, BottomToTop = 2, LeftToRight = 4, RightToLeft = 8,
  VerticalMask = 3, HorizontalMask = 12
};
constexpr int FixedShift = 6;  // 26.6
constexpr int HalfFixed = 32;

struct TJoin {
  std::int32_t LastX = INT32_MIN;
  std::int32_t LastY = INT32_MIN;
  int Direction = NoDirection;
  bool AxisAligned = false;
};

// The steps [Step, End) of one segment along its major axis, the minor
// coordinate in 16.16 from Minor.
struct TRun {
  int Step = 0;
  int End = 0;
  int Minor = 0;
  int Increment = 0;
  bool Vertical = false;
};

// 16.16 quotient of two 26.6 lengths, truncated toward zero. A dense
// curve runs up and down one column most of the time, where A is 0: the
// division would be the dearest step of its walk.
// A curve's segments are a pixel or a few across, where the quotient's
// dividend fits 32 bits and the quicker 32-bit division gives the same.
int FixedDivide(int A, int B) {
  if (A == 0) return 0;
  if (A > -32768 && A < 32768) return A * 65536 / B;
  return static_cast<int>(static_cast<std::int64_t>(A) * 65536 / B);
}

// Lights the steps [Step, End) of a segment (at least one, as Qt's walk
// does), the minor coordinate in 16.16 from Minor; only the steps on the
// image are visited.
void LightRun(const TPixelTarget& Target, int Step, int End, int Minor, int Increment, bool Vertical) {
  const std::int32_t Along = Vertical ? Target.Height : Target.Width;
  const auto Across = static_cast<std::uint32_t>(Vertical ? Target.Width : Target.Height);
  if (Step < 0) {
    Minor += Increment * -Step;
    Step = 0;
  }
  End = std::min(End, Along);
  if (Step >= End) return;
  if (Increment == 0) {  // along an axis: one block
    const int At = Minor >> 16;
    if (Vertical) Target.Block(At, Step, At + 1, End);
    else Target.Block(Step, At, End, At + 1);
    return;
  }
  std::uint32_t* const Bits = Target.Bits;
  const std::int64_t Stride = Target.Stride;
  const std::uint32_t Color = Target.Color;
  // The minor coordinate moves one way, so its first and last steps bound
  // it: a run that stays on the image (nearly every run of a curve) needs no
  // test per pixel.
  const std::int64_t MinorLast = std::int64_t{Minor} + std::int64_t{Increment} * (End - 1 - Step);
  const std::int64_t Lowest = std::min<std::int64_t>(Minor, MinorLast) >> 16;
  const std::int64_t Highest = std::max<std::int64_t>(Minor, MinorLast) >> 16;
  if (Lowest >= 0 && Highest < static_cast<std::int64_t>(Across)) {
    if (Vertical) {
      std::uint32_t* Row = Bits + Step * Stride;
      for (; Step < End; ++Step, Minor += Increment, Row += Stride) Row[Minor >> 16] = Color;
    } else {
      for (; Step < End; ++Step, Minor += Increment) Bits[(Minor >> 16) * Stride + Step] = Color;
    }
    return;
  }
  if (Vertical) {
    for (; Step < End; ++Step, Minor += Increment)
      if (static_cast<std::uint32_t>(Minor >> 16) < Across) Bits[Step * Stride + (Minor >> 16)] = Color;
  } else {
    for (; Step < End; ++Step, Minor += Increment)
      if (static_cast<std::uint32_t>(Minor >> 16) < Across) Bits[(Minor >> 16) * Stride + Step] = Color;
  }
}

// One segment along its major axis: Major and Minor are 26.6 coordinates
// of its ends along and across it, Vertical when the major axis is y.
// Puts the steps it lights in Run; returns false when it lights nothing.
// With Draw false it only works out where the segment ends and which way
// it ran (the closing segment). Inlined into the stroke's loop, as are the
// steps below, so that the join and the run stay in registers: called, they
// went through memory on every segment.
template <bool Vertical>
[[gnu::always_inline]] inline bool WalkJoined(int Major1, int Minor1, int Major2, int Minor2, TJoin& Join, bool Draw,
                                              TRun& Run) {
  const int Forward = Vertical ? TopToBottom : LeftToRight;
  const int Backward = Vertical ? BottomToTop : RightToLeft;
  const bool Swapped = Major1 > Major2;
  if (Swapped) {
    std::swap(Major1, Major2);
    std::swap(Minor1, Minor2);
  }
  const int Direction = Swapped ? Backward : Forward;
  const int Increment = FixedDivide(Minor2 - Minor1, Major2 - Major1);
  int Minor = Minor1 * (1 << 10);  // 26.6 to 16.16
  const std::int32_t JoinMajor = Vertical ? Join.LastY : Join.LastX;
  // Running back the way the last segment came: a half-pixel cap.
  bool CapBegin = false;
  if (Draw && (Join.Direction ^ (Vertical ? VerticalMask : HorizontalMask)) == Direction) {
    if (Swapped) {
      Major2 += HalfFixed;
    } else {
      CapBegin = true;
      Major1 -= HalfFixed;
      Minor -= Increment >> 1;
    }
  }
  int Step = (Major1 + HalfFixed) >> FixedShift;
  int End = (Major2 + HalfFixed) >> FixedShift;
  if (CapBegin && JoinMajor == Step + 1) ++Step;
  if (Step == End) return false;
  Minor += ((Step * (1 << FixedShift)) + (Increment > 0 ? HalfFixed : 0) - Major1) * Increment >> FixedShift;
  // First and last pixel in the polyline's order, as (major, minor).
  int FirstMajor = Step, FirstMinor = Minor >> 16;
  int LastMajor = End - 1, LastMinor = (Minor + (End - Step - 1) * Increment) >> 16;
  if (Swapped) {
    std::swap(FirstMajor, LastMajor);
    std::swap(FirstMinor, LastMinor);
  }
  const bool AxisAligned = std::abs(Increment) < (1 << 14);
  if (Draw && Join.LastX != INT32_MIN) {
    const std::int32_t JoinMinor = Vertical ? Join.LastX : Join.LastY;
    const std::int64_t AlongGap = std::llabs(std::int64_t{JoinMajor} - FirstMajor);
    const std::int64_t AcrossGap = std::llabs(std::int64_t{JoinMinor} - FirstMinor);
    if (AlongGap == 0 && AcrossGap == 0) {  // the last pixel again: left out
      if (Swapped) {
        --End;
      } else {
        ++Step;
        Minor += Increment;
      }
    } else if (Join.Direction != Direction &&
               ((AxisAligned && Join.AxisAligned && AlongGap != 0 && AcrossGap != 0) || AlongGap > 1 ||
                AcrossGap > 1)) {  // a gap at the turn: one step more
      if (Swapped) {
        ++End;
      } else {
        --Step;
        Minor -= Increment;
      }
    } else if (Join.Direction == Direction && AcrossGap <= 1 && AlongGap > 1) {
      Minor += Increment >> 1;
      LastMinor = Swapped ? Minor >> 16 : (Minor + (End - Step - 1) * Increment) >> 16;
    }
  }
  Join.Direction = Direction;
  Join.AxisAligned = AxisAligned;
  Join.LastX = Vertical ? LastMinor : LastMajor;
  Join.LastY = Vertical ? LastMajor : LastMinor;
  Run = {Step, std::max(End, Step + 1), Minor, Increment, Vertical};
  return true;
}

// Flat segments and those at 45 degrees run along x, steeper ones along y.
[[gnu::always_inline]] inline bool WalkSegment(TPixel From, TPixel To, TJoin& Join, bool Draw, TRun& Run) {
  const int X1 = From.X * (1 << FixedShift), Y1 = From.Y * (1 << FixedShift);
  const int X2 = To.X * (1 << FixedShift), Y2 = To.Y * (1 << FixedShift);
  if (std::abs(X2 - X1) < std::abs(Y2 - Y1)) return WalkJoined<true>(Y1, X1, Y2, X2, Join, Draw, Run);
  if (X1 == X2) return false;
  return WalkJoined<false>(X1, Y1, X2, Y2, Join, Draw, Run);
}

// WalkJoined for a segment up or down one pixel column, which has no
// slope: the same steps and the same join, without its fixed-point
// arithmetic, for the runs of a dense curve that make most of its walk.
bool WalkColumn(std::int32_t Column, std::int32_t Y1, std::int32_t Y2, TJoin& Join, TRun& Run) {
  const bool Up = Y1 > Y2;
  const int Direction = Up ? BottomToTop : TopToBottom;
  int Step = std::min(Y1, Y2), End = std::max(Y1, Y2);
  if ((Join.Direction ^ VerticalMask) == Direction) {  // running back: the half-pixel cap
    if (Up) ++End;
    else if (Join.LastY == Step + 1) ++Step;
  }
  if (Step == End) return false;
  const int FirstRow = Up ? End - 1 : Step, LastRow = Up ? Step : End - 1;
  if (Join.LastX != INT32_MIN) {
    const std::int64_t AlongGap = std::llabs(std::int64_t{Join.LastY} - FirstRow);
    const std::int64_t AcrossGap = std::llabs(std::int64_t{Join.LastX} - Column);
    if (AlongGap == 0 && AcrossGap == 0) {
      if (Up) --End;
      else ++Step;
    } else if (Join.Direction != Direction &&
               ((Join.AxisAligned && AlongGap != 0 && AcrossGap != 0) || AlongGap > 1 || AcrossGap > 1)) {
      if (Up) ++End;
      else --Step;
    }  // going on the same way, the half step across moves no pixel of a column
  }
  Join.Direction = Direction;
  Join.AxisAligned = true;
  Join.LastX = Column;
  Join.LastY = LastRow;
  Run = {Step, std::max(End, Step + 1), Column * 65536, 0, true};
  return true;
}

// The rows one pixel column has lit of a dense curve's runs up and down
// it, not yet drawn: such runs cover much the same rows over and over, and
// as one polyline is one colour, lighting their union once gives the same
// pixels. Runs are joined while they overlap or touch.
struct TColumnRows {
  std::int32_t Column = 0;
  std::int32_t Top = 0;
  std::int32_t Bottom = 0;  // past the last row; Top == Bottom: none
  // Rows [RunTop, RunBottom) of column At, lighting what was held before
  // where they do not join it.
  void Add(const TPixelTarget& Target, std::int32_t At, std::int32_t RunTop, std::int32_t RunBottom) {
    if (Top < Bottom && At == Column && RunTop <= Bottom && RunBottom >= Top) {
      Top = std::min(Top, RunTop);
      Bottom = std::max(Bottom, RunBottom);
      return;
    }
    Light(Target);
    Column = At;
    Top = RunTop;
    Bottom = RunBottom;
  }
  // In place: a curve lights a column or two of them a segment. The rows
  // go four to a step, the last four (or the first three) overlapping as
  // needed: a row a step cost a taken branch a pixel, and the exit of a
  // loop whose length changes with every stretch is a mispredicted one.
  void Light(const TPixelTarget& Target) {
    const std::int32_t First = std::max(Top, 0), End = std::min(Bottom, Target.Height);
    if (static_cast<std::uint32_t>(Column) < static_cast<std::uint32_t>(Target.Width) && First < End) {
      const std::uint32_t Color = Target.Color;
      const std::int64_t Stride = Target.Stride;
      std::uint32_t* Pixel = Target.Bits + First * Stride + Column;
      const std::int64_t Rows = End - First;
      if (Rows < 4) {
        Pixel[0] = Color;
        Pixel[(Rows > 1) * Stride] = Color;
        Pixel[(Rows - 1) * Stride] = Color;
      } else {
        std::uint32_t* const LastFour = Pixel + (Rows - 4) * Stride;
        for (; Pixel < LastFour; Pixel += 4 * Stride) Pixel[0] = Pixel[Stride] = Pixel[2 * Stride] = Pixel[3 * Stride] = Color;
        LastFour[0] = LastFour[Stride] = LastFour[2 * Stride] = LastFour[3 * Stride] = Color;
      }
    }
    Top = Bottom = 0;
  }
};

// A run down the rows moves less than a pixel across a row, so the rows it
// lights in each column are one stretch: the steps until its 16.16 minor
// coordinate leaves the column, worked out at once.
void AddSteepRun(TColumnRows& Rows, const TPixelTarget& Target, const TRun& Run) {
  const int Increment = Run.Increment;
  int Minor = Run.Minor;
  for (int Step = Run.Step; Step < Run.End;) {
    const int Fraction = Minor & 0xffff;  // within the column, whatever the sign
    const int Stretch = Increment > 0 ? (65536 - Fraction + Increment - 1) / Increment : Fraction / -Increment + 1;
    const int Next = std::min(Run.End, Step + Stretch);
    Rows.Add(Target, Minor >> 16, Step, Next);
    Minor += Increment * (Next - Step);
    Step = Next;
  }
}

}  // namespace

void StrokeJoined(const TPixelTarget& Target, const TPixel* Points, std::int32_t Count) {
  TJoin Join;
  TRun Run;
  TColumnRows Rows;
  const TPixel First = Points[0], Last = Points[Count - 1];
  if (Count > 2 && First.X == Last.X && First.Y == Last.Y) WalkSegment(Points[Count - 2], First, Join, false, Run);
  for (std::int32_t I = 1; I < Count; ++I) {
    const TPixel From = Points[I - 1], To = Points[I];
    const bool Walked = From.X == To.X ? From.Y != To.Y && WalkColumn(From.X, From.Y, To.Y, Join, Run)
                                       : WalkSegment(From, To, Join, true, Run);
    if (!Walked) continue;
    if (!Run.Vertical) LightRun(Target, Run.Step, Run.End, Run.Minor, Run.Increment, false);
    else if (Run.Increment == 0) Rows.Add(Target, Run.Minor >> 16, Run.Step, Run.End);
    else AddSteepRun(Rows, Target, Run);
  }
  Rows.Light(Target);
}

bool JoinsLikeQt(const TPixel* Points, std::int32_t Count, std::int32_t Width, std::int32_t Height) {
  // The walk's 26.6 and 16.16 coordinates of the band stay within 32 bits.
  constexpr std::int32_t SideLimit = 32766;
  if (Width < 0 || Height < 0 || Width > SideLimit || Height > SideLimit) return false;
  // Unsigned, each side is one comparison, and no branch a point.
  const auto Across = static_cast<std::uint32_t>(Width) + 2, Down = static_cast<std::uint32_t>(Height) + 2;
  std::uint32_t Outside = 0;
  for (std::int32_t I = 0; I < Count; ++I)
    Outside |= static_cast<std::uint32_t>(static_cast<std::uint32_t>(Points[I].X) + 1 > Across) |
               static_cast<std::uint32_t>(static_cast<std::uint32_t>(Points[I].Y) + 1 > Down);
  return Outside == 0;
}

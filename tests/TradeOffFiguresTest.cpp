// The trade-off chart's quick figures against the full figures of the same
// taper: every window at its default, and every adjustable window across
// its range as its curve samples it, for a whole taper and for short ones
// (zero padding with and without the kept samples windowed).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TradeOffFigures.h"
#include "WindowFigures.h"
#include "WindowTable.h"

namespace {

constexpr int CurvePoints = 41;
constexpr double SideLobeTolerance = 0.001;  // dB

struct TTaperCase {
  int Kept;
  bool KeptOnly;
};

void ExpectSameFigures(const float Taper[]) {
  const TWindowFigures Full = TaperFigures(Taper);
  const TTradeOffFigures Quick = TradeOffFigures(Taper);
  ASSERT_EQ(Quick.Enbw.has_value(), Full.Enbw.has_value());
  if (Full.Enbw) {
    EXPECT_EQ(*Quick.Enbw, *Full.Enbw);
  }
  ASSERT_EQ(Quick.HighestSideLobe.has_value(), Full.HighestSideLobe.has_value());
  if (Full.HighestSideLobe) {
    EXPECT_NEAR(*Quick.HighestSideLobe, *Full.HighestSideLobe, SideLobeTolerance);
  }
}

void MakeTaper(int Window, const TTaperCase& Case, double Parameter, float Taper[]) {
  if (Case.KeptOnly) KeptSamplesTaper(Window, Case.Kept, Taper, Parameter);
  else WindowTaper(Window, Case.Kept, Taper, Parameter);
}

}  // namespace

TEST(TradeOffFigures, AgreeWithTheFullFiguresOfEveryWindowAndCurvePoint) {
  for (const TTaperCase& Case : {TTaperCase{TaperLength, false}, TTaperCase{100, false}, TTaperCase{100, true},
                                 TTaperCase{512, true}, TTaperCase{3, true}, TTaperCase{10, false},
                                 TTaperCase{37, true}}) {
    for (int Window = 0; Window < WindowTableSize(); ++Window) {
      const TWindowEntry& Entry = WindowEntry(Window);
      const int Points = Entry.Adjustable() ? CurvePoints : 1;
      for (int Point = 0; Point < Points; ++Point) {
        const double Parameter = Entry.Adjustable()
                                     ? Entry.Parameter.Min + (Entry.Parameter.Max - Entry.Parameter.Min) * Point / (Points - 1)
                                     : DefaultWindowParameter(Window);
        SCOPED_TRACE(std::string(Entry.Caption) + " " + std::to_string(Parameter) + ", kept " +
                     std::to_string(Case.Kept) + (Case.KeptOnly ? " windowed" : ""));
        float Taper[TaperLength];
        MakeTaper(Window, Case, Parameter, Taper);
        ExpectSameFigures(Taper);
      }
    }
  }
}

// No reference level, no levels: as the full figures have none.
TEST(TradeOffFigures, HaveNoneForATaperWithoutSum) {
  float Taper[TaperLength] = {};
  EXPECT_FALSE(TradeOffFigures(Taper).Enbw);
  EXPECT_FALSE(TradeOffFigures(Taper).HighestSideLobe);
  Taper[0] = 1;
  Taper[1] = -1;
  EXPECT_FALSE(TradeOffFigures(Taper).HighestSideLobe);
  Taper[2] = std::nanf("");
  EXPECT_FALSE(TradeOffFigures(Taper).Enbw);
}

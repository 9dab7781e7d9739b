// A chart that keeps its axes and grid between redraws with new data draws
// the very pixels of a chart drawn afresh: after every redraw, a second
// chart of the same look and values, painted once, shows the same screen
// image. Each look change (ranges, ticks, precision, scales, texts,
// colours, font, size, ratio, zoom) drops what was kept.

#include "ChartTestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {
// A series of the given look over the pane's X range; Phase moves the data.
struct TData {
  double Phase;
  TColor Color = clYellow;
  std::uint8_t Style = psSolid;
  int Width = 1;
  std::uint8_t Mode = pmCopy;
  std::uint8_t Fill = bsClear;
  const char* Name = "";
};

void SetData(TTechGraph& G, const TData& D) {
  G.ClearXY();
  G.ClearSeries();
  G.AddSeries(300, D.Color, D.Style, D.Width, D.Mode, clRed, D.Fill);
  if (*D.Name) G.SetSeriesName(0, D.Name);
  for (int K = 0; K < 300; ++K) {
    G.AddX(-10 + 5.0 * K / 299);
    G.AddY(9 * std::sin(2 * M_PI * K / 97 + D.Phase));
  }
}

using TLook = std::function<void(TTechGraph&)>;

// The picture of a new chart given Look and Data, painted once.
QImage Fresh(double Ratio, const TLook& Look, const TData& Data) {
  TPaneChart Pane;
  Pane.Graph->SetDeviceRatioOverride(Ratio);
  Pane.Graph->BeginUpdate();
  Look(*Pane.Graph);
  SetData(*Pane.Graph, Data);
  Pane.Graph->EndUpdate();
  return Pane.Graph->ScreenImage().copy();
}

// New data in one bracket, which paints.
void Redraw(TTechGraph& G, const TLook& Look, const TData& Data) {
  G.BeginUpdate();
  Look(G);
  SetData(G, Data);
  G.EndUpdate();
}

const TLook Unchanged = [](TTechGraph&) {};

struct TLookCase {
  const char* Name;
  TLook Look;
};
const TLookCase LookChanges[] = {
    {"X minimum", [](TTechGraph& G) { G.SetXMin(-11); }},
    {"Y maximum", [](TTechGraph& G) { G.SetYMax(12); }},
    {"Y minimum -0", [](TTechGraph& G) { G.SetYMin(-0.0), G.SetYMax(10); }},
    {"X ticks", [](TTechGraph& G) { G.SetXTicks(7); }},
    {"Y precision", [](TTechGraph& G) { G.SetYPrecision(5); }},
    {"Y log", [](TTechGraph& G) { G.SetYLog(true), G.SetYMin(0.1), G.SetYMax(10); }},
    {"X dates", [](TTechGraph& G) { G.SetXDates(true); }},
    {"title", [](TTechGraph& G) { G.SetTitle(QStringLiteral("Another title")); }},
    {"X name", [](TTechGraph& G) { G.SetXName(QStringLiteral("Frequency")); }},
    {"background", [](TTechGraph& G) { G.SetColor(0x800000); }},
    {"axis colour", [](TTechGraph& G) { G.SetColorAxis(0xFFFFFF); }},
    {"tick colour", [](TTechGraph& G) { G.SetColorTicks(clRed); }},
    {"font", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), -17); }},
    {"size", [](TTechGraph& G) { G.resize(500, 300); }},
    {"zoom", [](TTechGraph& G) { G.SetViewport(TValueRange{-9, -7}, std::nullopt); }},
};
}  // namespace

TEST(KeptBackdrop, PaintsWithNewDataGiveTheFreshPicture) {
  const TData Frames[] = {{0.0}, {0.4}, {0.9}, {1.3}};
  for (const double Ratio : {1.0, 1.5, 2.0}) {
    TPaneChart Pane;
    TTechGraph& G = *Pane.Graph;
    G.SetDeviceRatioOverride(Ratio);
    for (const TData& Data : Frames) {
      Redraw(G, Unchanged, Data);
      ASSERT_EQ(G.ScreenImage(), Fresh(Ratio, Unchanged, Data)) << "ratio " << Ratio << " phase " << Data.Phase;
    }
  }
}

// Mix modes read what lies under them, fills and wide lines reach the axes,
// a legend covers the grid: all of them over the kept pixels.
TEST(KeptBackdrop, SeriesOfEveryKindOverTheKeptPixels) {
  const TData Kinds[] = {
      {0.2, clLime, psDash, 3, pmXor, bsDiagCross},
      {0.5, clRed, psSolid, 1, pmNot, bsClear},
      {0.7, clYellow, psSolid, 9, pmCopy, bsSolid},
      {1.1, clYellow, psDot, 1, pmCopy, bsClear, "Trace"},
  };
  for (const double Ratio : {1.0, 2.0})
    for (const TData& Kind : Kinds) {
      TPaneChart Pane;
      TTechGraph& G = *Pane.Graph;
      G.SetDeviceRatioOverride(Ratio);
      for (const double Phase : {0.0, 0.3, 0.6, 0.9}) {
        TData Data = Kind;
        Data.Phase = Phase;
        Redraw(G, Unchanged, Data);
        ASSERT_EQ(G.ScreenImage(), Fresh(Ratio, Unchanged, Data))
            << "ratio " << Ratio << " width " << Kind.Width << " phase " << Phase;
      }
    }
}

TEST(KeptBackdrop, EveryLookChangeDropsWhatWasKept) {
  for (const double Ratio : {1.0, 2.0})
    for (const TLookCase& Case : LookChanges) {
      TPaneChart Pane;
      TTechGraph& G = *Pane.Graph;
      G.SetDeviceRatioOverride(Ratio);
      for (const double Phase : {0.0, 0.5, 1.0}) Redraw(G, Unchanged, {Phase});
      for (const double Phase : {1.5, 2.0, 2.5}) {
        Redraw(G, Case.Look, {Phase});
        ASSERT_EQ(G.ScreenImage(), Fresh(Ratio, Case.Look, {Phase})) << Case.Name << " ratio " << Ratio;
      }
    }
}

TEST(KeptBackdrop, AnotherRatioDropsWhatWasKept) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  G.SetDeviceRatioOverride(2);
  for (const double Phase : {0.0, 0.5, 1.0}) Redraw(G, Unchanged, {Phase});
  G.SetDeviceRatioOverride(1.5);
  for (const double Phase : {1.5, 2.0}) {
    Redraw(G, Unchanged, {Phase});
    ASSERT_EQ(G.ScreenImage(), Fresh(1.5, Unchanged, {Phase}));
  }
}

// The replot keeps its own: its part of the screen image is the one a
// fresh chart's replot gives, also while paints come between.
TEST(KeptBackdrop, ReplotsWithNewDataGiveTheFreshPlotArea) {
  for (const double Ratio : {1.0, 1.5, 2.0}) {
    TPaneChart Pane;
    TTechGraph& G = *Pane.Graph;
    G.SetDeviceRatioOverride(Ratio);
    G.Paint();
    for (const double Phase : {0.0, 0.4, 0.8, 1.2, 1.6}) {
      if (Phase == 0.8) Redraw(G, Unchanged, {0.1});  // a paint between two replots
      SetData(G, {Phase});
      G.Replot();
      TPaneChart Other;
      Other.Graph->SetDeviceRatioOverride(Ratio);
      Other.Graph->Paint();
      SetData(*Other.Graph, {Phase});
      Other.Graph->Replot();
      const QRect Part = G.ReplotDeviceDestination();
      ASSERT_EQ(Part, Other.Graph->ReplotDeviceDestination());
      ASSERT_EQ(G.ScreenImage().copy(Part), Other.Graph->ScreenImage().copy(Part)) << "ratio " << Ratio << " phase " << Phase;
    }
  }
}

// Axes that fault are never kept: every paint draws them again, as far as
// they go, and once they draw without a fault they are kept again.
TEST(KeptBackdrop, FaultingAxesAreDrawnOnEveryPaint) {
  const TLook NaNRange = [](TTechGraph& G) { G.SetXMin(std::nan("")); };
  const TLook Sound = [](TTechGraph& G) { G.SetXMin(-10); };
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  for (const double Phase : {0.0, 0.5, 1.0, 1.5}) {
    Redraw(G, NaNRange, {Phase});
    ASSERT_EQ(G.ScreenImage(), Fresh(1, NaNRange, {Phase})) << Phase;
  }
  EXPECT_FALSE(Pane.Warnings.isEmpty());
  for (const double Phase : {2.0, 2.5, 3.0}) {
    Redraw(G, Sound, {Phase});
    ASSERT_EQ(G.ScreenImage(), Fresh(1, Sound, {Phase})) << Phase;
  }
}

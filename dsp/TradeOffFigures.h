#pragma once
// The two figures of a taper that the trade-off chart plots, found in a
// tenth of TaperFigures' time, as a curve needs them for forty tapers at
// once: the ENBW, the same sum as TaperFigures', and the highest side lobe,
// from a coarser grid whose highest lobes are refined by Brent's search.
// Plain C++, no state.

#include "WindowFigures.h"

struct TTradeOffFigures {
  TFigure Enbw;             // in bins, as TWindowFigures::Enbw
  TFigure HighestSideLobe;  // in dB, as TWindowFigures::HighestSideLobe, to about 0.001 dB
};

TTradeOffFigures TradeOffFigures(const float Taper[]);

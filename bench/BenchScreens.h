#pragma once
// The widget benchmarks run offscreen on two screens side by side, of
// device pixel ratio 1 (the primary) and 2, so that one run measures both.

class QScreen;
class QWidget;

// Declares the two screens to the offscreen platform unless the run asks
// for a platform of its own; call before the application starts.
void DeclareBenchScreens();
// The screen of that ratio, or none when the platform has no such screen.
QScreen* BenchScreen(double Ratio);
// Puts a top-level widget on the screen of that ratio; false when there is none.
bool PlaceOnScreen(QWidget& Widget, double Ratio);

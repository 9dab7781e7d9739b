#pragma once
// TFormHooks: what tests and benchmarks may replace in the main window,
// reached through its Hooks().

#include <QAccessible>
#include <QString>
#include <cstdint>
#include <functional>

class TTechGraph;

struct TFormHooks {
  // Shows a one-line warning; the default is the modal box.
  std::function<void(const QString& Text)> ShowWarning;
  // Told of every change a screen reader hears about a chart: its name
  // (the title) or its description. None by default.
  std::function<void(TTechGraph* Chart, QAccessible::Event Change)> ChartAnnounced;
  // The steady milliseconds that pace the charts' descriptions during Run.
  std::function<std::int64_t()> Clock;
};

/*
 * Builds a chart in a fixed state, sized like a window pane and with every range, tick count and
 * precision set explicitly, so tests need not rely on the chart's defaults.
 */
#include "ChartTestApp.h"

TPaneChart::TPaneChart() {
  Graph = std::make_unique<TTechGraph>();
  // The handler captures this, so the object must stay where it was constructed while Graph can
  // still warn.
  Graph->SetWarningHandler([this](const QString& Text) { Warnings << Text; });
  Graph->resize(TPaneSize::Width, TPaneSize::Height);
  Graph->BeginUpdate();
  Graph->SetColor(clBlack);
  Graph->SetChartFont(QStringLiteral("Arial"), -13);
  Graph->SetColorAxis(clLime);
  Graph->SetColorTicks(clGray);
  Graph->SetTitle(QStringLiteral("Title"));
  Graph->SetXMin(-10);
  Graph->SetXMax(-5);
  Graph->SetXTicks(4);
  Graph->SetXName(QStringLiteral("X-axis name"));
  Graph->SetXLog(false);
  Graph->SetXDates(false);
  Graph->SetXPrecision(3);
  Graph->SetYMin(-10);
  Graph->SetYMax(10);
  Graph->SetYTicks(4);
  Graph->SetYName(QStringLiteral("Y-axis name"));
  Graph->SetYLog(false);
  Graph->SetYPrecision(3);
  Graph->EndUpdate();
}

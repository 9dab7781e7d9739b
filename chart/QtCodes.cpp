#include "QtCodes.h"

#include "ChartLimits.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

Qt::PenStyle QtPenStyle(std::uint8_t Style) {
  switch (Style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle QtBrushStyle(std::uint8_t Style) {
  switch (Style) {
    case 1: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

// S is the pen (source), D the destination pixel.
QPainter::CompositionMode QtCompositionMode(std::uint8_t Mode) {
  switch (Mode) {
    case 0: return QPainter::RasterOp_ClearDestination;          // black
    case 1: return QPainter::RasterOp_SetDestination;            // white
    case 3: return QPainter::RasterOp_NotDestination;            // NOT D
    case 5: return QPainter::RasterOp_NotSource;                 // NOT S
    case 6: return QPainter::RasterOp_SourceOrNotDestination;    // S OR NOT D
    case 7: return QPainter::RasterOp_SourceAndNotDestination;   // S AND NOT D
    case 8: return QPainter::RasterOp_NotSourceOrDestination;    // NOT S OR D
    case 9: return QPainter::RasterOp_NotSourceAndDestination;   // NOT S AND D
    case 10: return QPainter::RasterOp_SourceOrDestination;      // S OR D
    case 11: return QPainter::RasterOp_NotSourceAndNotDestination;  // NOT (S OR D)
    case 12: return QPainter::RasterOp_SourceAndDestination;     // S AND D
    case 13: return QPainter::RasterOp_NotSourceOrNotDestination;   // NOT (S AND D)
    case 14: return QPainter::RasterOp_SourceXorDestination;     // S XOR D
    case 15: return QPainter::RasterOp_NotSourceXorDestination;  // NOT (S XOR D)
    default: return QPainter::CompositionMode_SourceOver;        // copy (and nop)
  }
}

bool IsNopMode(std::uint8_t Mode) { return Mode == 2; }

QColor QtColor(TColor Color) {
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

// A negative height is the em size in pixels; a positive one the whole cell,
// which we scale to the em size the face needs for it.
QFont QtFont(const QString& Face, std::int32_t Height, bool Bold, bool Italic) {
  QFont Font(Face);
  Font.setBold(Bold);
  Font.setItalic(Italic);
  Font.setStyleStrategy(QFont::NoAntialias);
  if (Height < 0) {
    Font.setPixelSize(-Height);
  } else if (Height > 0) {
    Font.setPixelSize(Height);
    const int Cell = QFontMetrics(Font).height();
    if (Cell > 0) Font.setPixelSize(std::max(1, Height * Height / Cell));
  }
  return Font;
}

QFont QtRenderFont(const QFont& Measured, double Ratio) {
  QFont Font(Measured);
  Font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  Font.setHintingPreference(QFont::PreferNoHinting);
  const int Pixels = Measured.pixelSize();
  if (Pixels > 0) Font.setPixelSize(static_cast<int>(std::clamp<long>(std::lround(Pixels * Ratio), 1, MaxDeviceFontPixels)));
  return Font;
}

TChartFont ChartFontOf(const QFont& Font) {
  constexpr double PointsPerInch = 72;
  constexpr double ScreenDpi = 96;
  const int Height = Font.pixelSize() > 0 ? -Font.pixelSize()
                                          : -static_cast<int>(Font.pointSizeF() * ScreenDpi / PointsPerInch + 0.5);
  return {Font.family().toStdString(), Height, false, false};
}

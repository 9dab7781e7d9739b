#include "FocusStyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {

// 3:1 is the least a mark may have; aiming higher keeps it over the base
// style's own shading of a frame too.
constexpr double AimedContrast = 4.5;

double RelativeLuminance(const QColor& Color) {
  auto Linear = [](double Channel) {
    return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * Linear(Color.redF()) + 0.7152 * Linear(Color.greenF()) + 0.0722 * Linear(Color.blueF());
}

// The contrast ratio (1 to 21) of the accessibility guidelines.
double ContrastRatio(const QColor& First, const QColor& Second) {
  const double A = RelativeLuminance(First);
  const double B = RelativeLuminance(Second);
  return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

// The palette's colour for Role, darkened or lightened until it stands out
// from both backgrounds.
QColor MarkColour(const QPalette& Palette, QPalette::ColorRole Role, const QColor& Back, const QColor& Around) {
  QColor Mark = Palette.color(Role);
  const bool Darken = RelativeLuminance(Back) > 0.18;
  for (int Step = 0; Step < 12; ++Step) {
    if (ContrastRatio(Mark, Back) >= AimedContrast && ContrastRatio(Mark, Around) >= AimedContrast) break;
    Mark = Darken ? Mark.darker(125) : Mark.lighter(125);
  }
  return Mark;
}

void DrawDottedRect(QPainter* Painter, const QRect& Rect, const QColor& Colour) {
  Painter->save();
  Painter->setRenderHint(QPainter::Antialiasing, false);
  QPen Pen(Colour, 0, Qt::CustomDashLine);  // one device pixel, every other one set
  Pen.setDashPattern({1, 1});
  Painter->setPen(Pen);
  Painter->setBrush(Qt::NoBrush);
  Painter->drawRect(Rect.adjusted(0, 0, -1, -1));
  Painter->restore();
}

}  // namespace

TFocusStyle::TFocusStyle(QStyle* Base) : QProxyStyle(Base) {}

void TFocusStyle::DrawFocusFrame(const QStyleOption* Option, const QRect& Rect, QPainter* Painter) const {
  FFrameDrawn = true;
  const QPalette& Palette = Option->palette;
  const QColor Mark =
      MarkColour(Palette, QPalette::WindowText, Palette.color(QPalette::Window), Palette.color(QPalette::Button));
  DrawDottedRect(Painter, Rect, Mark);
}

void TFocusStyle::drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                                const QWidget* Widget) const {
  // The text colour on the window: the frame of a check box, radio
  // button, push button or list, shown once the keyboard moved the focus,
  // as the base styles show theirs.
  if (Element == PE_FrameFocusRect) {
    if (Option->state & State_KeyboardFocusChange) DrawFocusFrame(Option, Option->rect, Painter);
    return;
  }
  QProxyStyle::drawPrimitive(Element, Option, Painter, Widget);
  // A focused edit: a solid ring just inside its frame, in the highlight
  // colour made dark enough for its base and for the window around it.
  if (Element == PE_PanelLineEdit && (Option->state & State_HasFocus) && qobject_cast<const QLineEdit*>(Widget)) {
    const QPalette& Palette = Option->palette;
    const int Frame = pixelMetric(PM_DefaultFrameWidth, Option, Widget);
    const QColor Ring =
        MarkColour(Palette, QPalette::Highlight, Palette.color(QPalette::Base), Palette.color(QPalette::Window));
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing, false);
    Painter->setPen(QPen(Ring, 0));
    Painter->setBrush(Qt::NoBrush);
    Painter->drawRect(Option->rect.adjusted(Frame, Frame, -Frame - 1, -Frame - 1));
    Painter->restore();
  }
}

namespace {
bool KeyboardFocused(const QStyleOption* Option) {
  return (Option->state & QStyle::State_HasFocus) && (Option->state & QStyle::State_KeyboardFocusChange);
}
}  // namespace

// Drawings nest (a button's bevel and label are controls of their own), so
// each keeps the flag of the one around it.
void TFocusStyle::drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                              const QWidget* Widget) const {
  const bool Outer = FFrameDrawn;
  FFrameDrawn = false;
  QProxyStyle::drawControl(Element, Option, Painter, Widget);
  if (Element == CE_PushButton && KeyboardFocused(Option) && !FFrameDrawn)
    DrawFocusFrame(Option, subElementRect(SE_PushButtonFocusRect, Option, Widget), Painter);
  FFrameDrawn = FFrameDrawn || Outer;
}

void TFocusStyle::drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                                     const QWidget* Widget) const {
  const bool Outer = FFrameDrawn;
  FFrameDrawn = false;
  QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
  if (Control == CC_ComboBox && KeyboardFocused(Option) && !FFrameDrawn)
    DrawFocusFrame(Option, subControlRect(CC_ComboBox, Option, SC_ComboBoxEditField, Widget).adjusted(-1, -1, 1, 1),
                   Painter);
  FFrameDrawn = FFrameDrawn || Outer;
}

void UseFocusStyle() {
  if (qobject_cast<TFocusStyle*>(QApplication::style())) return;
  QApplication::setStyle(new TFocusStyle(QStyleFactory::create(QApplication::style()->name())));
}

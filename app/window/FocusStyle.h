#pragma once
// TFocusStyle: the program's style over Fusion, Windows or any other, with
// focus marks a user can see: the focus frame of check boxes, radio
// buttons, push buttons and drop-down lists is a dotted rectangle in the
// text colour, and a focused edit gets a one-pixel ring inside its frame,
// each at least 3:1 against what it is drawn on. Everything else is the
// base style's.

#include <QProxyStyle>

class TFocusStyle : public QProxyStyle {
  Q_OBJECT

public:
  // Takes Base (or the application's style's kind, if none) as its own.
  explicit TFocusStyle(QStyle* Base = nullptr);

  void drawPrimitive(PrimitiveElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget = nullptr) const override;
  // Push buttons and drop-down lists get the frame where the base style
  // marks their focus otherwise (Fusion: a faint outline).
  void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                   const QWidget* Widget = nullptr) const override;
  void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                          const QWidget* Widget = nullptr) const override;

private:
  void DrawFocusFrame(const QStyleOption* Option, const QRect& Rect, QPainter* Painter) const;

  mutable bool FFrameDrawn = false;  // a focus frame went out during the drawing in hand
};

// Puts the focus style over the application's style, once.
void UseFocusStyle();

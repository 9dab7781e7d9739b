// The main window's limits and its place on its screen: the frame stays
// inside the screen's available area as far as the minimum size allows, when
// the window opens, once the window manager has framed it, and when it moves
// to another screen.

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "Test.h"
#include "WindowPlacement.h"

namespace {

constexpr int ClientWidth = 801;
// The design's client area: the central widget and the status bar.
constexpr int ClientHeight = 629;

TPlaceRect ToPlace(const QRect& Rect) { return {Rect.x(), Rect.y(), Rect.width(), Rect.height()}; }
QRect ToRect(const TPlaceRect& Place) { return {Place.Left, Place.Top, Place.Width, Place.Height}; }

// Tells when the window manager may have framed or moved a window: it does
// so after the window is shown, and says nothing to the widget.
class TFrameWatch : public QObject {
public:
  TFrameWatch(QWindow* Window, std::function<void()> Changed) : QObject(Window), FChanged(std::move(Changed)) {
    Window->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Expose || Event->type() == QEvent::Move) FChanged();
    return QObject::eventFilter(Watched, Event);
  }

private:
  std::function<void()> FChanged;
};

// Window's minimum: Whole, or less where the room for its client area on
// Available, with the frame around, is smaller; returned for the fit.
TPlaceSize LimitMinimumTo(QWidget& Window, QSize Whole, const TPlaceRect& Available, const TFrameMargins& Frame) {
  const TPlaceSize Room = ClientRoom(Available, Frame);
  const QSize Minimum = Whole.boundedTo(QSize(Room.Width, Room.Height));
  Window.setMinimumSize(Minimum);
  return {Minimum.width(), Minimum.height()};
}

}  // namespace

// The frame around the client area as far as the window manager has told
// it: none before the window is framed.
TFrameMargins TTestForm::FrameMargins() const {
  const QRect Frame = frameGeometry();
  const QRect Client = geometry();
  return {Client.left() - Frame.left(), Client.top() - Frame.top(), Frame.right() - Client.right(),
          Frame.bottom() - Client.bottom()};
}

// The window may not get smaller than its whole minimum, unless the screen
// is smaller still: then it fits the screen and the settings column scrolls.
// A shown window comes inside its screen, frame and all.
void TTestForm::ApplyWindowLimits() {
  const QScreen* Shown = screen();
  if (!Shown) {
    setMinimumSize(WholeMinimumSize());
    return;
  }
  const TPlaceRect Available = ToPlace(Shown->availableGeometry());
  FPlacedMargins = FrameMargins();
  const TPlaceSize Least = LimitMinimumTo(*this, WholeMinimumSize(), Available, FPlacedMargins);
  if (!isVisible()) return;
  const QRect Fitted = ToRect(FittedClient(Available, FPlacedMargins, ToPlace(geometry()), Least));
  if (Fitted != geometry()) setGeometry(Fitted);
}

// The limits and the place follow the frame once it is known.
void TTestForm::WatchFrame() {
  new TFrameWatch(windowHandle(), [this] {
    if (isVisible() && FrameMargins() != FPlacedMargins) ApplyWindowLimits();
  });
}

// The client area at its design size, or as much of it as the screen
// offers with room for the frame, in the centre of the screen.
void TTestForm::PlaceWindow() { PlaceWindowOn(QGuiApplication::primaryScreen()); }

// The menu bar sits above the design's client area, which keeps its size.
int TTestForm::MenuBarHeight() const {
  const QWidget* Bar = menuWidget();
  return Bar && !Bar->isHidden() ? Bar->sizeHint().height() : 0;
}

void TTestForm::PlaceWindowOn(const QScreen* Screen) {
  if (!Screen) {
    resize(ClientWidth, ClientHeight + MenuBarHeight());
    return;
  }
  const TPlaceRect Available = ToPlace(Screen->availableGeometry());
  const TFrameMargins Frame = FrameMargins();
  const TPlaceSize Least = LimitMinimumTo(*this, WholeMinimumSize(), Available, Frame);
  setGeometry(ToRect(CentredClient(Available, Frame, {ClientWidth, ClientHeight + MenuBarHeight()}, Least)));
}

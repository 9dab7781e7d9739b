#pragma once
// TWarningGuard: one warning box at a time. A modal box runs its own event
// loop, and repaints in that loop raise warnings again; the guard never calls
// its handler while an earlier call is still running. Plain C++, no Qt.
//
// - Texts raised while a box is open are queued once each and shown, in the
//   order raised, after it returns. A text equal to the open one or to a
//   queued one is dropped.
// - A text from a check that runs on every redraw is raised as repeating:
//   once its box has been closed it stays quiet until a full redraw has run
//   without raising it, so a fault that persists opens one box, not one per
//   redraw (with Run on, one per tick).
//
// The chart keeps one guard for its own warnings; the main window keeps one
// more for all of its messages (both charts, the save errors), so a box from
// one source never opens over a box from another.

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TWarningGuard {
public:
  using THandler = std::function<void(const std::string& Text)>;

  explicit TWarningGuard(THandler Handler = {});

  // Where the texts go; a guard without a handler shows nothing.
  void SetHandler(THandler Handler);

  // Shows Text now, or queues it while a box is open. Returns when the text
  // and everything queued meanwhile has been shown, or at once when queued.
  void Show(const std::string& Text) { Raise(Text, false); }
  // The same for a redraw's check: after its box closed, quiet until a
  // Redrawn that does not list it.
  void ShowRepeating(const std::string& Text) { Raise(Text, true); }
  // A redraw that ran every check raised just these texts: the checks behind
  // all other closed texts held, and their next failure opens a box again.
  void Redrawn(const std::vector<std::string>& Raised);

  // A handler call is running.
  bool Open() const { return FOpen; }
  // Texts waiting for the open box to close, in the order they will show.
  std::vector<std::string> Queued() const;

private:
  struct TEntry {
    std::string Text;
    bool Repeating;
  };

  void Raise(const std::string& Text, bool Repeating);
  bool Waiting(const std::string& Text) const;
  bool Quiet(const std::string& Text) const;
  void ShowNow(const TEntry& Entry);

  THandler FHandler;
  bool FOpen = false;
  std::string FOpenText;
  std::deque<TEntry> FQueue;
  std::vector<std::string> FClosed;  // repeating texts whose box was closed
};

/*
 * Passes warning texts to a handler one at a time. Raise drops texts that are waiting or quiet,
 * queues the rest and, unless a handler call is running, drains the queue through ShowNow. Closed
 * repeating texts collect in FClosed until Redrawn releases them.
 */
#include "WarningGuard.h"

#include <algorithm>
#include <utility>

namespace {
// Marks the guard open for the length of one handler call, also when the
// handler throws.
class TOpenScope {
public:
  TOpenScope(bool& Open, std::string& OpenText, const std::string& Text) : FOpen(Open), FOpenText(OpenText) {
    FOpen = true;
    FOpenText = Text;
  }
  ~TOpenScope() {
    FOpen = false;
    FOpenText.clear();
  }
  TOpenScope(const TOpenScope&) = delete;
  TOpenScope& operator=(const TOpenScope&) = delete;

private:
  bool& FOpen;
  std::string& FOpenText;
};
}  // namespace

TWarningGuard::TWarningGuard(THandler Handler) : FHandler(std::move(Handler)) {}

void TWarningGuard::SetHandler(THandler Handler) { FHandler = std::move(Handler); }

void TWarningGuard::Redrawn(const std::vector<std::string>& Raised) {
  const auto Held = [&](const std::string& Text) {
    return std::find(Raised.begin(), Raised.end(), Text) == Raised.end();
  };
  // Forgets the closed texts missing from Raised; those still listed stay quiet.
  FClosed.erase(std::remove_if(FClosed.begin(), FClosed.end(), Held), FClosed.end());
}

std::vector<std::string> TWarningGuard::Queued() const {
  std::vector<std::string> Texts;
  for (const TEntry& Entry : FQueue) Texts.push_back(Entry.Text);
  return Texts;
}

bool TWarningGuard::Waiting(const std::string& Text) const {
  if (FOpen && FOpenText == Text) return true;
  return std::any_of(FQueue.begin(), FQueue.end(), [&](const TEntry& Entry) { return Entry.Text == Text; });
}

bool TWarningGuard::Quiet(const std::string& Text) const {
  return std::find(FClosed.begin(), FClosed.end(), Text) != FClosed.end();
}

// The outermost call shows its text and then drains the queue; calls made
// meanwhile (from inside the handler's event loop) only queue.
void TWarningGuard::Raise(const std::string& Text, bool Repeating) {
  if (Waiting(Text)) return;
  if (Repeating && Quiet(Text)) return;
  FQueue.push_back({Text, Repeating});
  if (FOpen) return;
  while (!FQueue.empty()) {
    // Taken off the queue before the handler runs, as nested calls append to that queue. If A's
    // handler raises B, A and B again, only one B is queued, and this loop shows it after A.
    const TEntry Entry = std::move(FQueue.front());
    FQueue.pop_front();
    ShowNow(Entry);
  }
}

void TWarningGuard::ShowNow(const TEntry& Entry) {
  {
    TOpenScope Scope(FOpen, FOpenText, Entry.Text);
    if (FHandler) FHandler(Entry.Text);
  }
  // Reached only when the handler returned normally; after a throw the text is not quiet and may
  // be raised again.
  if (Entry.Repeating) FClosed.push_back(Entry.Text);
}

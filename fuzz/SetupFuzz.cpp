// Fuzz target: the setup reader. Input: the bytes of a setup file. A file
// is either refused with a placed message or read whole into a setup that
// holds only what the window could hold; a setup read is written again and
// must read back equal.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "SetupReader.h"
#include "SetupValues.h"
#include "SetupWriter.h"
#include "WindowTable.h"

namespace {

// An edit's text passes when TryStrToInt converts it and the number lies within the range, both
// ends included. The order of the tests keeps Value from being judged after a failed conversion.
bool WholeIn(const std::string& Text, const TWholeRange& Range) {
  std::int32_t Value = 0;
  return TryStrToInt(Text, Value) && Value >= Range.Min && Value <= Range.Max;
}

// An unset zoom passes. Equal ends fail, as the reader refuses an empty range too.
bool Zoomed(const std::optional<TZoomRange>& Zoom) {
  return !Zoom || (std::isfinite(Zoom->Min) && std::isfinite(Zoom->Max) && Zoom->Min < Zoom->Max);
}

bool WindowKnown(int Index) { return Index >= 0 && Index < WindowTableSize(); }

// Runs for the setup's own signal and again, through CheckPane, for a reference that carries its
// own signal.
void CheckSignal(const TSignalSetup& Signal) {
  const TSignalSettings& S = Signal.Settings;
  FuzzCheck(S.SignalType >= 0 && S.SignalType < SignalTypeCount, "a signal type of the group");
  FuzzCheck(WholeIn(S.FreqDivide, DividerRange), "a divider its up-down can show");
  FuzzCheck(WholeIn(S.ZeroPadd, AnyWhole), "a zero padding the generator reads");
  for (int I = 0; I < ComponentCount; ++I) {
    const TConstComponentEdits E = ComponentEdits(S, I);
    FuzzCheck(WholeIn(*E.Frequency, AnyWhole) && WholeIn(*E.Amplitude, AnyWhole) &&
                  WholeIn(*E.PhaseShift, AnyWhole) && WholeIn(*E.DC, DCRange(I)),
              "component edits the generator reads, DC 1 within its up-down");
  }
  FuzzCheck(!S.TimerEnabled, "no timer in a setup");
}

void CheckPane(const TPaneSetup& Pane) {
  FuzzCheck(Zoomed(Pane.ZoomX) && Zoomed(Pane.ZoomY), "zooms of finite, rising ranges");
  FuzzCheck(Pane.References.size() <= static_cast<std::size_t>(MaxPaneReferences), "at most three references");
  for (const TReferenceSetup& R : Pane.References) {
    // The index is checked first because the next check hands it to WindowEntry.
    FuzzCheck(WindowKnown(R.Window), "a reference window of the table");
    FuzzCheck(!R.Parameter || WindowEntry(R.Window).Adjustable(), "a parameter only for an adjustable window");
    if (R.Signal) CheckSignal(*R.Signal);
  }
}

// Checks the ranges before the round trip, so that a value out of range is reported as such and
// not as a setup that failed to read back.
void CheckSetup(const TSetup& Setup) {
  CheckSignal(Setup.Signal);
  FuzzCheck(WindowKnown(Setup.Window.Index), "a window of the table");
  CheckPane(Setup.Upper);
  CheckPane(Setup.Lower);
  const TSetupReading Back = ReadSetup(WriteSetup(Setup, "fuzz"));
  FuzzCheck(Back.Setup.has_value(), "a setup read is written so that it reads again");
  // Testing Back.Setup again inside the expression keeps an empty optional from being
  // dereferenced.
  FuzzCheck(Back.Setup && *Back.Setup == Setup, "and reads back equal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // The view borrows the fuzzer's bytes with their given length, so a zero byte inside does not
  // end the text.
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const TSetupReading Reading = ReadSetup(Text);
  if (Reading.Setup) {
    CheckSetup(*Reading.Setup);
  } else {
    // Lines and columns count from 1; the reader raises a position of 0 to 1 before it hands the
    // error out.
    FuzzCheck(Reading.Error.Line >= 1 && Reading.Error.Column >= 1, "a refusal is placed");
    FuzzCheck(!Reading.Error.Message.empty(), "a refusal says why");
  }
  return 0;
}

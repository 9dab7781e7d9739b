/*
 * Keeps the lessons as setup-file texts compiled into the program and hands them out by index. The
 * Lessons table pairs a file name with a text, and the three public functions go through LessonAt,
 * which checks the index. LessonText and LessonFileName return views of literals that live as long
 * as the program, while LessonSetup runs the text through the same reader as a file from disk.
 */
#include "SetupLessons.h"

#include <array>
#include <stdexcept>
#include <string>

#include "SetupReader.h"

namespace {

// Both views point at string literals, so a lesson owns nothing and copying one is cheap.
struct TLesson {
  std::string_view FileName;
  std::string_view Text;
};

constexpr std::string_view Leakage = R"(format = 1
title = "Leakage: a line between two bins"
notes = """Signal 1 is 101 Hz divided by 2: the sine runs 50.5 cycles in the second and falls half-way \
between the lines at 50 and 51 Hz. No line can hold it, so its power leaks into every line of the spectrum. \
The Rectangular reference shows the skirt falling only about 6 dB per octave away from the peak, while the \
Hanning reference falls far faster. The continuous spectrum behind the lines shows the lobes that the lines \
sample. Pick other windows in the Window box and compare their skirts with the two references."""

[signal]
divider = 2
components = [ { frequency = 101, amplitude = 1 } ]

[window]
name = "Rectangular"

[panes.upper]
view = "amplitude"
scale = "decibel"
continuous_spectrum = true
references = [ { window = "Rectangular" }, { window = "Hanning" } ]
)";

// The amplitudes 999 and 1 give 20 log10(999), or about 60 dB, the figure in the notes. Changing
// either makes the notes wrong.
constexpr std::string_view CloseTones = R"(format = 1
title = "Resolving two close tones"
notes = """Two tones 6 Hz apart, divided by 2: 50.5 Hz at amplitude 999 and 56.5 Hz at amplitude 1, \
60 dB weaker. Under the Rectangular window, kept as the reference, the strong tone's side lobes stand only \
about 22 dB below it where the weak tone is, and bury it. The Blackmann window's side lobes are far lower, so the \
weak tone shows as a peak of its own near 56.5 Hz. Pick Rectangular in the Window box to see it vanish."""

[signal]
divider = 2
components = [ { frequency = 101, amplitude = 999 }, { frequency = 113, amplitude = 1 } ]

[window]
name = "Blackmann"

[panes.upper]
view = "amplitude"
scale = "decibel"
zoom_x = [30.0, 80.0]
references = [ { window = "Rectangular" } ]
)";

// Three references are as many as a pane keeps; a fourth would make the reader refuse the lesson.
// The signal repeats the one in CloseTones, which the notes rely on.
constexpr std::string_view DynamicRange = R"(format = 1
title = "Dynamic range and side lobes"
notes = """The same two tones as in the lesson before, with Rectangular, Hanning and Blackmann kept on a \
decibel scale. Near a strong tone a window's highest side lobe limits what else can be seen, and farther away \
how fast its side lobes fall. Rectangular's highest side lobe is 13 dB down, Hanning's 31 dB and Blackmann's \
58 dB, so only Blackmann shows the weak tone 60 dB down. The live trace uses Hamming, whose first side lobe is \
43 dB down but whose later ones fall slowly: compare it with the three references."""

[signal]
divider = 2
components = [ { frequency = 101, amplitude = 999 }, { frequency = 113, amplitude = 1 } ]

[window]
name = "Hamming"

[panes.upper]
view = "amplitude"
scale = "decibel"
zoom_x = [20.0, 90.0]
references = [ { window = "Rectangular" }, { window = "Hanning" }, { window = "Blackmann" } ]
)";

// A Hanning main lobe is four bins wide, and 128 of 1024 samples make a bin 8 Hz, hence the 32 Hz
// in the notes. The reference must set both zero_padding and window_kept_samples, or it would take
// 128 and true from the signal and look like the live trace. The zoom from 20 to 84 is centred on
// 52, midway between the tones.
constexpr std::string_view ZeroPadding = R"(format = 1
title = "Zero padding is not resolution"
notes = """Zero padding 128 keeps the first 128 samples, sets the other 896 to zero and lays the Hanning \
window over the kept samples alone. The spectrum still has lines 1 Hz apart, but they only interpolate the \
spectrum of 128 samples, whose main lobe is 32 Hz wide. The tones at 50 and 54 Hz merge into one smooth lobe, \
as the continuous spectrum shows. The reference, made from all 1024 samples, resolves them: only a longer \
signal resolves finer."""

[signal]
zero_padding = 128
window_kept_samples = true
components = [ { frequency = 50, amplitude = 1 }, { frequency = 54, amplitude = 1 } ]

[window]
name = "Hanning"

[panes.upper]
view = "amplitude"
scale = "linear"
continuous_spectrum = true
zoom_x = [20.0, 84.0]
references = [ { window = "Hanning", zero_padding = 1024, window_kept_samples = false } ]
)";

// 201 divided by 2 is 100.5 Hz, the middle of the zoom. A loss of 1.4 dB is a factor of about
// 0.85, as the notes say.
constexpr std::string_view FlatTop = R"(format = 1
title = "Flat top for amplitude"
notes = """A sine of amplitude 1 at 100.5 Hz lies half-way between two lines. With Hanning, kept as the \
reference, the highest line reads about 0.85: the window's scalloping loss of 1.4 dB. The Flat top window's \
main lobe is so flat that its highest line reads close to 1 wherever the sine falls. Its price is a wide main \
lobe: read amplitudes with Flat top, and separate close tones with a narrower window."""

[signal]
divider = 2
components = [ { frequency = 201, amplitude = 1 } ]

[window]
name = "Flat top"

[panes.upper]
view = "amplitude"
scale = "linear"
zoom_x = [90.0, 111.0]
references = [ { window = "Hanning" } ]
)";

// The position here is the lesson's index. The notes of DynamicRange speak of "the lesson before",
// so it has to follow CloseTones.
constexpr std::array<TLesson, LessonCount> Lessons = {{
    {"leakage.quenzel", Leakage},
    {"close-tones.quenzel", CloseTones},
    {"dynamic-range.quenzel", DynamicRange},
    {"zero-padding.quenzel", ZeroPadding},
    {"flat-top.quenzel", FlatTop},
}};

// The range is tested before the cast, which would turn -1 into a huge index.
const TLesson& LessonAt(int Index) {
  if (Index < 0 || Index >= LessonCount) throw std::out_of_range("no lesson " + std::to_string(Index));
  return Lessons[static_cast<std::size_t>(Index)];
}

}  // namespace

std::string_view LessonText(int Index) { return LessonAt(Index).Text; }

std::string_view LessonFileName(int Index) { return LessonAt(Index).FileName; }

// Parses the text anew on each call, so the caller gets a setup of its own to change.
TSetup LessonSetup(int Index) {
  const TSetupReading Reading = ReadSetup(LessonAt(Index).Text);
  // A refusal here means the built-in text itself is wrong, hence a logic_error; its message gives
  // the line and column within the lesson.
  if (!Reading.Setup) throw std::logic_error(SetupErrorText(LessonAt(Index).FileName, Reading.Error));
  return *Reading.Setup;
}

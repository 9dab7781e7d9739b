// Naming a window with its parameter, reading a typed parameter and
// stepping it on its grid.

#include <gtest/gtest.h>

#include <string>

#include "WindowLabels.h"
#include "WindowTable.h"

namespace {

// Checks the text and number handling around a window function's parameter: the title and label
// built from it, the reading of a typed value, and stepping up or down. The tests turn captions
// into table indices through Index and hand those to the functions under test, mostly from tables
// of cases. Index reports an unknown caption with a non-fatal check, so the negative result still
// goes back to the caller. The tests share no state and can run in any order.
int Index(const char* Caption) {
  const int Found = FindWindow(Caption);
  EXPECT_GE(Found, 0) << Caption;
  return Found;
}

TEST(WindowLabels, TitlesNameTheParameter) {
  // The separator replaces only the decimal point, and a whole value has none: 14.0 gives "14". A
  // window without a parameter ignores the number passed, so Hanning with 3 keeps its bare name
  // and an empty label.
  const struct {
    const char* Caption;
    double Parameter;
    const char* Separator;
    std::string Title;
    std::string Label;
  } Cases[] = {
      {"Kaiser", 8.6, ".", "Kaiser (\u03b2 8.6)", "\u03b2:"},
      {"Kaiser", 8.6, ",", "Kaiser (\u03b2 8,6)", "\u03b2:"},
      {"Kaiser", 14.0, ".", "Kaiser (\u03b2 14)", "\u03b2:"},
      {"Tukey", 0.5, ".", "Tukey (\u03b1 0.5)", "\u03b1:"},
      {"Tukey", 0.55, ".", "Tukey (\u03b1 0.55)", "\u03b1:"},
      {"Gaussian", 2.5, ".", "Gaussian (\u03b1 2.5)", "\u03b1:"},
      {"Dolph-Chebyshev", 100, ".", "Dolph-Chebyshev (100 dB)", "dB:"},
      {"DPSS", 3, ".", "DPSS (NW 3)", "NW:"},
      {"DPSS", 99, ".", "DPSS (NW 16)", "NW:"},  // as the analysis limits it
      {"Hanning", 3, ".", "Hanning", ""},
      {"HFT90D", 0, ".", "HFT90D", ""},
  };
  for (const auto& Case : Cases) {
    const int Window = Index(Case.Caption);
    EXPECT_EQ(WindowTitle(Window, Case.Parameter, Case.Separator), Case.Title);
    EXPECT_EQ(WindowParameterLabel(Window), Case.Label);
  }
  // The table size is one past the last index and must give an empty title.
  EXPECT_EQ(WindowTitle(WindowTableSize(), 1, "."), "");
  // Any finite number is written whole, however far out of range.
  const std::string Huge = WindowParameterText(Index("Kaiser"), 1e300, ".");
  // 1e300 has 301 digits before the decimal point. Its nearest double is not exactly a one
  // followed by zeros, so only the leading digits are compared.
  EXPECT_EQ(Huge.size(), 301u);
  EXPECT_EQ(Huge.substr(0, 3), "100");
  EXPECT_EQ(Huge.find_first_not_of("0123456789"), std::string::npos);
}

TEST(WindowLabels, ReadsOnlyANumberWithinTheRange) {
  const int Kaiser = Index("Kaiser");
  const struct {
    const char* Text;
    const char* Separator;
    bool Ok;
    double Value;
  } Cases[] = {
      {"8.6", ".", true, 8.6},    {" 12 ", ".", true, 12},   {"0", ".", true, 0},      {"40", ".", true, 40},
      {".5", ".", true, 0.5},     {"3.", ".", true, 3},      {"+2", ".", true, 2},     {"8,6", ",", true, 8.6},
      {"8.6", ",", false, 0},     {"8,6", ".", false, 0},    {"40.1", ".", false, 0},  {"-0.1", ".", false, 0},
      {"", ".", false, 0},        {".", ".", false, 0},      {"1e1", ".", false, 0},   {"nan", ".", false, 0},
      {"inf", ".", false, 0},     {"8.6.1", ".", false, 0},  {"8 6", ".", false, 0},   {"0x10", ".", false, 0},
  };
  for (const auto& Case : Cases) {
    // Kaiser refuses negative numbers, so -1 cannot come from an accepted text and any write by a
    // refused read shows.
    double Value = -1;
    EXPECT_EQ(ReadWindowParameter(Kaiser, Case.Text, Case.Separator, Value), Case.Ok) << Case.Text;
    if (Case.Ok) EXPECT_DOUBLE_EQ(Value, Case.Value) << Case.Text;
    else EXPECT_EQ(Value, -1) << "a refused text leaves the value alone";
  }
  double Value = 0;
  // Hanning takes no parameter, so even a plain number is refused.
  EXPECT_FALSE(ReadWindowParameter(Index("Hanning"), "1", ".", Value));
  EXPECT_TRUE(ReadWindowParameter(Index("Dolph-Chebyshev"), "20", ".", Value));
  EXPECT_FALSE(ReadWindowParameter(Index("Dolph-Chebyshev"), "19", ".", Value));
}

TEST(WindowLabels, StepsStayOnTheGridAndInTheRange) {
  const int Kaiser = Index("Kaiser"), Tukey = Index("Tukey"), Gaussian = Index("Gaussian");
  // From between two grid points a step goes to the neighbouring one: 8.63 goes up to 8.7, not
  // 8.73, and down to 8.6.
  const struct {
    int Window;
    double From;
    int Steps;
    double To;
  } Cases[] = {
      {Kaiser, 8.6, 1, 8.7},    {Kaiser, 8.6, -1, 8.5}, {Kaiser, 0, -1, 0},       {Kaiser, 40, 1, 40},
      {Kaiser, 8.63, 1, 8.7},   {Kaiser, 8.63, -1, 8.6}, {Tukey, 0.5, 1, 0.55},   {Tukey, 0.95, 1, 1},
      {Gaussian, 0.5, 1, 0.6},  {Gaussian, 7.95, 1, 8}, {Kaiser, 2, 120, 14},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(SteppedWindowParameter(Case.Window, Case.From, Case.Steps), Case.To)
        << WindowCaption(Case.Window) << " " << Case.From << " by " << Case.Steps;
  // A hundred steps of 0.1 from 2 land on 12 exactly, as typed.
  double Beta = 2;
  // Each result feeds the next step, so rounding errors left in by a step would add up and fail
  // the exact comparison.
  for (int Step = 0; Step < 100; ++Step) Beta = SteppedWindowParameter(Kaiser, Beta, 1);
  EXPECT_EQ(Beta, 12.0);
}

}  // namespace

/*
 * Keeps the windows' captions, groups, parameter ranges, taper functions and correction kinds in
 * one compile-time table, and answers lookups by index or by caption. A caption search gives an
 * index, or -1, and the index then leads to the entry, its caption or a parameter brought into
 * range. Coefficient arrays and closed forms are bound to plain function pointers by templates, so
 * a caller runs a non-classic window through its entry's Form without knowing its kind. Nothing
 * here changes at run time, so the lookups need no set-up and no order of calls.
 */
#include "WindowTable.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "ChebyshevWindow.h"
#include "SlepianWindow.h"
#include "WindowForms.h"

namespace {

// The cosine sums' coefficients c0, c1, ... (signs alternate in the sum),
// as Nuttall, Harris and Heinzel et al. give them.
constexpr std::array<double, 3> Nuttall3 = {0.375, 0.5, 0.125};
constexpr std::array<double, 3> Nuttall3a = {0.40897, 0.5, 0.09103};
// At j = N/2 every term adds, and at j = 0 the signs alternate. Here the peak is 0.4243801 +
// 0.4973406 + 0.0782793 = 1 and the edge is 0.4243801 - 0.4973406 + 0.0782793 = 0.0053188, so this
// taper does not start from zero as Nuttall3a does.
constexpr std::array<double, 3> Nuttall3b = {0.4243801, 0.4973406, 0.0782793};
constexpr std::array<double, 4> Nuttall4 = {0.3125, 0.46875, 0.1875, 0.03125};
constexpr std::array<double, 4> Nuttall4a = {0.338946, 0.481973, 0.161054, 0.018027};
constexpr std::array<double, 4> Nuttall4b = {0.355768, 0.487396, 0.144232, 0.012604};
constexpr std::array<double, 4> Nuttall4c = {0.3635819, 0.4891775, 0.1365995, 0.0106411};
constexpr std::array<double, 4> BlackmanHarris92 = {0.35875, 0.48829, 0.14128, 0.01168};
// The numerators are doubles on purpose: 7938 / 18608 in whole numbers would be 0. They add up to
// 18608, so the peak is 1.
constexpr std::array<double, 3> ExactBlackman = {7938.0 / 18608, 9240.0 / 18608, 1430.0 / 18608};
constexpr std::array<double, 3> Sft3f = {0.26526, 0.5, 0.23474};
constexpr std::array<double, 4> Sft4f = {0.21706, 0.42103, 0.28294, 0.07897};
constexpr std::array<double, 5> Sft5f = {0.1881, 0.36923, 0.28702, 0.13077, 0.02488};
constexpr std::array<double, 3> Sft3m = {0.28235, 0.52105, 0.19659};
constexpr std::array<double, 4> Sft4m = {0.241906, 0.460841, 0.255381, 0.041872};
constexpr std::array<double, 5> Sft5m = {0.209671, 0.407331, 0.281225, 0.092669, 0.0091036};
// From here on the sums are written with c0 = 1, so their peak is well above 1: here 1 +
// 1.912510941 + 1.079173272 + 0.1832630879, about 4.175. They depend on the later scaling to a
// largest sample of 1.
constexpr std::array<double, 4> Fthp = {1, 1.912510941, 1.079173272, 0.1832630879};
constexpr std::array<double, 5> Ftsrs = {1, 1.93, 1.29, 0.388, 0.028};
constexpr std::array<double, 4> Hft70 = {1, 1.90796, 1.07349, 0.18199};
constexpr std::array<double, 5> Hft90d = {1, 1.942604, 1.340318, 0.440811, 0.043097};
constexpr std::array<double, 5> Hft95 = {1, 1.9383379, 1.3045202, 0.4028270, 0.0350665};
constexpr std::array<double, 6> Hft116d = {1, 1.9575375, 1.4780705, 0.6367431, 0.1228389, 0.0066288};
constexpr std::array<double, 7> Hft144d = {1,          1.96760033, 1.57983607, 0.81123644,
                                           0.22583558, 0.02773848, 0.00090360};
constexpr std::array<double, 8> Hft169d = {1,          1.97441842, 1.65409888, 0.95788186,
                                           0.33673420, 0.06364621, 0.00521942, 0.00010599};
constexpr std::array<double, 9> Hft196d = {1,           1.979280420, 1.710288951, 1.081629853, 0.448734314,
                                           0.112376628, 0.015122992, 0.000871252, 0.000011896};
constexpr std::array<double, 10> Hft223d = {1,
                                            1.98298997309,
                                            1.75556083063,
                                            1.19037717712,
                                            0.56155440797,
                                            0.17296769663,
                                            0.03233247087,
                                            0.00324954578,
                                            0.00013801040,
                                            0.00000132725};
// The last coefficient is about 1.3e-7 of c0, close to the rounding step of a 32-bit float at 1
// (about 1.2e-7). The sum therefore has to be formed in double, or this term would be mostly lost.
constexpr std::array<double, 11> Hft248d = {1,
                                            1.985844164102,
                                            1.791176438506,
                                            1.282075284005,
                                            0.667777530266,
                                            0.240160796576,
                                            0.056656381764,
                                            0.008134974479,
                                            0.000624544650,
                                            0.000019808998,
                                            0.000000132974};

// The array is a template argument, so each window gets a function of its own whose address fits
// TTaperForm. This needs arrays with static storage, as the namespace constants have. The number
// of terms comes from the array's type: CosineSum<Nuttall3> passes 3.
template <const auto& Coefficients>
bool CosineSum(int N, double, double Taper[]) {
  CosineSumTaper(Coefficients.data(), static_cast<int>(Coefficients.size()), N, Taper);
  return true;
}

// A form that always succeeds, as the table's taper.
template <void (*Form)(int, double, double[])>
bool Always(int N, double Parameter, double Taper[]) {
  Form(N, Parameter, Taper);
  // The wrapped forms return nothing, so success is reported for them. SlepianTaper stands in the
  // table unwrapped because its own result is the success flag.
  return true;
}

constexpr TWindowCorrection ClassicCorrection = TWindowCorrection::ClassicGain;
constexpr TWindowCorrection Mean = TWindowCorrection::TaperMean;
constexpr TWindowGroup LowSideLobes = TWindowGroup::LowSideLobes;
constexpr TWindowGroup FlatTops = TWindowGroup::FlatTops;
constexpr TWindowGroup Adjustable = TWindowGroup::Adjustable;

// The position of a row is its index, so a row put in the middle shifts every later window type.
// An empty {} leaves Symbol null, which marks a window without a parameter. The filled ones read
// symbol, least, greatest, step, default and unit: Kaiser runs from 0 to 40 in steps of 0.1 and
// starts at 8.6.
constexpr TWindowEntry Entries[] = {
    {"Rectangular", TWindowGroup::Classic, {}, nullptr, ClassicCorrection},
    {"Hanning", TWindowGroup::Classic, {}, nullptr, ClassicCorrection},
    {"Hamming", TWindowGroup::Classic, {}, nullptr, ClassicCorrection},
    {"Flat top", TWindowGroup::Classic, {}, nullptr, ClassicCorrection},
    {"Triangle", TWindowGroup::Classic, {}, nullptr, ClassicCorrection},
    {"Blackmann", TWindowGroup::Classic, {}, nullptr, ClassicCorrection},
    {"Exponent down", TWindowGroup::Classic, {}, nullptr, ClassicCorrection},

    {"Welch", LowSideLobes, {}, Always<WelchTaper>, Mean},
    {"Nuttall3", LowSideLobes, {}, CosineSum<Nuttall3>, Mean},
    {"Nuttall3a", LowSideLobes, {}, CosineSum<Nuttall3a>, Mean},
    {"Nuttall3b", LowSideLobes, {}, CosineSum<Nuttall3b>, Mean},
    {"Nuttall4", LowSideLobes, {}, CosineSum<Nuttall4>, Mean},
    {"Nuttall4a", LowSideLobes, {}, CosineSum<Nuttall4a>, Mean},
    {"Nuttall4b", LowSideLobes, {}, CosineSum<Nuttall4b>, Mean},
    {"Nuttall4c", LowSideLobes, {}, CosineSum<Nuttall4c>, Mean},
    {"Blackman-Harris 92 dB", LowSideLobes, {}, CosineSum<BlackmanHarris92>, Mean},
    {"Exact Blackman", LowSideLobes, {}, CosineSum<ExactBlackman>, Mean},

    {"SFT3F", FlatTops, {}, CosineSum<Sft3f>, Mean},
    {"SFT4F", FlatTops, {}, CosineSum<Sft4f>, Mean},
    {"SFT5F", FlatTops, {}, CosineSum<Sft5f>, Mean},
    {"SFT3M", FlatTops, {}, CosineSum<Sft3m>, Mean},
    {"SFT4M", FlatTops, {}, CosineSum<Sft4m>, Mean},
    {"SFT5M", FlatTops, {}, CosineSum<Sft5m>, Mean},
    {"FTHP", FlatTops, {}, CosineSum<Fthp>, Mean},
    {"FTSRS", FlatTops, {}, CosineSum<Ftsrs>, Mean},
    {"HFT70", FlatTops, {}, CosineSum<Hft70>, Mean},
    {"HFT90D", FlatTops, {}, CosineSum<Hft90d>, Mean},
    {"HFT95", FlatTops, {}, CosineSum<Hft95>, Mean},
    {"HFT116D", FlatTops, {}, CosineSum<Hft116d>, Mean},
    {"HFT144D", FlatTops, {}, CosineSum<Hft144d>, Mean},
    {"HFT169D", FlatTops, {}, CosineSum<Hft169d>, Mean},
    {"HFT196D", FlatTops, {}, CosineSum<Hft196d>, Mean},
    {"HFT223D", FlatTops, {}, CosineSum<Hft223d>, Mean},
    {"HFT248D", FlatTops, {}, CosineSum<Hft248d>, Mean},

    {"Kaiser", Adjustable, {"\u03b2", 0, 40, 0.1, 8.6}, Always<KaiserTaper>, Mean},
    {"Tukey", Adjustable, {"\u03b1", 0, 1, 0.05, 0.5}, Always<TukeyTaper>, Mean},
    {"Gaussian", Adjustable, {"\u03b1", 0.5, 8, 0.1, 2.5}, Always<GaussianTaper>, Mean},
    {"Dolph-Chebyshev", Adjustable, {"side-lobe level", 20, 200, 1, 100, "dB"}, Always<ChebyshevTaper>, Mean},
    {"DPSS", Adjustable, {"NW", 0.5, 16, 0.1, 3}, SlepianTaper, Mean},
};

// Only entries 6 and 7, the two sides of the border, are compared. A changed order among the first
// seven still compiles, although their indices must follow TWindowType.
static_assert(Entries[ClassicWindowCount - 1].Group == TWindowGroup::Classic &&
                  Entries[ClassicWindowCount].Group != TWindowGroup::Classic,
              "the classic windows are the table's first entries");

// Plain ASCII arithmetic, independent of the locale; bytes outside A to Z, those of UTF-8
// sequences included, pass unchanged.
char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool EqualIgnoringCase(std::string_view A, std::string_view B) {
  // Equal lengths are settled first, so the loop can index B with A's positions.
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (Lower(A[I]) != Lower(B[I])) return false;
  return true;
}

bool InTable(int Index) { return Index >= 0 && Index < WindowTableSize(); }

}  // namespace

int WindowTableSize() { return static_cast<int>(std::size(Entries)); }

// The index is not checked here, so a -1 from a failed search must be caught before this call. The
// reference stays valid for the whole run, since the table is static.
const TWindowEntry& WindowEntry(int Index) { return Entries[static_cast<std::size_t>(Index)]; }

const char* WindowCaption(int Index) { return InTable(Index) ? Entries[static_cast<std::size_t>(Index)].Caption : ""; }

int FindWindow(std::string_view Caption) {
  for (int I = 0; I < WindowTableSize(); ++I)
    if (Caption == Entries[static_cast<std::size_t>(I)].Caption) return I;
  return -1;
}

// "hft90d" gives 26 here, where the exact search gives -1.
int FindWindowIgnoringCase(std::string_view Caption) {
  for (int I = 0; I < WindowTableSize(); ++I)
    if (EqualIgnoringCase(Caption, Entries[static_cast<std::size_t>(I)].Caption)) return I;
  return -1;
}

double WindowParameter(int Index, double Parameter) {
  // The range test must come first: it keeps WindowEntry from reading outside the table.
  if (!InTable(Index) || !WindowEntry(Index).Adjustable()) return 0.0;
  const TWindowParameter& P = WindowEntry(Index).Parameter;
  // A NaN fails both comparisons below and would come back unchanged, so it is replaced before
  // them.
  if (std::isnan(Parameter)) return P.Default;
  // Values are held to the range but not rounded to Step: for Tukey 1.7 becomes 1 and 0.52 stays
  // 0.52. Infinities end at the nearer limit.
  return Parameter < P.Min ? P.Min : Parameter > P.Max ? P.Max : Parameter;
}

double DefaultWindowParameter(int Index) {
  return InTable(Index) && WindowEntry(Index).Adjustable() ? WindowEntry(Index).Parameter.Default : 0.0;
}

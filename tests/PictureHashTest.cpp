// Pictures that must not change: a table of charts (every view kind and
// scale, peak scale on and off, the hostile values, at ratios 1, 1.5 and 2)
// rendered by the real chart, each screen image reduced to a hash and
// compared with the hashes stored in data/PictureHashes.txt. A change in the
// chart's code that moves a single pixel of one of them fails here.
//
// To store new hashes after an intended change of the pictures, run the
// program with QUENZEL_WRITE_PICTURE_HASHES set to the file to write.

#include "ChartTestApp.h"
#include "Graphs.h"
#include "TwoToneRecords.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// These values are printed into the picture names by RatioName, so changing or adding one needs
// stored hashes under the new names.
const double Ratios[] = {1, 1.5, 2};

// The picture's size and its pixels row by row, without the row padding.
std::string PictureHash(const QImage& Picture) {
  // The size goes in first as text such as "488x270", so two pictures with the same bytes but
  // different shapes, say 2 x 8 and 4 x 4, get different hashes.
  QCryptographicHash Hash(QCryptographicHash::Sha1);
  const QByteArray Size = QByteArray::number(Picture.width()) + "x" + QByteArray::number(Picture.height());
  Hash.addData(Size);
  // The loop below reads four bytes per pixel, so a picture in another format is converted first;
  // one already in RGB32 is used as it is.
  const QImage Rgb = Picture.format() == QImage::Format_RGB32 ? Picture : Picture.convertToFormat(QImage::Format_RGB32);
  for (int Y = 0; Y < Rgb.height(); ++Y)
    Hash.addData(QByteArrayView(reinterpret_cast<const char*>(Rgb.constScanLine(Y)), Rgb.width() * 4));
  return Hash.result().toHex().toStdString();
}

// Reads one picture per line, the name, a space and the hash. Lines without a space are skipped,
// and a file that cannot be opened gives an empty map, so every lookup in ExpectStoredHash then
// fails.
std::map<std::string, std::string> StoredHashes() {
  std::map<std::string, std::string> Result;
  std::ifstream File(QUENZEL_PICTURE_HASHES);
  std::string Line;
  while (std::getline(File, Line)) {
    // Names contain spaces themselves, so the split is at the last one: "view time @1 first" is
    // the name and what follows it is the hash.
    const std::size_t Space = Line.rfind(' ');
    if (Space != std::string::npos) Result[Line.substr(0, Space)] = Line.substr(Space + 1);
  }
  return Result;
}

// Every hash the run computed, by name; written out on request at the end.
std::map<std::string, std::string>& ComputedHashes() {
  // Built on first use and shared by the tests, which fill it, and THashWriter, which reads it
  // after the last test.
  static std::map<std::string, std::string> Hashes;
  return Hashes;
}

// Notes the hash before looking up the stored one, so a new picture fails the test yet still
// reaches the written file. ASSERT_NE leaves only this function; the caller goes on to its next
// picture.
void ExpectStoredHash(const std::string& Name, const QImage& Picture) {
  static const std::map<std::string, std::string> Stored = StoredHashes();
  const std::string Hash = PictureHash(Picture);
  ComputedHashes()[Name] = Hash;
  const auto Found = Stored.find(Name);
  ASSERT_NE(Found, Stored.end()) << "no stored hash for " << Name;
  EXPECT_EQ(Found->second, Hash) << Name;
}

// Googletest calls TearDown once all tests have run. Opening the file empties it, and only
// pictures of this run are written, so a run filtered to some tests would leave a file without the
// others. The map is sorted by name, which keeps the line order the same from run to run.
class THashWriter : public ::testing::Environment {
public:
  void TearDown() override {
    const char* Path = std::getenv("QUENZEL_WRITE_PICTURE_HASHES");
    if (!Path) return;
    std::ofstream File(Path);
    for (const auto& [Name, Hash] : ComputedHashes()) File << Name << ' ' << Hash << '\n';
  }
};
// Registered while statics are initialised, before the tests start. Googletest takes ownership of
// the object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const HashWriter = ::testing::AddGlobalTestEnvironment(new THashWriter);

// The stream drops trailing zeros, giving "@1" and "@1.5", where std::to_string would give
// "1.500000". The text is part of the stored names.
std::string RatioName(double Ratio) {
  std::ostringstream Text;
  Text << "@" << Ratio;
  return Text.str();
}

enum TViewKind { vkTime, vkAmplitude, vkRms, vkPower, vkPhase };

// Name becomes part of the key in the hash file, so renaming a case loses its stored hash, and two
// cases of one name would share an entry.
struct TViewCase {
  const char* Name;
  TViewKind Kind;
  bool Log;
  int Window;
};

const TViewCase ViewCases[] = {
    {"time", vkTime, false, 0},           {"time-hanning", vkTime, false, 1},
    {"amplitude", vkAmplitude, false, 0}, {"amplitude-db", vkAmplitude, true, 1},
    {"rms", vkRms, false, 0},             {"rms-db", vkRms, true, 1},
    {"power", vkPower, false, 0},         {"power-db", vkPower, true, 1},
    {"phase", vkPhase, false, 0},
};

// Draws the view twice, first the full signal then the one of half the
// amplitudes: the first Draw repaints, the second repaints or replots.
void DrawTwice(const TViewCase& C, bool Peak, TTechGraph& Chart, const std::string& Name) {
  // The views hold plain pointers into Records, so it is declared before them and destroyed after
  // them.
  TTwoToneRecords Records;
  TTimeGraph Time;
  TAmpltGraph Amplitude;
  TPhaseGraph Phase;
  // The casts give the branches the common type TGraph*. Rms and power have no class of their own
  // here: they use the amplitude view with another Kind.
  TGraph* View = C.Kind == vkTime ? static_cast<TGraph*>(&Time) : C.Kind == vkPhase ? static_cast<TGraph*>(&Phase) : &Amplitude;
  Time.Signal = Records.Signal.get();
  Amplitude.Spectrum = Phase.Spectrum = Records.Spectrum.get();
  Amplitude.Kind = C.Kind == vkRms ? "Rms" : C.Kind == vkPower ? "Power" : "Amplitude";
  View->TechGraph = &Chart;
  View->LogScale = C.Log;
  View->PeakScale = Peak;
  Records.Make("1", "0", C.Window);
  Records.Make("2", "1", C.Window);
  View->Draw();
  ExpectStoredHash(Name + " first", Chart.ScreenImage());
  Records.Make("1", "1", C.Window);
  View->Draw();
  ExpectStoredHash(Name + " second", Chart.ScreenImage());
}

// Of the nine views, eight are drawn with and without peak scale and phase once, 17 charts per
// ratio; with three ratios and two pictures each, that makes 102 hashes.
TEST(PictureHashes, EveryViewKindScaleAndPeakSetting) {
  for (const double Ratio : Ratios)
    for (const TViewCase& C : ViewCases)
      for (const bool Peak : {false, true}) {
        if (Peak && C.Kind == vkPhase) continue;  // a fixed range
        // A fresh pane for each case, so no setting or pixel carries over from the one before.
        TPaneChart Pane;
        Pane.Graph->SetDeviceRatioOverride(Ratio);
        // Gives names such as "view time-hanning peak @1.5", to which DrawTwice adds " first" or "
        // second".
        DrawTwice(C, Peak, *Pane.Graph, std::string("view ") + C.Name + (Peak ? " peak " : " ") + RatioName(Ratio));
      }
}

// Six pairs of one red series, as the hostile cases start from.
void SixPairs(TTechGraph& G) {
  G.ClearXY();
  G.ClearSeries();
  G.AddSeries(6, clYellow, psSolid, 1, pmCopy, clRed, bsClear);
  for (int K = 0; K < 6; ++K) {
    G.AddX(-10 + K);
    G.AddY(K * 1.7 - 4);
  }
}

// Apply changes a chart that already holds the six pairs, and runs between BeginUpdate and
// EndUpdate.
struct TChartCase {
  const char* Name;
  std::function<void(TTechGraph&)> Apply;
};

// Each entry states only its difference from "plain". In "widest finite X range" both ends are
// finite, but their distance, 3.4e308, is beyond the largest double, about 1.8e308.
const TChartCase ChartCases[] = {
    {"plain", [](TTechGraph&) {}},
    {"log axes",
     [](TTechGraph& G) {
       // The six pairs start at x = -10, which has no logarithm, so they are replaced by positive
       // ones: x from 1 to 1751 and y from 0.02 to 25.02, inside the new ranges.
       G.SetXLog(true), G.SetXMin(1), G.SetXMax(2000), G.SetYLog(true), G.SetYMin(0.01), G.SetYMax(30);
       G.ClearXY();
       for (int K = 0; K < 6; ++K) G.AddX(1 + K * 350), G.AddY(0.02 + K * 5);
     }},
    {"dates", [](TTechGraph& G) { G.SetXDates(true), G.SetXMin(45000.25), G.SetXMax(45000.75); }},
    {"reversed ranges", [](TTechGraph& G) { G.SetXMin(-5), G.SetXMax(-10), G.SetYMin(10), G.SetYMax(-10); }},
    {"styles and fill",
     [](TTechGraph& G) {
       G.ClearSeries();
       G.AddSeries(3, clRed, psDot, 1, pmCopy, clLime, bsSolid);
       G.AddSeries(3, clLime, psDash, 3, pmXor, clRed, bsDiagCross);
     }},
    {"X ticks INT_MAX", [](TTechGraph& G) { G.SetXTicks(INT_MAX); }},
    {"Y ticks INT_MAX on a log axis", [](TTechGraph& G) { G.SetYLog(true), G.SetYTicks(INT_MAX); }},
    {"precision 1e8",
     [](TTechGraph& G) {
       // Thirds have no finite decimal form, so the digits of these limits do not end early.
       G.SetXMin(-10 / 3.0), G.SetYMax(20 / 3.0), G.SetXPrecision(100000000), G.SetYPrecision(100000000);
     }},
    {"point count INT_MAX",
     [](TTechGraph& G) {
       // The series claims INT_MAX points while only six pairs exist.
       G.ClearSeries();
       G.AddSeries(INT_MAX, clRed, psSolid, 1, pmCopy, clLime, bsSolid);
     }},
    {"line width INT_MAX and a solid fill",
     [](TTechGraph& G) {
       G.ClearSeries();
       G.AddSeries(6, clRed, psSolid, INT_MAX, pmCopy, clLime, bsSolid);
     }},
    {"negative line width and point count",
     [](TTechGraph& G) {
       // The series with a count of -3 comes first, so the picture also covers how the valid one
       // of six points is drawn after it.
       G.ClearSeries();
       G.AddSeries(-3, clRed, psSolid, -5, pmCopy, clLime, bsSolid);
       G.AddSeries(6, clRed, psSolid, -5, pmCopy, clLime, bsSolid);
     }},
    {"NaN X minimum", [](TTechGraph& G) { G.SetXMin(NaN); }},
    {"NaN Y maximum", [](TTechGraph& G) { G.SetYMax(NaN); }},
    {"infinite X maximum", [](TTechGraph& G) { G.SetXMax(Inf); }},
    {"infinite Y minimum", [](TTechGraph& G) { G.SetYMin(-Inf); }},
    {"widest finite X range", [](TTechGraph& G) { G.SetXMin(-1.7e308), G.SetXMax(1.7e308); }},
    {"zero X span", [](TTechGraph& G) { G.SetXMin(5), G.SetXMax(5); }},
    {"zero Y span", [](TTechGraph& G) { G.SetYMin(3), G.SetYMax(3); }},
    {"zero log span", [](TTechGraph& G) { G.SetXLog(true), G.SetXMin(10), G.SetXMax(10); }},
    {"infinite and huge data",
     [](TTechGraph& G) {
       G.ClearXY();
       // The X values stay ordinary; only the last pair, (-5, 2), has an ordinary Y as well.
       const double X[] = {-10, -9, -8, -7, -6, -5}, Y[] = {Inf, -Inf, 1e300, -1e300, NaN, 2};
       for (int K = 0; K < 6; ++K) G.AddX(X[K]), G.AddY(Y[K]);
     }},
    {"font height 5e8", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), 500000000); }},
    {"font height -10000", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), -10000); }},
    {"font height INT_MIN", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), INT_MIN); }},
    {"control smaller than its margins", [](TTechGraph& G) { G.resize(10, 5); }},
};

TEST(PictureHashes, ChartSettingsAndHostileValues) {
  for (const double Ratio : Ratios)
    for (const TChartCase& C : ChartCases) {
      TPaneChart Pane;
      TTechGraph& G = *Pane.Graph;
      G.SetDeviceRatioOverride(Ratio);
      SixPairs(G);
      // The case's setters are grouped into one update. EndUpdate brings the screen image up to
      // date, so the "paint" hash needs no Paint call of its own.
      G.BeginUpdate();
      C.Apply(G);
      G.EndUpdate();
      const std::string Name = std::string("chart ") + C.Name + " " + RatioName(Ratio);
      ExpectStoredHash(Name + " paint", G.ScreenImage());
      // Replot redraws the inner rectangle only, so this second hash also covers the margins left
      // by the paint before it.
      G.Replot();
      ExpectStoredHash(Name + " replot", G.ScreenImage());
    }
}
}  // namespace

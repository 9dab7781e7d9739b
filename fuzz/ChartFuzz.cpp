// Fuzz target: the chart control with property values, value lists, series
// (named for the legend, drawn behind or as stems), up to eight marks and
// sizes decoded from the input, painted, replotted and resized offscreen,
// with the readout under a mouse that moves over it. The input is a program
// of operations, one byte each followed by its arguments; the chart is
// painted, replotted and resized once more at the end.
//
// Every run is bounded in time, also under the sanitizers: series stay
// within 1,024 points and a line width of 4 (a larger point count only with
// the cheap look: solid, one pixel, no fill), a side may reach 2048 pixels
// but the area stays within 512 x 512, a run redraws at most five times
// (once the budget is spent, setters only store and redraws are skipped),
// and font heights reach the chart's own bound of 1000 px either way, past
// which it holds them anyway. The device ratio ranges over 0.25 to 16 with
// the device area within 1024 x 1024; the chart is also rendered into
// foreign images of any size and ratio (area within 1024 x 1024) and
// grabbed; now and then a text runs to a million characters.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "DeviceMap.h"
#include "FuzzInput.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"

namespace {

constexpr int MaxValues = 1024;  // per value list
constexpr int MaxSeries = 16;
constexpr int MaxMarks = 8;
constexpr int MaxPoints = 1024;
constexpr int MaxWidth = 4;
constexpr int MaxSide = 2048;
constexpr int MaxArea = 512 * 512;
constexpr int RedrawBudget = 2;  // in the program; the end adds three
constexpr int MaxFontHeight = 1000;
constexpr double MaxDeviceArea = 1024.0 * 1024;
constexpr int LongText = 1000000;

void IgnoreQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void EnsureApplication() {
  static int Argc = 1;
  static char Name[] = "fuzz_chart";
  static char* Argv[] = {Name, nullptr};
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(IgnoreQtMessages);
  new QApplication(Argc, Argv);  // lives for the whole fuzzing process
}

const QStringList& KnownWarnings() {
  static const QStringList Texts = {"Only positive values in log scale", "Wrong scale input", "Wrong ticks input",
                                    "Wrong graph input"};
  return Texts;
}

// The chart under test with a warning recorder in place of the modal box.
struct TChartRun {
  TTechGraph Chart;
  QStringList Warnings;
  int Depth = 0;
  int Values = 0;
  int Series = 0;
  int Redraws = 0;

  TReadoutOverlay* Readout = new TReadoutOverlay(&Chart);  // owned by the chart

  TChartRun() {
    Chart.SetWarningHandler([this](const QString& Text) {
      FuzzCheck(++Depth == 1, "the warning handler is never re-entered");
      FuzzCheck(KnownWarnings().contains(Text), "a warning is one of the chart's texts");
      Warnings << Text;
      --Depth;
    });
  }

  // The invariants every setter keeps.
  void CheckModel() const {
    FuzzCheck(Chart.XTicks() >= 1 && Chart.YTicks() >= 1, "tick counts at least 1");
    FuzzCheck(Chart.XPrecision() >= 1 && Chart.YPrecision() >= 1, "precisions at least 1");
    FuzzCheck(!Chart.XLog() || (Chart.XMin() > 0 && Chart.XMax() > 0), "a log X axis has positive ends");
    FuzzCheck(!Chart.YLog() || (Chart.YMin() > 0 && Chart.YMax() > 0), "a log Y axis has positive ends");
  }

  // One redraw raises each of its warnings once.
  template <typename TRedraw>
  void Redraw(TRedraw Draw) {
    const int Before = Warnings.size();
    Draw();
    const QStringList Raised = Warnings.mid(Before);
    FuzzCheck(QSet<QString>(Raised.begin(), Raised.end()).size() == Raised.size(), "one box per text and redraw");
  }

  void CheckScreen() const {
    const double R = Chart.DeviceRatio();
    const QSize Device(static_cast<int>(DeviceEdge(Chart.width(), R)), static_cast<int>(DeviceEdge(Chart.height(), R)));
    if (!Chart.size().isEmpty())
      FuzzCheck(Chart.ScreenImage().size() == Device, "after a paint the screen image is the control's device size");
  }
  void Paint() {
    Redraw([this] { Chart.Paint(); });
    CheckScreen();
  }
  void EndUpdate() {
    Redraw([this] { Chart.EndUpdate(); });
    CheckScreen();
  }
  void Replot() { Redraw([this] { Chart.Replot(); }); }
  // The control within MaxArea, and its device pixels within MaxDeviceArea at the ratio in force.
  void Resize(int Width, int Height) {
    const double Ratio = std::max(1.0, FRatio);
    const double Area = std::min<double>(MaxArea, MaxDeviceArea / (Ratio * Ratio));
    if (Width > 0 && Height > 0 && static_cast<double>(Width) * Height > Area)
      Height = std::max(1, static_cast<int>(Area / Width));
    Chart.resize(Width, Height);
    Redraw([] { QApplication::processEvents(); });
  }
  void SetRatio(double Ratio) {
    FRatio = Ratio;
    Chart.SetDeviceRatioOverride(Ratio);
    Resize(Chart.width(), Chart.height());
  }
  // Into an image of another size and ratio, through the chart's paint event.
  void Render(int Width, int Height, double Ratio) {
    if (static_cast<double>(Width) * Height > MaxDeviceArea) Height = std::max(1, static_cast<int>(MaxDeviceArea / Width));
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.setDevicePixelRatio(Ratio);
    Redraw([&] { Chart.render(&Image); });
  }
  // The readout follows the mouse; its overlay is painted with the next events.
  void MoveMouse(int X, int Y) {
    const QPointF At(X, Y);
    QMouseEvent Move(QEvent::MouseMove, At, Chart.mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Chart, &Move);
    if (Readout->Shown()) CheckMarkLines(Readout->Readout());
    Redraw([] { QApplication::processEvents(); });
  }
  // The readout names the marks on its point, each once, and no others.
  void CheckMarkLines(const TReadout& Shown) const {
    std::size_t Named = 0;
    for (std::size_t Index = 0; Index < Chart.Model().MarkCount(); ++Index) {
      const TChartMark& Mark = Chart.Model().Marks()[Index];
      if (Mark.Point >= 0 && static_cast<std::uint64_t>(Mark.Point) == Shown.Index && !Mark.ReadoutText.empty())
        FuzzCheck(Named < Shown.MarkLines.size() && Shown.MarkLines[Named++] == Mark.ReadoutText,
                  "the readout names a mark on its point");
    }
    FuzzCheck(Named == Shown.MarkLines.size(), "the readout names only the marks on its point");
  }
  void Grab() {
    Redraw([this] { FuzzCheck(Chart.size().isEmpty() || !Chart.grab().isNull(), "a shown chart grabs its picture"); });
  }

private:
  double FRatio = 1;
};

// Mostly the ratios of real screens, else any in 0.25 to 16.
double Ratio(TFuzzInput& In) {
  static const double Screens[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 8, 16};
  const std::uint8_t Kind = In.Byte();
  if (Kind < 200) return Screens[Kind % 10];
  return 0.25 + In.IntIn(0, 15750) / 1000.0;
}

int Side(TFuzzInput& In) {
  const std::uint8_t Kind = In.Byte();
  if (Kind < 200) return Kind * 3;  // mostly small, so runs stay fast
  return In.IntIn(-4, MaxSide);
}

TColor Colour(TFuzzInput& In) { return In.UInt32() & 0xFFFFFF; }

QString Text(TFuzzInput& In) {
  const std::uint8_t Kind = In.Byte();
  const QString Read = QString::fromUtf8(In.Text(Kind < 250 ? 24 : 255).c_str());
  if (Kind < 254 || Read.isEmpty()) return Read;
  return Read.repeated(LongText / Read.size() + 1).left(LongText);  // a caption of any length
}

void AddSeries(TChartRun& Run, TFuzzInput& In) {
  const std::uint8_t LineStyle = In.Byte() % 7;
  const int LineWidth = In.IntIn(-1, MaxWidth);
  const std::uint8_t LineMode = In.Byte() % 17;
  const TColor FillColor = Colour(In);
  const std::uint8_t FillStyle = In.Byte() % 9;
  const bool Cheap = LineStyle == psSolid && LineWidth <= 1 && FillStyle == bsClear;
  const int Points = Cheap && In.Byte() >= 240 ? In.Int32() : In.IntIn(-8, MaxPoints);
  if (Run.Series++ < MaxSeries) Run.Chart.AddSeries(Points, Colour(In), LineStyle, LineWidth, LineMode, FillColor, FillStyle);
}

void AddValues(TChartRun& Run, TFuzzInput& In) {
  const int Count = In.Byte();
  for (int I = 0; I < Count && Run.Values < MaxValues; ++I, ++Run.Values) {
    Run.Chart.AddX(In.Byte() < 128 ? I : In.Double());
    Run.Chart.AddY(In.Double());
  }
}

void SetFont(TChartRun& Run, TFuzzInput& In) {
  static const char* const Faces[] = {"Arial", "Liberation Sans", "", "No such face"};
  const char* Face = Faces[In.Byte() % 4];
  const std::uint8_t Kind = In.Byte();
  const int Height = Kind < 200 ? static_cast<int>(Kind) - 100 : In.IntIn(-MaxFontHeight, MaxFontHeight);
  Run.Chart.SetChartFont(QString::fromLatin1(Face), Height);
}

// A zoom of either axis to any range, or none.
void SetViewport(TChartRun& Run, TFuzzInput& In) {
  const auto View = [&In]() -> TAxisViewport {
    if (In.Byte() < 64) return std::nullopt;
    const double Min = In.Double();
    return TValueRange{Min, In.Double()};
  };
  const TAxisViewport X = View();
  Run.Chart.SetViewport(X, View());
}

// A series index: mostly one the chart has, sometimes one past its list.
int SeriesIndex(TFuzzInput& In) { return In.IntIn(-1, MaxSeries); }

// Marks anywhere, of any label, on any point of the readout's or none.
void SetMarks(TChartRun& Run, TFuzzInput& In) {
  TChartMark Marks[MaxMarks];
  const int Count = In.IntIn(0, MaxMarks);
  for (int Index = 0; Index < Count; ++Index) {
    TChartMark& Mark = Marks[Index];
    Mark.X = In.Double();
    Mark.Y = In.Double();
    Mark.Color = Colour(In);
    Mark.Label = Text(In).toStdString();
    Mark.Point = In.Byte() < 200 ? In.IntIn(-2, MaxPoints) : static_cast<std::int64_t>(In.Int32()) * (std::int64_t{1} << In.IntIn(0, 31));
    Mark.ReadoutText = Text(In).toStdString();
  }
  Run.Chart.SetMarks(Marks, static_cast<std::size_t>(Count));
}

// Ticks and precision: mostly small, sometimes any 32-bit value.
int Count(TFuzzInput& In) {
  const std::uint8_t Kind = In.Byte();
  return Kind < 200 ? static_cast<int>(Kind) - 20 : In.Int32();
}

// Whether an operation may redraw: setters (the viewport's too) of a live
// chart, EndUpdate, Paint, Replot, a resize and showing the chart.
bool Redraws(int Op, const TTechGraph& G) {
  if (Op <= 17 || Op == 28) return G.AutoRepaint();
  return (Op >= 23 && Op <= 27) || (Op >= 29 && Op <= 31);
}

// Codes below 224 are the first 32 operations; from 224 up the later ones.
int Operation(TFuzzInput& In) {
  constexpr int First = 32, Later = 5, LaterCodes = 224;
  const std::uint8_t Code = In.Byte();
  return Code < LaterCodes ? Code % First : First + (Code - LaterCodes) % Later;
}

void Step(TChartRun& Run, TFuzzInput& In) {
  TTechGraph& G = Run.Chart;
  const int Op = Operation(In);
  if (Redraws(Op, G) && Run.Redraws++ >= RedrawBudget) {
    if (Op > 17 && Op != 28) return;  // the budget is spent: no more redraws,
    G.BeginUpdate();      // and setters only store
  }
  switch (Op) {
    case 0: G.SetColor(Colour(In)); break;
    case 1: SetFont(Run, In); break;
    case 2: G.SetColorAxis(Colour(In)); break;
    case 3: G.SetColorTicks(Colour(In)); break;
    case 4: G.SetTitle(Text(In)); break;
    case 5: G.SetXMin(In.Double()); break;
    case 6: G.SetXMax(In.Double()); break;
    case 7: G.SetXTicks(Count(In)); break;
    case 8: G.SetXName(Text(In)); break;
    case 9: G.SetXLog(In.Bool()); break;
    case 10: G.SetXDates(In.Bool()); break;
    case 11: G.SetXPrecision(Count(In)); break;
    case 12: G.SetYMin(In.Double()); break;
    case 13: G.SetYMax(In.Double()); break;
    case 14: G.SetYTicks(Count(In)); break;
    case 15: G.SetYName(Text(In)); break;
    case 16: G.SetYLog(In.Bool()); break;
    case 17: G.SetYPrecision(Count(In)); break;
    case 18: AddValues(Run, In); break;
    case 19: G.ClearXY(); Run.Values = 0; break;
    case 20: AddSeries(Run, In); break;
    case 21: G.ClearSeries(); Run.Series = 0; break;
    case 22: G.BeginUpdate(); break;
    case 23: Run.EndUpdate(); break;
    case 24: Run.Paint(); break;
    case 25: Run.Replot(); break;
    case 26: {
      const int Width = Side(In);
      Run.Resize(Width, Side(In));
      break;
    }
    case 27: Run.Chart.isVisible() ? Run.Chart.hide() : Run.Chart.show(); break;
    case 28: SetViewport(Run, In); break;
    case 29: Run.SetRatio(Ratio(In)); break;
    case 30: {
      const int Width = In.IntIn(1, 4096);
      const int Height = In.IntIn(1, 4096);
      Run.Render(Width, Height, Ratio(In));
      break;
    }
    case 31: Run.Grab(); break;
    case 32: {
      const int Index = SeriesIndex(In);
      G.SetSeriesStems(Index, In.Bool());
      break;
    }
    case 33: {
      const int Index = SeriesIndex(In);
      G.SetSeriesBehind(Index, In.Bool());
      break;
    }
    case 34: {
      const int Index = SeriesIndex(In);
      G.SetSeriesName(Index, Text(In).toStdString());
      break;
    }
    case 35: SetMarks(Run, In); break;
    case 36: {
      const int X = In.IntIn(-8, MaxSide);
      Run.MoveMouse(X, In.IntIn(-8, MaxSide));
      break;
    }
    default: break;  // room for the fuzzer to skip bytes
  }
  Run.CheckModel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  EnsureApplication();
  TFuzzInput In(Data, Size);
  auto Run = std::make_unique<TChartRun>();
  // Without the random sample curve every run is reproducible.
  Run->Chart.ClearXY();
  Run->Chart.ClearSeries();
  Run->Chart.resize(488, 270);
  Run->Chart.show();
  while (!In.Empty()) Step(*Run, In);
  Run->EndUpdate();
  Run->Replot();
  Run->Resize(Run->Chart.height(), Run->Chart.width());
  return 0;
}

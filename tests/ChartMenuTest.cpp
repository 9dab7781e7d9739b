// The chart's context menu and its files, on real charts filled by the
// views and real files in a temporary folder. The program runs under a
// German locale here, whose decimal separator is a comma: the readout must
// use it and the data file must not.

#include "Analysis.h"
#include "ChartCsv.h"
#include "ChartMenu.h"
#include "Dsp.h"
#include "Generator.h"
#include "Graphs.h"
#include "ReadoutOverlay.h"
#include "Test.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <memory>

// Readable texts in failure messages.
void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace {
class TGermanApp : public ::testing::Environment {
public:
  void SetUp() override {
    qputenv("LC_ALL", "de_DE.UTF-8");
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the C library has it
    FApp = std::make_unique<QApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApp.reset(); }

private:
  int FArgc = 1;
  char FName[8] = "quenzel";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QApplication> FApp;
};
::testing::Environment* const GermanApp = ::testing::AddGlobalTestEnvironment(new TGermanApp);

enum TKind { kTime, kAmplitude, kPower };

// One pane: a 488 x 270 chart drawn by a view from a generated 50 Hz sine of
// amplitude 1, with its menu and overlay as the window has them.
class TMenuChart : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    SampleRate = 1024;
    SignalSeconds = 1;
    Chart = std::make_unique<TTechGraph>();
    Chart->resize(488, 270);
    Chart->SetWarningHandler([](const QString&) {});
    Chart->SetChartFont(QStringLiteral("Arial"), -13);
    Menu = new TChartMenu(Chart.get(), QStringLiteral("upper"));
    Menu->SetMessageHandler([this](const QString& Text) { Messages << Text; });
    Menu->SetPrompt([this](QWidget*, const QString& Caption, const QString& Path, const QString&) {
      Prompts << Caption + "|" + Path;
      if (BeforeAnswer) BeforeAnswer();
      return Answer;
    });
    Draw(kAmplitude, false, "50");
  }

  void Draw(TKind Kind, bool Log, const char* Frequency) {
    TSignalSettings Settings;
    Settings.Signal1Frequency = Frequency;
    GenerateSignal(Settings, Signal);
    AnalyzeTimeSignal(Signal, Spectrum, wtRectangular);
    if (Kind == kTime) {
      TTimeGraph View;
      View.TechGraph = Chart.get();
      View.Signal = &Signal;
      View.Draw();
      return;
    }
    auto View = std::make_unique<TAmpltGraph>();
    View->TechGraph = Chart.get();
    View->Spectrum = &Spectrum;
    View->LogScale = Log;
    View->Kind = Kind == kPower ? "Power" : "Amplitude";
    View->Draw();
  }

  QString PathOf(const QString& Name) const { return QDir(Folder.path()).filePath(Name); }
  static QByteArray Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  static void WriteBytes(const QString& Path, const QByteArray& Bytes) {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
  }

  QTemporaryDir Folder;
  std::unique_ptr<TTechGraph> Chart;
  TChartMenu* Menu = nullptr;
  TTImeSignal Signal;
  TSpectrum Spectrum;
  QStringList Messages;
  QStringList Prompts;
  QString Answer;
  std::function<void()> BeforeAnswer;
};

// Rows as numpy.loadtxt(..., delimiter=",", skiprows=1) reads them.
struct TCsvRows {
  std::vector<double> X;
  std::vector<double> Y;
  bool Parsed = true;
};
TCsvRows ParseCsv(const QByteArray& Bytes) {
  TCsvRows Rows;
  const QList<QByteArray> Lines = Bytes.split('\n');
  for (qsizetype I = 1; I < Lines.size(); ++I) {
    if (Lines[I].isEmpty()) continue;
    const QList<QByteArray> Fields = Lines[I].split(',');
    if (Fields.size() != 2) return Rows.Parsed = false, Rows;
    double Values[2];
    for (int F = 0; F < 2; ++F) {
      const char* Begin = Fields[F].constData();
      const char* End = Begin + Fields[F].size();
      const auto Result = std::from_chars(Begin, End, Values[F]);
      if (Result.ec != std::errc() || Result.ptr != End) return Rows.Parsed = false, Rows;
    }
    Rows.X.push_back(Values[0]);
    Rows.Y.push_back(Values[1]);
  }
  return Rows;
}

TEST_F(TMenuChart, DataFileReadsBackEveryValueOfEachView) {
  struct TCase {
    TKind Kind;
    bool Log;
    std::size_t Rows;
    QByteArray Header;
  };
  const TCase Cases[] = {
      {kAmplitude, false, 512, "\"Frequency in Hz\",\"Amplitude in mm/s\"\n"},
      {kAmplitude, true, 512, "\"Frequency in Hz\",\"Amplitude [dB]\"\n"},
      {kPower, false, 512, "\"Frequency in Hz\",\"Power\"\n"},
      {kTime, false, 1024, "\"Time in msec\",\"Amplitude in mm/s\"\n"},
  };
  for (const TCase& C : Cases) {
    Draw(C.Kind, C.Log, "50");
    Menu->TakeSnapshot();
    QString Reason;
    const QString Path = PathOf(QStringLiteral("data.csv"));
    ASSERT_TRUE(WriteWholeFile(Path, CsvBytes(Menu->Snapshot()), {}, Reason)) << Reason.toStdString();
    const QByteArray Bytes = Read(Path);
    EXPECT_TRUE(Bytes.startsWith(C.Header)) << Bytes.left(60).toStdString();
    EXPECT_FALSE(Bytes.contains('\r'));
    EXPECT_TRUE(Bytes.endsWith('\n'));
    const TCsvRows Rows = ParseCsv(Bytes);
    ASSERT_TRUE(Rows.Parsed);
    ASSERT_EQ(Rows.X.size(), C.Rows);
    std::vector<TDataPoint> Points;
    CollectChartPoints(*Chart, Points);
    ASSERT_EQ(Points.size(), C.Rows);
    for (std::size_t I = 0; I < C.Rows; ++I) {
      ASSERT_EQ(Rows.X[I], Points[I].X) << I;
      ASSERT_EQ(static_cast<float>(Rows.Y[I]), static_cast<float>(Points[I].Y)) << I;
    }
    if (C.Kind == kAmplitude && !C.Log) {
      EXPECT_EQ(Rows.X[50], 50);
      EXPECT_NEAR(Rows.Y[50], 1, 1e-6);
      EXPECT_TRUE(Bytes.contains("\n50,1\n") || Bytes.contains("\n50,0.99999")) << "line 50";
    }
    if (C.Log) {
      EXPECT_EQ(Rows.Y[50], 0);
    }
  }
}

TEST_F(TMenuChart, GermanLocaleCommaInTheReadoutPointInTheFile) {
  ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
  std::vector<TDataPoint> Points;
  CollectChartPoints(*Chart, Points);
  const TReadout R = ReadoutAt(ChartReadoutInput(*Chart, Points, Chart->PlotRect(), false), 39 + 50 * 421.0 / 512, 100);
  EXPECT_EQ(R.YLine, "1,000 mm/s");
  const std::string Text = FormatChartCsv("a,\"b\"", "c", Points.data(), Points.size());
  EXPECT_EQ(Text.substr(0, 14), "\"a,\"\"b\"\"\",\"c\"\n");
  const QByteArray Bytes = CsvBytes(SnapshotOf(*Chart));
  for (const QByteArray& Line : Bytes.split('\n').mid(1)) {
    if (!Line.isEmpty()) {
      ASSERT_EQ(Line.count(','), 1) << Line.toStdString();
    }
  }
  EXPECT_TRUE(Bytes.contains('.'));
}

// The PNG's own chunks: pHYs (pixels per metre, unit metre) and the tEXt entry.
bool HasPhys(const QByteArray& Png, quint32 PerMetre) {
  QByteArray Chunk("pHYs");
  for (int Axis = 0; Axis < 2; ++Axis)
    for (int Shift = 24; Shift >= 0; Shift -= 8) Chunk += static_cast<char>((PerMetre >> Shift) & 0xFF);
  Chunk += '\1';
  return Png.contains(Chunk);
}

TEST_F(TMenuChart, ImageFileIsTheChartsPictureWithItsRatio) {
  Menu->TakeSnapshot();
  const QByteArray Png = PngBytes(Menu->Snapshot().Picture);
  const QString Path = PathOf(QStringLiteral("chart.png"));
  QString Reason;
  ASSERT_TRUE(WriteWholeFile(Path, Png, {}, Reason));
  QImageReader Reader(Path);
  const QImage Back = Reader.read();
  ASSERT_FALSE(Back.isNull());
  EXPECT_EQ(Back.convertToFormat(QImage::Format_RGB32), Chart->ScreenImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(Back.text(QStringLiteral("Device pixel ratio")), QStringLiteral("1"));
  EXPECT_TRUE(HasPhys(Read(Path), 3780));
  EXPECT_TRUE(Read(Path).contains(QByteArray("tEXtDevice pixel ratio\0" "1", 24)));
  // A picture at twice the resolution records its ratio.
  QImage Doubled = Chart->ScreenImage().scaled(976, 540);
  Doubled.setDevicePixelRatio(2);
  const QByteArray Png2 = PngBytes(Doubled);
  EXPECT_TRUE(HasPhys(Png2, 7560));
  EXPECT_TRUE(Png2.contains(QByteArray("tEXtDevice pixel ratio\0" "2", 24)));
  Menu->CopyImage();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            Chart->ScreenImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(TMenuChart, RightClickAndDSavesTheDataUnderTheDefaultName) {
  Chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Chart.get()));
  QStringList Captions;
  bool Opened = false;
  QTimer::singleShot(0, [&] {
    auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Popup) return;
    Opened = true;
    for (QAction* Action : Popup->actions()) Captions << Action->text();
    QTest::keyClick(Popup, Qt::Key_D);
  });
  Answer = PathOf(QStringLiteral("upper.csv"));
  TChartMenu::RememberFolder(QString());
  const QString Start = TChartMenu::StartFolder();  // documents, or home
  // Through the window, as the platform delivers it, which turns it into a context-menu event.
  QTest::mouseClick(Chart->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
  ASSERT_TRUE(Opened);
  EXPECT_EQ(Captions, (QStringList{"&Copy Image", "Save &Image\u2026", "Save &Data\u2026", "", "&Reset Zoom"}));
  ASSERT_EQ(Prompts.size(), 1);
  EXPECT_EQ(Prompts[0], "Save Data|" + QDir(Start).filePath("quenzel-upper-amplitude.csv"));
  EXPECT_EQ(ParseCsv(Read(Answer)).X.size(), 512u);
  // The next prompt opens where the last file went, for both panes.
  EXPECT_EQ(TChartMenu::StartFolder(), Folder.path());
  Draw(kAmplitude, true, "50");
  Menu->TakeSnapshot();
  Answer.clear();  // cancelled: nothing happens
  Menu->SaveImage();
  EXPECT_EQ(Prompts.last(), "Save Image|" + PathOf("quenzel-upper-amplitude-db.png"));
  EXPECT_TRUE(Messages.isEmpty());
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"upper.csv"});
}

TEST_F(TMenuChart, KeyboardOpensTheMenuOnlyWhenTheChartHasFocus) {
  EXPECT_EQ(Chart->focusPolicy(), Qt::ClickFocus);
  Chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Chart.get()));
  for (const bool MenuKey : {false, true}) {
    bool Opened = false;
    QTimer::singleShot(0, [&] {
      if (auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        Opened = true;
        Popup->close();
      }
    });
    if (MenuKey) {
      QContextMenuEvent Event(QContextMenuEvent::Keyboard, QPoint(5, 5), Chart->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(Chart.get(), &Event);
    } else {
      QTest::keyClick(Chart.get(), Qt::Key_F10, Qt::ShiftModifier);
    }
    EXPECT_TRUE(Opened) << MenuKey;
  }
}

TEST_F(TMenuChart, WhileRunGoesOnTheFilesShowTheMomentTheMenuOpened) {
  Menu->TakeSnapshot();
  const QImage Then = Chart->ScreenImage().copy();
  BeforeAnswer = [this] { Draw(kAmplitude, false, "80"); };  // a tick while the prompt is open
  Answer = PathOf(QStringLiteral("then.csv"));
  Menu->SaveData();
  const TCsvRows Rows = ParseCsv(Read(Answer));
  ASSERT_EQ(Rows.Y.size(), 512u);
  EXPECT_NEAR(Rows.Y[50], 1, 1e-6);
  EXPECT_NEAR(Rows.Y[80], 0, 1e-6);
  Answer = PathOf(QStringLiteral("then.png"));
  BeforeAnswer = [this] { Draw(kAmplitude, true, "120"); };
  Menu->SaveImage();
  EXPECT_EQ(QImage(Answer).convertToFormat(QImage::Format_RGB32), Then.convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(Chart->ScreenImage().convertToFormat(QImage::Format_RGB32), Then.convertToFormat(QImage::Format_RGB32));
}

// A QSaveFile that fails at one step, as a full disk, a refused folder or
// a failed rename would.
class TFailingTarget : public TSaveFileTarget {
public:
  enum TStep { kOpen, kWrite, kCommit };
  explicit TFailingTarget(TStep Step) : FStep(Step) {}
  bool Open(const QString& Path) override {
    if (FStep == kOpen) return FReason = "Permission denied", false;
    return TSaveFileTarget::Open(Path);
  }
  bool Write(const QByteArray& Bytes) override {
    if (FStep != kWrite) return TSaveFileTarget::Write(Bytes);
    TSaveFileTarget::Write(Bytes.left(Bytes.size() / 2));  // half of it reaches the disk
    return FReason = "No space left on device", false;
  }
  bool Commit() override {
    if (FStep != kCommit) return TSaveFileTarget::Commit();
    FFile.cancelWriting();
    FFile.commit();
    return FReason = "Rename failed", false;
  }
  QString ErrorString() const override { return FReason.isEmpty() ? TSaveFileTarget::ErrorString() : FReason; }

private:
  TStep FStep;
  QString FReason;
};

TEST_F(TMenuChart, FailedWritesKeepTheOldFileAndSayWhy) {
  const QByteArray Old = "old contents\n";
  struct TCase {
    const char* Name;
    std::function<std::unique_ptr<TFileTarget>()> Target;
    QString Reason;
  };
  const TCase Cases[] = {
      {"open", [] { return std::make_unique<TFailingTarget>(TFailingTarget::kOpen); }, "Permission denied"},
      {"write", [] { return std::make_unique<TFailingTarget>(TFailingTarget::kWrite); }, "No space left on device"},
      {"commit", [] { return std::make_unique<TFailingTarget>(TFailingTarget::kCommit); }, "Rename failed"},
  };
  for (const bool Image : {false, true})
    for (const TCase& C : Cases) {
      const QString Path = PathOf(QStringLiteral("kept.") + (Image ? "png" : "csv"));
      WriteBytes(Path, Old);
      Messages.clear();
      Menu->SetTarget(C.Target);
      Answer = Path;
      Image ? Menu->SaveImage() : Menu->SaveData();
      EXPECT_EQ(Read(Path), Old) << C.Name;
      ASSERT_EQ(Messages.size(), 1) << C.Name;
      EXPECT_EQ(Messages[0], "Could not save \"" + QDir::toNativeSeparators(Path) + "\": " + C.Reason);
      EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{QFileInfo(Path).fileName()}) << C.Name;
      QFile::remove(Path);
    }
  // A folder is no file to write over; the real QSaveFile says so.
  Menu->SetTarget({});
  Messages.clear();
  Answer = Folder.path();
  Menu->SaveData();
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_TRUE(Messages[0].startsWith("Could not save \"" + QDir::toNativeSeparators(Folder.path()) + "\": "));
  EXPECT_GT(Messages[0].size(), QDir::toNativeSeparators(Folder.path()).size() + 20);
  EXPECT_TRUE(QFileInfo(Folder.path()).isDir());
}

// Both panes of the window carry a menu and a readout, and a failed save
// shows its one box through the window's guard, as the charts' warnings do.
TEST(WindowMenus, BothPanesAndTheWindowsWarningGuard) {
  TTestForm Form;
  QStringList Shown;
  Form.ShowWarning = [&Shown](const QString& Text) { Shown << Text; };
  const QString Panes[] = {"upper", "lower"};
  int Pane = 0;
  for (TTechGraph* Chart : {Form.TechGraph1, Form.TechGraph2}) {
    const QList<TChartMenu*> Menus = Chart->findChildren<TChartMenu*>();
    ASSERT_EQ(Menus.size(), 1);
    EXPECT_EQ(Chart->findChildren<TReadoutOverlay*>().size(), 1);
    EXPECT_EQ(Chart->focusPolicy(), Qt::ClickFocus);
    QString Suggested;
    Menus[0]->SetPrompt([&Suggested](QWidget*, const QString&, const QString& Path, const QString&) {
      Suggested = Path;
      return QDir::tempPath();  // a folder: the save fails
    });
    Menus[0]->TakeSnapshot();
    Menus[0]->SaveData();
    EXPECT_TRUE(Suggested.endsWith("quenzel-" + Panes[Pane++] + (Chart == Form.TechGraph1 ? "-amplitude.csv" : "-time.csv")))
        << Suggested.toStdString();
  }
  ASSERT_EQ(Shown.size(), 2);
  EXPECT_TRUE(Shown[0].startsWith("Could not save \"" + QDir::toNativeSeparators(QDir::tempPath()) + "\": "));
}
}  // namespace

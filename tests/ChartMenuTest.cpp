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
#include "PaneSize.h"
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

#include <QLabel>
#include <QMessageBox>
#include <QTextLayout>

#include <charconv>
#include <clocale>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Readable texts in failure messages.
void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }

namespace {
// The whole program runs in German, set before the application starts.
[[maybe_unused]] const bool GermanLocale = [] {
  // Two settings are needed because they reach different readers: Qt takes QLocale::system() from
  // the environment on Unix, while the C library keeps its own locale. Where de_DE.UTF-8 is not
  // installed, setlocale returns null and changes nothing.
  qputenv("LC_ALL", "de_DE.UTF-8");
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where the C library has it
  return true;
}();

// Draw picks the view from this: kTime draws the signal itself, the other two draw the spectrum
// through the same view class.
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
    Chart->resize(TPaneSize::Width, TPaneSize::Height);
    Chart->SetWarningHandler([](const QString&) {});
    Chart->SetChartFont(QStringLiteral("Arial"), -13);
    Menu = new TChartMenu(Chart.get(), QStringLiteral("upper"));
    Menu->SetMessageHandler([this](const QString& Text) { Messages << Text; });
    // Stands in for the file dialog. It notes what was asked, then runs BeforeAnswer while the
    // dialog would still be open, and only then reads Answer, so a hook may still change the
    // answer. An empty Answer counts as a cancelled dialog.
    Menu->SetPrompt([this](QWidget*, const QString& Caption, const QString& Path, const QString&) {
      Prompts << Caption + "|" + Path;
      if (BeforeAnswer) BeforeAnswer();
      return Answer;
    });
    Draw(kAmplitude, false, "50");
    Menu->TakeSnapshot();  // as an opened menu has it
  }

  // Fills Signal and Spectrum anew and draws them into the chart; the view is gone on return and
  // the chart keeps what it drew. The menu's snapshot is not renewed here, so a test that wants
  // the new drawing in its files must call TakeSnapshot afterwards. Log has no effect for kTime.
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
  // A file that cannot be opened gives the same empty array as an empty file, so a test that must
  // tell them apart checks for existence as well.
  static QByteArray Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  static void WriteBytes(const QString& Path, const QByteArray& Bytes) {
    QFile File(Path);
    // A failed assertion returns from this helper only and the calling test goes on. The bytes are
    // complete on disk once File is destroyed at the end of the function.
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
  }

  // Deletes the folder with its contents when the fixture goes, so each test begins with an empty
  // one.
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
// Strict on purpose: each row must have exactly two fields, each read to its last character. A
// decimal comma such as "0,5,1,0" gives four fields and clears Parsed. The header is skipped
// unread, and so is the empty piece that split leaves after the final newline.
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
      // from_chars ignores the locale and takes only a point as the decimal separator, so the
      // German setting cannot hide a wrong file. Comparing ptr with End rejects fields with
      // anything left over behind the number.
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
    // The expected values come from the chart's model and not from the spectrum, so the comparison
    // covers just the way from chart to file.
    CollectChartPoints(Chart->Model(), Points);
    ASSERT_EQ(Points.size(), C.Rows);
    for (std::size_t I = 0; I < C.Rows; ++I) {
      // X must come back as the identical double, while Y only has to agree once both sides are
      // rounded to float.
      ASSERT_EQ(Rows.X[I], Points[I].X) << I;
      ASSERT_EQ(static_cast<float>(Rows.Y[I]), static_cast<float>(Points[I].Y)) << I;
    }
    if (C.Kind == kAmplitude && !C.Log) {
      EXPECT_EQ(Rows.X[50], 50);
      EXPECT_NEAR(Rows.Y[50], 1, 1e-6);
      // The leading newline ties the match to the start of a row, so "150,1" does not count. Both
      // forms are accepted because the computed amplitude may end just below 1.
      EXPECT_TRUE(Bytes.contains("\n50,1\n") || Bytes.contains("\n50,0.99999")) << "line 50";
    }
    if (C.Log) {
      EXPECT_EQ(Rows.Y[50], 0);
    }
  }
}

TEST_F(TMenuChart, GermanLocaleCommaInTheReadoutPointInTheFile) {
  // Precondition of the whole test: with a point as the system's separator, the checks below would
  // pass without showing anything.
  ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
  std::vector<TDataPoint> Points;
  CollectChartPoints(Chart->Model(), Points);
  // The position is that of the 50 Hz line: 39 + 50 * 421 / 512 is about 80.1. The amplitude there
  // is 1, which the readout shows with three decimals and the German comma.
  const TReadout R = ReadoutAt(ChartReadoutInput(Chart->Model(), Points, Chart->PlotRect(), false), 39 + 50 * 421.0 / 512, 100);
  EXPECT_EQ(R.YLine, "1,000 mm/s");
  const std::string Text = FormatChartCsv("a,\"b\"", "c", Points.data(), Points.size());
  // Each inner quote is doubled and the whole text is quoted, so a,"b" becomes "a,""b""" and its
  // comma separates nothing. The two headers with their newline make exactly 14 characters.
  EXPECT_EQ(Text.substr(0, 14), "\"a,\"\"b\"\"\",\"c\"\n");
  const QByteArray Bytes = CsvBytes(SnapshotOf(*Chart));
  // The header is left out because its quoted text may hold commas. In a data row the one comma is
  // the separator; a decimal comma would bring a second.
  for (const QByteArray& Line : Bytes.split('\n').mid(1)) {
    if (!Line.isEmpty()) {
      ASSERT_EQ(Line.count(','), 1) << Line.toStdString();
    }
  }
  // At least one value has a fraction; with whole numbers alone the comma count above would prove
  // nothing.
  EXPECT_TRUE(Bytes.contains('.'));
}

TEST(ChartCsv, ColumnsFollowTheYValueUnderTheirQuotedHeaders) {
  // A windowed first sample of -0 is written "0", a real negative with ASCII '-'.
  const std::vector<TDataPoint> Points = {{0, -0.0}, {1, 0.5}, {2, -0.25}};
  // The second column has a value for the first row only. The later rows keep its comma and leave
  // the field empty, as in "1,0.5,0,", so that every row has as many fields as the header.
  const std::vector<TCsvColumn> Columns = {{"reference 1 (Hanning, zero padding 1024)", {{0, 2}, {1, -0.0}, {2, 4}}},
                                           {"reference 2 (\"x\")", {{0, 1e-9}}}};
  EXPECT_EQ(FormatChartCsv("Frequency in Hz", "Amplitude in mm/s", Points.data(), Points.size(), Columns),
            "\"Frequency in Hz\",\"Amplitude in mm/s\",\"reference 1 (Hanning, zero padding 1024)\","
            "\"reference 2 (\"\"x\"\")\"\n"
            "0,0,2,1e-09\n1,0.5,0,\n2,-0.25,4,\n");
}

// The PNG's own chunks: pHYs (pixels per metre, unit metre) and the tEXt entry.
bool HasPhys(const QByteArray& Png, quint32 PerMetre) {
  // Builds the chunk's type and data as PNG stores them: the same number twice, high byte first,
  // then the unit byte 1. For 3780, which is 0x0EC4, each axis gives 00 00 0E C4.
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
  // QImage's comparison also looks at the pixel format, and a PNG may be read back in another one
  // than the chart paints in. Both sides are brought to RGB32 so that only the pixels count.
  EXPECT_EQ(Back.convertToFormat(QImage::Format_RGB32), Chart->ScreenImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(Back.text(QStringLiteral("Device pixel ratio")), QStringLiteral("1"));
  EXPECT_TRUE(HasPhys(Read(Path), 3780));
  // The length is given because the text holds a zero byte, where a plain literal would end: 4 for
  // the type, 18 for the keyword, 1 for the zero and 1 for the digit make 24. The literal is split
  // so that the digit is not read as part of the octal escape.
  EXPECT_TRUE(Read(Path).contains(QByteArray("tEXtDevice pixel ratio\0" "1", 24)));
  // A picture at twice the resolution records its ratio.
  QImage Doubled = Chart->ScreenImage().scaled(976, 540);
  // 976 x 540 is twice the chart's 488 x 270. Setting the ratio leaves the pixels alone, and the
  // density written to the file doubles from 3780 to 7560.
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
  // The click below does not return while the menu is open, so the timer is set first and fires
  // inside the menu's own event loop. The captions are read before the key, which triggers the
  // entry by its mnemonic and closes the menu.
  QTimer::singleShot(0, [&] {
    auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Popup) return;
    Opened = true;
    for (QAction* Action : Popup->actions()) Captions << Action->text();
    QTest::keyClick(Popup, Qt::Key_D);
  });
  Answer = PathOf(QStringLiteral("upper.csv"));
  // The remembered folder is static and outlives each test, so it is emptied here to get the
  // default back. Start is read before the save, which moves it.
  TChartMenu::RememberFolder(QString());
  const QString Start = TChartMenu::StartFolder();  // documents, or home
  // Through the window, as the platform delivers it, which turns it into a context-menu event.
  QTest::mouseClick(Chart->windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
  ASSERT_TRUE(Opened);
  // The empty caption is the separator before the zoom entry.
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
  // The cancelled image save left nothing behind, not even an empty file.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"upper.csv"});
}

TEST_F(TMenuChart, KeyboardOpensTheMenuOnlyWhenTheChartHasFocus) {
  EXPECT_EQ(Chart->focusPolicy(), Qt::ClickFocus);
  Chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Chart.get()));
  for (const bool MenuKey : {false, true}) {
    bool Opened = false;
    // Opening the menu blocks the sender of the event, so the popup has to be closed from a timer;
    // otherwise the test would hang in the menu's loop.
    QTimer::singleShot(0, [&] {
      if (auto* Popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        Opened = true;
        Popup->close();
      }
    });
    if (MenuKey) {
      // A key click reaches the chart as a key event only. The menu key's effect is therefore sent
      // directly, as the context-menu event with keyboard as its reason.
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
  // A deep copy, so that later painting into the chart's image cannot alter the picture to compare
  // with.
  const QImage Then = Chart->ScreenImage().copy();
  BeforeAnswer = [this] { Draw(kAmplitude, false, "80"); };  // a tick while the prompt is open
  Answer = PathOf(QStringLiteral("then.csv"));
  Menu->SaveData();
  const TCsvRows Rows = ParseCsv(Read(Answer));
  ASSERT_EQ(Rows.Y.size(), 512u);
  // The saved rows still show the 50 Hz sine. Had SaveData read the chart after the prompt, the
  // peak would stand in row 80.
  EXPECT_NEAR(Rows.Y[50], 1, 1e-6);
  EXPECT_NEAR(Rows.Y[80], 0, 1e-6);
  // No snapshot is taken between the two saves: the chart has been redrawn twice by the time the
  // image is written, yet it must match the picture from before the first save.
  Answer = PathOf(QStringLiteral("then.png"));
  BeforeAnswer = [this] { Draw(kAmplitude, true, "120"); };
  Menu->SaveImage();
  EXPECT_EQ(QImage(Answer).convertToFormat(QImage::Format_RGB32), Then.convertToFormat(QImage::Format_RGB32));
  // Makes sure the redraw really changed the chart, without which the line above would prove
  // nothing.
  EXPECT_NE(Chart->ScreenImage().convertToFormat(QImage::Format_RGB32), Then.convertToFormat(QImage::Format_RGB32));
}

// A QSaveFile that fails at one step, as a full disk, a refused folder or
// a failed rename would.
class TFailingTarget : public TSaveFileTarget {
public:
  // The step that fails; the steps before it run on the real QSaveFile, so its temporary file
  // exists by the time kWrite or kCommit fails.
  enum TStep { kOpen, kWrite, kCommit };
  explicit TFailingTarget(TStep Step) : FStep(Step) {}
  bool Open(const QString& Path) override {
    // The comma expression stores the reason and returns false in one statement.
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
    // After cancelWriting, commit discards the temporary file and leaves the target alone. Calling
    // commit first would replace the old file and defeat the test.
    FFile.cancelWriting();
    FFile.commit();
    return FReason = "Rename failed", false;
  }
  // The staged reason goes first; without one, the error of the real file is passed on.
  QString ErrorString() const override { return FReason.isEmpty() ? TSaveFileTarget::ErrorString() : FReason; }

private:
  TStep FStep;
  QString FReason;
};

TEST_F(TMenuChart, FailedWritesKeepTheOldFileAndSayWhy) {
  const QByteArray Old = "old contents\n";
  struct TCase {
    const char* Name;
    // A factory and not a target, because each save needs a fresh object with its own temporary
    // file.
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
      // The old file is the only entry, so the half-written temporary file is gone too.
      EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{QFileInfo(Path).fileName()}) << C.Name;
      // Needed for the listing above: a kept.csv left over from the first round would show up
      // beside kept.png in the second.
      QFile::remove(Path);
    }
  // A folder is no file to write over; the real QSaveFile says so.
  Menu->SetTarget({});
  Messages.clear();
  Answer = Folder.path();
  Menu->SaveData();
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_TRUE(Messages[0].startsWith("Could not save \"" + QDir::toNativeSeparators(Folder.path()) + "\": "));
  // The fixed text around the path takes 19 characters, so more than 20 beyond the path means that
  // a reason of at least two characters follows.
  EXPECT_GT(Messages[0].size(), QDir::toNativeSeparators(Folder.path()).size() + 20);
  EXPECT_TRUE(QFileInfo(Folder.path()).isDir());
}

// Runs Work in a child process whose files cannot grow past Limit bytes,
// as on a disk that fills there (SIGXFSZ ignored, so a write past the limit
// fails with EFBIG as one on a full disk fails with ENOSPC), and returns
// the texts Work gave back.
QStringList WithFileSizeLimit(rlim_t Limit, const std::function<QStringList()>& Work) {
  int Pipe[2];
  if (::pipe(Pipe) != 0) return {"pipe failed"};
  // A child is used because the limit holds for a whole process and, once the hard limit is
  // lowered, an ordinary process cannot raise it again. Work runs on the child's copy of memory:
  // what it changes in captured variables is lost to the parent, and only the returned texts come
  // back. The child leaves through _exit, so no destructor runs there and the shared temporary
  // folder survives.
  const pid_t Child = ::fork();
  if (Child == 0) {
    ::close(Pipe[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit Bound{Limit, Limit};
    ::setrlimit(RLIMIT_FSIZE, &Bound);
    // The texts travel as one string, joined by a control character that the messages do not use.
    // An empty list arrives as a list with one empty text, since splitting an empty string gives
    // one piece. The size limit applies to files and not to the pipe.
    const QByteArray Answer = Work().join(QChar(0x1F)).toUtf8();
    ::write(Pipe[1], Answer.constData(), static_cast<size_t>(Answer.size()));
    ::_exit(0);
  }
  ::close(Pipe[1]);
  QByteArray Answer;
  char Buffer[4096];
  // Reads until the child's end of the pipe closes. The parent must have closed its own writing
  // end before, or the end would never come. Waiting for the child first could block both sides if
  // the answer were larger than the pipe's buffer.
  for (ssize_t Got; (Got = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;) Answer.append(Buffer, Got);
  ::close(Pipe[0]);
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  // A crash or a signal in the child becomes a text that no caller expects, so the comparison
  // there fails.
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return {"child failed"};
  return QString::fromUtf8(Answer).split(QChar(0x1F));
}

TEST_F(TMenuChart, FullDiskLeavesNoPartFileAndTheOldFileWhole) {
  const QByteArray Old = "old contents\n";
  for (const bool Existing : {false, true})
    for (const qsizetype Size : {4 << 10, 14 << 10, 40 << 10})
      for (const bool HalfWay : {false, true}) {
        const std::string Case = std::to_string(Size) + (Existing ? " over a file" : " new") + (HalfWay ? " half" : " none");
        const QString Path = PathOf(QStringLiteral("target.csv"));
        // Clears what the round before left, so that the "new" cases really start without a
        // target.
        QFile::remove(Path);
        if (Existing) WriteBytes(Path, Old);
        const QByteArray Bytes(Size, 'x');
        // A limit of 0 refuses the first byte; half the size lets the write begin and then stops
        // it, for example at 2048 of 4096 bytes. Reason lives in the child and is therefore handed
        // back in the list.
        const QStringList Outcome = WithFileSizeLimit(HalfWay ? Size / 2 : 0, [&] {
          QString Reason;
          const bool Written = WriteWholeFile(Path, Bytes, {}, Reason);
          return QStringList{Written ? "written" : "failed", Reason};
        });
        ASSERT_EQ(Outcome.size(), 2) << Case;
        EXPECT_EQ(Outcome[0], "failed") << Case;
        EXPECT_EQ(Outcome[1], "File too large") << Case;
        EXPECT_EQ(QFileInfo::exists(Path), Existing) << Case;
        if (Existing) {
          EXPECT_EQ(Read(Path), Old) << Case;
        }
        // Counts the files in the folder to catch a temporary file left under whatever name.
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), Existing ? 1 : 0) << Case;
      }
  // With room enough the same write goes through whole.
  const QString Path = PathOf(QStringLiteral("target.csv"));
  const QByteArray Bytes(40 << 10, 'y');
  // The limit equals the size, so the last byte still fits. A failure hands back its reason, which
  // then appears in the test's output.
  EXPECT_EQ(WithFileSizeLimit(Bytes.size(), [&] {
              QString Reason;
              return QStringList{WriteWholeFile(Path, Bytes, {}, Reason) ? "written" : Reason};
            }),
            QStringList{"written"});
  EXPECT_EQ(Read(Path), Bytes);
}

TEST_F(TMenuChart, FullDiskThroughTheMenuShowsOneMessage) {
  for (const bool Image : {false, true}) {
    const QString Path = PathOf(Image ? "kept.png" : "kept.csv");
    // The parent writes this file before the limit exists, which is why 20 KiB are possible here
    // while the save in the child stops at 256 bytes.
    const QByteArray Old(20 << 10, 'o');
    WriteBytes(Path, Old);
    Answer = Path;
    Messages.clear();
    // The message handler appends to the child's Messages, so they have to be returned; the
    // parent's list stays empty.
    const QStringList Shown = WithFileSizeLimit(256, [&] {
      Image ? Menu->SaveImage() : Menu->SaveData();
      return Messages;
    });
    EXPECT_EQ(Shown, QStringList{"Could not save \"" + QDir::toNativeSeparators(Path) + "\": File too large"});
    EXPECT_EQ(Read(Path), Old);
  }
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), (QStringList{"kept.csv", "kept.png"}));
}

// The temporary file is the name plus ".XXXXXX"; a name that leaves no room
// for it fails with a reason, and the file of that name stays as it was.
TEST_F(TMenuChart, LongNamesSayWhyAndTheMessageWrapsThePath) {
  struct TCase {
    int Bytes;
    bool Saved;
  };
  // A file name may have 255 bytes on the usual file systems. The temporary suffix takes 7, so 248
  // just fits and 249 would need 256. At 300 the target itself could not exist, which is why the
  // old file is written and read only up to 255.
  for (const TCase C : {TCase{248, true}, TCase{249, false}, TCase{255, false}, TCase{300, false}}) {
    const QString Name = QString(C.Bytes - 4, QLatin1Char('n')) + ".csv";
    const QString Path = PathOf(Name);
    const QByteArray Old = "old\n";
    if (C.Bytes <= 255) WriteBytes(Path, Old);
    Messages.clear();
    Answer = Path;
    Menu->SaveData();
    if (C.Saved) {
      EXPECT_TRUE(Messages.isEmpty()) << C.Bytes;
      EXPECT_EQ(ParseCsv(Read(Path)).X.size(), 512u);
    } else {
      ASSERT_EQ(Messages.size(), 1) << C.Bytes;
      // The message puts zero-width spaces into the path to give it places to wrap. They are
      // removed from a copy, since the message box below needs them in the original.
      EXPECT_EQ(QString(Messages[0]).remove(QChar(0x200B)),
                "Could not save \"" + QDir::toNativeSeparators(Path) + "\": File name too long for a safe save");
      if (C.Bytes <= 255) {
        EXPECT_EQ(Read(Path), Old) << C.Bytes;
      }
    }
    QFile::remove(Path);
  }
  // The box shows the message whole: no line of its label is wider than the label.
  QMessageBox Box(QMessageBox::Warning, "Warning", Messages.last());
  Box.show();
  const auto* Label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(Label, nullptr);
  // Lays the text out again at the label's width. A piece without a place to break would keep a
  // natural width beyond it and be cut off on screen.
  QTextLayout Layout(Label->text(), Label->font());
  Layout.beginLayout();
  int Lines = 0;
  for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine(), ++Lines) {
    // The width has to be set before the next line is created, because it decides where this line
    // ends and the next one starts.
    Line.setLineWidth(Label->contentsRect().width());
    EXPECT_LE(Line.naturalTextWidth(), Label->contentsRect().width()) << Lines;
  }
  Layout.endLayout();
  EXPECT_GT(Lines, 2);
}

// Past the bitmap bound a chart shows only its background: there is no
// picture to copy or save, and the menu says so instead of writing nothing.
TEST_F(TMenuChart, ChartsBeyondTheBitmapBoundSayTheyHaveNoPicture) {
  Chart->resize(20000, 1000);
  Chart->Paint();
  ASSERT_TRUE(Chart->ScreenImage().isNull());
  // The snapshot from SetUp still holds the small chart's picture, so a new one is needed for the
  // menu to find none.
  Menu->TakeSnapshot();
  // A marker: if the copy put anything on the clipboard, even an empty image, this text would be
  // gone.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  Answer = PathOf(QStringLiteral("wide.png"));
  Menu->CopyImage();
  Menu->SaveImage();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
  ASSERT_EQ(Messages.size(), 2);
  EXPECT_EQ(Messages[0], "The chart is too large for an image: it has no picture beyond 8192 pixels a side.");
  EXPECT_EQ(Messages[1], Messages[0]);
  // The refusal comes before the file dialog, so nobody is asked for a name that cannot be used.
  EXPECT_TRUE(Prompts.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Answer));
  // The data needs no picture, so the same snapshot still saves all its rows.
  Answer = PathOf(QStringLiteral("wide.csv"));
  Menu->SaveData();
  EXPECT_EQ(ParseCsv(Read(Answer)).X.size(), 512u);
}

// Both panes of the window carry a menu and a readout, and a failed save
// shows its one box through the window's guard, as the charts' warnings do.
TEST(WindowMenus, BothPanesAndTheWindowsWarningGuard) {
  TTestForm Form;
  QStringList Shown;
  // Takes the place of the window's warning box, which would otherwise wait for a click.
  Form.Hooks().ShowWarning = [&Shown](const QString& Text) { Shown << Text; };
  const QString Panes[] = {"upper", "lower"};
  int Pane = 0;
  for (TTechGraph* Chart : {Form.TechGraph1, Form.TechGraph2}) {
    const QList<TChartMenu*> Menus = Chart->findChildren<TChartMenu*>();
    ASSERT_EQ(Menus.size(), 1);
    EXPECT_EQ(Chart->findChildren<TReadoutOverlay*>().size(), 1);
    EXPECT_EQ(Chart->focusPolicy(), Qt::StrongFocus) << "in the window, Tab reaches the charts too";
    QString Suggested;
    Menus[0]->SetPrompt([&Suggested](QWidget*, const QString&, const QString& Path, const QString&) {
      Suggested = Path;
      return QDir::tempPath();  // a folder: the save fails
    });
    Menus[0]->TakeSnapshot();
    Menus[0]->SaveData();
    // The suggested name joins the pane's name and its view: the new window shows the amplitude
    // above and the time signal below. Pane moves on within this expression, so it must be
    // evaluated once per chart.
    EXPECT_TRUE(Suggested.endsWith("quenzel-" + Panes[Pane++] + (Chart == Form.TechGraph1 ? "-amplitude.csv" : "-time.csv")))
        << Suggested.toStdString();
  }
  // Two panes with one failed save each give exactly two messages.
  ASSERT_EQ(Shown.size(), 2);
  EXPECT_TRUE(Shown[0].startsWith("Could not save \"" + QDir::toNativeSeparators(QDir::tempPath()) + "\": "));
}
}  // namespace

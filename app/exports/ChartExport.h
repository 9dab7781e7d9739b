#pragma once
// What the chart menu takes out of a chart and how it writes it: a snapshot
// of the chart's own picture and data, the PNG and CSV bytes made from it,
// the default file names, and a write that never leaves a half file nor
// destroys an existing one (QSaveFile: a temporary file in the target's
// folder, renamed over the target once every byte is on the disk).

#include "ChartModel.h"
#include "Readout.h"

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TTechGraph;

// The chart as the menu found it when it opened.
struct TChartSnapshot {
  QImage Picture;  // the chart's own picture at device resolution, no overlay
  TChartModel Data;  // its state, without its handlers
  QSize Logical;     // its size in logical pixels
};
TChartSnapshot SnapshotOf(const TTechGraph& Chart);

// PNG of Picture with its device pixel ratio r recorded as pHYs = 3780 r
// pixels per metre and as the text entry "Device pixel ratio", and, when
// given, the setup it was drawn from as the text entry "quenzel-setup".
QByteArray PngBytes(const QImage& Picture, const QString& Setup = QString());
QByteArray CsvBytes(const TChartSnapshot& Snapshot);

// quenzel-<pane>-<view>[-db].<extension>, e.g. quenzel-upper-amplitude-db.csv.
QString DefaultFileName(const QString& Pane, const TReadoutDescription& Description, const QString& Extension);

// The steps of writing one file; the default runs them on a QSaveFile, and
// tests put a failure into any of them.
class TFileTarget {
public:
  virtual ~TFileTarget() = default;
  virtual bool Open(const QString& Path) = 0;
  virtual bool Write(const QByteArray& Bytes) = 0;
  virtual bool Commit() = 0;
  // The system's reason for the last failure.
  virtual QString ErrorString() const = 0;
};

// The reason given for a name that leaves no room for the temporary file's
// ".XXXXXX" within the folder's longest name.
QString SafeSaveNameTooLong();

class TSaveFileTarget : public TFileTarget {
public:
  bool Open(const QString& Path) override;
  bool Write(const QByteArray& Bytes) override;
  bool Commit() override;
  QString ErrorString() const override;

protected:
  bool Fail(int Error);

  QSaveFile FFile;
  QString FReason;  // a failure found here rather than by FFile
};

using TTargetFactory = std::function<std::unique_ptr<TFileTarget>()>;
std::unique_ptr<TFileTarget> SaveFileTarget();

// Writes Bytes to Path through a new target (a QSaveFile when Target is
// empty). On failure, Path is as it was and Reason the system's reason.
bool WriteWholeFile(const QString& Path, const QByteArray& Bytes, const TTargetFactory& Target, QString& Reason);

// Path with invisible break points (U+200B) in runs too long to wrap, so a
// message box can show a long path whole.
QString BreakablePath(const QString& Path);

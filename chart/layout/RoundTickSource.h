#pragma once
// The ticks of a zoomed linear axis as a tick source: major ticks at the
// round steps of RoundTicks.h inside the shown range, labels in fixed
// notation with the step's decimals in the locale's separator, nine minor
// marks a step (also before the first and after the last major tick) and a
// grid line on every major tick but one on the axis itself. Labels are
// centred on their ticks and kept within the axis; the layout thins them
// as it thins the chart's own.

#include "RoundTicks.h"
#include "TickLayout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TRoundTicks : public TTickSource {
public:
  // Axis.Min..Axis.Max is the shown range over Span pixels, labels in
  // Separator. A range without a sound mapping faults on the first
  // question, as the layout expects.
  TRoundTicks(const TAxisDescription& Axis, std::int32_t Span, std::string_view Separator = ".");

  // -1 when no round step falls inside the range: no ticks at all. After a
  // fault, tick 0 is asked for and faults again.
  std::int32_t Intervals() const override { return FFault ? 0 : static_cast<std::int32_t>(FMajor.size()) - 1; }
  long double Major(std::int32_t I) const override;
  std::int32_t MinorCount() const override { return FMinorCount; }
  long double Minor(std::int32_t I, std::int32_t K) const override;
  std::string LabelText(std::int32_t I) const override;
  long double LabelStart(std::int32_t I, std::int32_t Width) const override;
  std::int64_t GridLines() const override;
  long double GridLine(std::int64_t K) const override;
  // The shown range's ends themselves, in the decimals of the labels.
  std::string EndText(bool High) const override;

  // The value of major tick I.
  long double Value(std::int32_t I) const;

private:
  struct TTick {
    long double Value;
    std::int32_t Offset;
  };
  void Build(const TAxisDescription& Axis);
  const TTick& MajorTick(std::int32_t I) const;

  std::int32_t FSpan;
  double FMin, FMax;  // the shown range
  bool FFault = false;
  TRoundStep FStep;
  std::string FSeparator;
  std::vector<TTick> FMajor;                      // in offset order
  std::vector<std::vector<std::int32_t>> FMinor;  // by interval: those before it go to the first, after it to the last
  std::int32_t FMinorCount = 0;
};

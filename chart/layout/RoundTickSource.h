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
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The width in pixels a label's text takes along the axis.
using TLabelWidth = std::function<std::int32_t(const std::string& Text)>;

class TRoundTicks : public TTickSource {
public:
  // Axis.Min..Axis.Max is the shown range over Span pixels, labels in
  // Separator. A range without a sound mapping faults on the first
  // question, as the layout expects. An axis of ThreeLabelsSpan pixels or
  // more whose step would keep fewer than three labels after thinning (a
  // span of 1.01 in steps of 0.5) takes a finer 1-2-5 step that keeps three,
  // measuring the labels with Width (without it, one with three ticks).
  TRoundTicks(const TAxisDescription& Axis, std::int32_t Span, std::string_view Separator = ".",
              const TLabelWidth& Width = nullptr);
  static constexpr std::int32_t ThreeLabelsSpan = 150;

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
  void Build(const TAxisDescription& Axis, const TLabelWidth& Width);
  std::vector<TTick> MajorsOf(const TAxisDescription& Axis, const TRoundStep& Step) const;
  bool KeepsThreeLabels(const std::vector<TTick>& Majors, const TRoundStep& Step, const TLabelWidth& Width) const;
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

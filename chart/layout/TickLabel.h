#pragma once
// Tick label texts: general, fixed or scientific notation chosen by the
// decimal magnitude of the value. Plain C++; the chart passes the locale's
// decimal separator.

#include <string>
#include <string_view>

// The label of a tick with value Value for an axis of precision Precision
// (at least 1 in practice). Value must be finite.
std::string FormatTickLabel(int Precision, long double Value, std::string_view DecimalSeparator = ".");

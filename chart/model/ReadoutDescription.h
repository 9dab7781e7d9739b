#pragma once
// What a pane shows, as its readout and its exported files name it. The
// view hands it to its chart; the axis names cannot tell these ("Power" has
// no unit, the time axis shows sample indices). Texts are UTF-8.

#include <string>

struct TReadoutDescription {
  std::string View;     // "time", "amplitude", "rms", "power" or "phase"; empty: unnamed
  bool Decibel = false;  // the values are decibels
  std::string XPrefix;  // written before the X label ("sample ")
  std::string XUnit;    // written after it (" Hz")
  std::string YUnit;    // written after the Y value (" mm/s", " dB", "°")

  bool operator==(const TReadoutDescription& Other) const {
    return View == Other.View && Decibel == Other.Decibel && XPrefix == Other.XPrefix && XUnit == Other.XUnit &&
           YUnit == Other.YUnit;
  }
  bool operator!=(const TReadoutDescription& Other) const { return !(*this == Other); }
};

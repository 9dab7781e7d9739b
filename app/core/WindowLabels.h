#pragma once
// How the program names a window and writes its parameter: the caption with
// the parameter ("Kaiser (β 8.6)", "Dolph-Chebyshev (100 dB)"), the
// parameter edit's label ("β:", "dB:") and text, reading a typed parameter
// and stepping it on its grid. Plain C++; texts are UTF-8, Separator is the
// decimal separator to write and read ("." on the command line, the
// locale's on screen).

#include <string>

// The parameter as the edit and the captions write it: up to six decimals,
// trailing zeros dropped ("8.6", "0.55", "3", "100", "8.63").
std::string WindowParameterText(int Window, double Parameter, const std::string& Separator);

// Window's caption, and for an adjustable window its parameter in brackets:
// the symbol first ("Kaiser (β 8.6)"), or the unit last where the parameter
// has one ("Dolph-Chebyshev (100 dB)"). "" outside the table.
std::string WindowTitle(int Window, double Parameter, const std::string& Separator);

// The edit's label: the symbol, or the unit where there is one, and a colon
// ("β:", "NW:", "dB:"); "" for a window without a parameter.
std::string WindowParameterLabel(int Window);

// Reads Text as Window's parameter: optional blanks around an optional '-'
// or '+', digits with at most one Separator among or before them, and
// nothing else. True, with Value set, only for a number within the
// parameter's range; a window without a parameter reads nothing.
bool ReadWindowParameter(int Window, const std::string& Text, const std::string& Separator, double& Value);

// From, moved by Steps steps on the grid Min + k * Step and kept within the
// range; a From off the grid goes to the next grid point in that direction.
double SteppedWindowParameter(int Window, double From, int Steps);

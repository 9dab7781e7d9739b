#pragma once
// Writes a setup as a .quenzel file: every key, in a fixed order, under a
// first comment line naming the program and its version. toml++ keeps
// neither order nor comments, so the layout is ours and toml++ formats each
// value (strings escaped, numbers exact): a valid setup reads back equal.
// Plain C++.

#include <string>
#include <string_view>

#include "Setup.h"

// The file's text. Version names the program's version in the first line
// ("1.1"). An edit text that is not a whole number is written as a string,
// which the reader refuses: check with SetupWriteProblem before saving.
std::string WriteSetup(const TSetup& Setup, std::string_view Version);

// Why Setup cannot be saved so that it reads back ("[signal] components[2].amplitude:
// expected a whole number, found a string"), or "" when it can.
std::string SetupWriteProblem(const TSetup& Setup);

#pragma once
// The lessons built into the program: setup files with a title and a few
// sentences of notes, opened like files from disk. A lesson is never
// overwritten; saving one asks for a name (LessonFileName suggests it).
// Plain C++.

#include <string_view>

#include "Setup.h"

constexpr int LessonCount = 5;

// Lesson Index's file text (0 <= Index < LessonCount), as a setup file
// holds it.
std::string_view LessonText(int Index);
// The name a save of lesson Index suggests ("leakage.quenzel").
std::string_view LessonFileName(int Index);
// Lesson Index read; the suite reads every lesson, so this cannot fail.
TSetup LessonSetup(int Index);

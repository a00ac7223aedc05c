// The settings table. Slots are fixed; the settings file and its defaults fill it.
#pragma once
#include <array>

constexpr int OptFullscreen = 1;
constexpr int OptWide = 2;
constexpr int OptEngine = 3;
constexpr int OptRes = 4;
constexpr int OptWidth = 5;
constexpr int OptHeight = 6;
constexpr int OptSlow = 7;
constexpr int OptMaster = 11;
constexpr int OptSound = 12;
constexpr int OptMusic = 13;
constexpr int OptDriver = 14;
constexpr int OptGlow = 15;
constexpr int OptRun = 16;

extern std::array<int, 100> Options;

// The level's cell grid and object pool, and the world being played.
// Created once at start-up; every level build rewrites them.
#pragma once
#include <array>

// Cell (column c, row r) at r*1000 + c; 1000 columns, rows 0..19 used.
extern std::array<int, 25000> grid;    // cell codes
extern std::array<int, 25000> gridi;   // tile ink (0..27)
extern std::array<int, 25000> gridb;   // back-layer frame (drawn as this + 50)
extern std::array<int, 25000> gridbi;  // back-layer ink

// Object pool: 1000 rows of 20 float fields, row i field k at i*20 + k.
extern std::array<float, 24000> Obj;

extern int world;  // 1..7, or 10 for the Friday fourth level

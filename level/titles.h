// Level titles: put together from five word lists by seeded draws, so the same day key
// and level always give the same title.
#pragma once
#include <string>

// Each picker makes one draw and returns its word.
std::string ObjName();
std::string Adv();
std::string BitA();
std::string BitB();
std::string ChrName();  // "Hobrin" for 0, else the name of the level's first enemy kind

// Reseeds the generator. Expects BadSel to hold the set of the same day key and level.
std::string GetLevelTitle(int day, int level);

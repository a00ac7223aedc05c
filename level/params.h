// The steps of the parameter phase, in the order LevelParameters runs them. Each works on
// Plan and the program-wide level values; level is the level being built (1..4).
#pragma once

void ParamLength(int level);         // drips, rare shrink/stretch, bounds, middle stretch
void ParamCounts(int level);         // tokens, items and baddies by length, level and weekday
void ParamRowsAndColours();          // floor rows, speed factor, the two colours
void ParamDateWorlds(int level);     // 31 October, 17 March, 16 June, 11 August; world 10
void ParamWater(int level);          // water, ladder and gap defaults
void ParamWorldTerrain();            // the world's terrain set
void ParamAprilChristmas();          // 1 April's layout; 24..26 December's colours
void ParamDateColours();             // 5 November, 1 January, 11 August

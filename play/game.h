// State of the game being played that other areas read or reset.
#pragma once
#include <cstdint>

extern int32_t score;  // points of the current game
extern int Mybadges;   // badge bits of the current game

extern int Level;     // the level of the day being played (and built), 1..4
extern int ThisDay;   // day key of the game being played
extern int cy;        // screen y of grid row 0: JScrh div 2 - 416
extern int intro;     // level intro: curtains while above 0; the song starts at -40
extern int outro;     // level end: 0 while playing, counts up through Level Complete
extern int flawless;      // 1 while no life has been lost in this level
extern int deadx, deady;  // where the final explosion was (recorded while both are 0)
extern int endhow;        // 0 playing, 1 day complete, 2 game over, 3 quit
extern int bossHP;        // hit points of the boss on screen
extern int bossHPW;       // value last shown on the boss bar
extern int bossHPWT;      // frames the boss bar flashes
extern int bosshad;       // 1 once a boss has been on screen in this level
extern int scorer, scoreg, scoreb;  // colour of the score pop-ups made during play
extern int MovingObjects;  // live object rows the last game frame's object loop handled

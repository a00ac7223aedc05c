// State of the game being played that other areas read or reset: score, level, the boss,
// the game's counters and lives.
#pragma once
#include <cstdint>

extern int32_t score;  // points of the current game
extern int Mybadges;   // badge bits of the current game

extern int Level;     // the level of the day being played (and built), 1..4
extern int ThisDay;   // day key of the game being played
extern int cy;        // screen y of the centre of grid row 0: JScrh div 2 - 416
extern int intro;     // level intro: curtains while above 0; the song starts at -40
extern int outro;     // level end: 0 while playing, counts up through Level Complete
extern int flawless;      // 1 while no life has been lost in this level
extern int deadx, deady;  // where the final explosion was (recorded while both are 0)
extern int endhow;        // 0 playing, 1 day complete, 2 game over, 3 quit
extern int bossHP;        // hit points of the boss on screen
extern int bossHPW;       // value last shown on the boss bar
extern int bossHPWT;      // frames the boss bar flashes
extern int bosshad;       // 1 once a boss has been on screen in this level
// The boss last met in view (program start 0, never reset): its kind for the bar's name,
// where it stood, and the frames the BOSS DEFEATED sequence has left.
extern int bossis;
extern int BossX, BossY;
extern int BossTick;
extern int scorer, scoreg, scoreb;  // colour of the score pop-ups made during play
extern int MovingObjects;  // live object rows the last game frame's object loop handled

// The game's own counters: every game starts them at 0 (StartGame); a new level keeps them.
extern int bossnow;     // a boss was met in view by this frame's object pass
                        // (also BossSeen, bossseen, bosshere, bosson)
extern int bosswas;     // bossnow of the frame before (also BossSeenLast, bossseenlast)
extern int fezcount;    // kind-31 creatures the last object pass counted
extern int catcount;    // cats the last object pass counted
extern int jumpboost;   // 40 after a spring, -40 after a stomp; moves 1 toward 0 a frame
                        // (also boost, pboost)
extern int ocofall;     // boss cool-down in frames, shared by every boss; program start 0,
                        // never reset by a game or level; counts down after each object pass
extern int leaplevel;   // a boss waits to leap until below 270 times this (also perchLevel)
extern int throwkey;    // throw latch (also throwlock, throwLatch, firelatch)
extern int edgefloors;  // floor edges that held the player in the neighbour columns
                        // (also edgeCount, pEdgeHits, edgeSupport)
extern int endtick;     // frames of the closing screen; the loop ends above 160
extern int tokencount;  // tokens toward the next extra life (also tokens)
extern int ending;      // 0 playing, 1 game over or day done, 99 quit

extern int lives;          // lives left; no upper limit
extern float showscore;    // score the heads-up display shows, easing toward score
extern int forks;  // continues taken in this game (fork; that name is the C library's)
extern int CreditCollect;  // CREDIT letters held in this game, bit 1 C .. bit 6 T
extern int noitwasnt;      // 1 once the CREDIT sound has played for the letters now held;
                           // a frame without all six arms it again; only program start clears it
extern float FrameFade;    // hat fade of this frame, 0.08..1 (also hatfade)

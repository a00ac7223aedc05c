/*
 * Definitions of the running game's state with their program-start values; StartGame later sets
 * the game counters back to 0, while the other values hold these starts only until first changed.
 */
#include "state/game.h"

int32_t score = 0;
int Mybadges = 0;

int Level = 1;
int ThisDay = 0;
int cy = 0;  // until the first level is built
int intro = 0;
int outro = 0;
int flawless = 1;
int deadx = 0, deady = 0;
int endhow = 0;
int bossHP = 6;
int bossHPW = 0;
int bossHPWT = 0;
int bosshad = 0;
int bossis = 0;
int BossX = 0, BossY = 0;
int BossTick = 0;
// Score pop-ups start as red 100, green 255, blue 255.
int scorer = 100, scoreg = 255, scoreb = 255;
int MovingObjects = 0;

int bossnow = 0;
int bosswas = 0;
int fezcount = 0;
int catcount = 0;
int jumpboost = 0;
int leaplevel = 0;
int ocofall = 0;
int throwkey = 0;
int edgefloors = 0;
int endtick = 0;
int tokencount = 0;
int ending = 0;

int lives = 5;
float showscore = 0.0f;
int forks = 0;
int CreditCollect = 0;
int noitwasnt = 0;
float FrameFade = 1.0f;

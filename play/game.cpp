#include "play/game.h"

int32_t score = 0;
int Mybadges = 0;

int Level = 1;
int ThisDay = 0;
int cy = 64;
int intro = 0;
int outro = 0;
int flawless = 1;
int deadx = 0, deady = 0;
int endhow = 0;
int bossHP = 6;
int bossHPW = 0;
int bossHPWT = 0;
int bosshad = 0;
int scorer = 100, scoreg = 255, scoreb = 255;
int MovingObjects = 0;

#include "level/getlevel.h"

int world = 1;
int LevelLong = 120;
int hasWater = 0;
float zspd = 0.0f;
int evilat = 0;

/*
 * Defines the shared level values; a level is 120 columns long and its tempo 100 before any build.
 */
#include "state/level.h"

LevelPlan Plan;
LevelPlan PlanParams;
int LevelLong = 120;
int hasWater = 0;
float zspd = 0.0f;
int evilat = 0;
int tweedoo = 0;
int ColA = 0, ColB = 0;
std::string tunename;
int PickedTune = 0;
int PickedSpeed = 100;

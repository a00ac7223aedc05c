#include "state/title.h"

int sidetab = 0;
int k1down = 0;
float credscroll = 0;
int restarttheme = 0;
int ShowCheat = 0;
int GameLevel = 0;
int GameFlags = 0;
int HoldMe = 0;

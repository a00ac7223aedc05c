/*
 * Defines the title and front-end values; the strip starts at x -32 and every other value at 0.
 */
#include "state/title.h"

float slidein = 0;
int stripx = -32;
int stripwave = 0;
int panelw = 0;
int panelx = 0;
int tablatch = 0;
int achscroll = 0;

int sidetab = 0;
int k1down = 0;
float credscroll = 0;
int restarttheme = 0;
int ShowCheat = 0;
int GameLevel = 0;
int GameFlags = 0;
int HoldMe = 0;

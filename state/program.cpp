/*
 * Defines the program state: the title running, mouse input off and four binding sets offered.
 */
#include "state/program.h"

int InGame = 0;
int MouseInput = 0;
int AvailablePlayers = 4;

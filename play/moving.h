// Count of the live object rows the game frame's object loop handled (shown by the debug
// overlay); 0 outside a game until the first one.
#pragma once

extern int MovingObjects;

// Program entry: creates the program-wide tables, starts up, runs the title loop.
#pragma once

int RunGame();

// What the program is running, read by the frame routine, the options panel and the game.
#pragma once

// What the program is running: 0 the title, 1 a game, 2 the pause screen, 3 the credits.
extern int InGame;
// Games start from a control; never anything but 0.
extern int MouseInput;
// Binding sets the options panel offers.
extern int AvailablePlayers;

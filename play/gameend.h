// The end of a game, after its frame loop (CloseGame in play/game.h).
#pragma once

// The end credits a completed Friday plays: EndCredits, unless a test counts the call.
extern int (*GameCredits)();

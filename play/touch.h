// The player's contact with an object row: stomp, pixel touch and what a touch does.
#pragma once

// Row fo lies inside the contact window; stompTest is the Dizudi pre-test's result.
void ContactSection(int fo, bool stompTest);
// The five changes of every lost life, wherever it is lost: the level is no longer
// flawless, one life and the lives-lost count, 300 shielded frames, the "-1" pop-up. No
// draws: each caller adds its own burst and sound.
void LoseLife();

// The frame's steps after the hero: game-over fade, level exit, and the overlay pass
// (progress bar, curtains, level end, boss banner, life pop-ups, token counter).
#pragma once

// play/gameover.cpp: once the last life is gone, the death point's fading fountain.
void GameOverFade();
// play/levelexit.cpp: the exit line ends the level; the line after it grants an award.
void LevelExit();

// play/overlay.cpp: the pass, in its order.
void Overlay();
void ProgressBar();   // end mark and progress marker along the bottom edge
void BossBanner();    // "BOSS DEFEATED" once a boss met in this level is met no more
void LifePopups();    // the rising "-1" / "+1" of pLostLife
void TokenCounter();  // the token count, its label, and the score roll

// play/curtains.cpp: 18 bands of two halves; opening (intro) and closing (outro).
void OpeningCurtain();
void ClosingCurtain();

// play/levelend.cpp: the block that runs while outro is above 0.
void LevelEndEffects();  // sparks, the hero held, rescued followers paid as lives
void LevelCard();        // "Level N" / "Complete" and the level's figures
void LevelEndAdvance();  // outro + 1; the continue: next level or the day complete

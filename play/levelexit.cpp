#include "core/sound.h"
#include "state/level.h"
#include "level/world.h"
#include "music/music.h"
#include "state/game.h"
#include "play/overlay.h"
#include "state/hero.h"
#include "records/awards.h"

void LevelExit() {
    if (px > static_cast<float>((LevelLong + 21) * 64)) GiveAchieve(243);
    // While the game ends the camera still pushes the hidden hero on; he has not finished
    // the level however far it carries him.
    if (ending != 0) return;
    if (!(px > static_cast<float>((LevelLong + 20) * 64)) || outro != 0) return;
    if (BHeld == HeldFlower) {
        // The flower is taken home as a life; no statistic, no sound.
        BHeld = HeldNone;
        GiveAchieve(214);
        lives += 1;
        pExtraTime = 120.0f;
        pExtrab = "Took a Flower";
    }
    pxs = 0.0f;
    pjump = 0.0f;
    pfall = 0.0f;
    outro = 1;
    MyBest[StatLevel] = Level;
    QVRM_Stop();
    PlaySFX(SfxLevelEnd, 1.0f, 1.0f, 0.0f);
}

// The object pass and its head: census, awards and the boss's arrival.
#include "play/objects.h"

#include <cmath>

#include "state/display.h"
#include "core/draw.h"
#include "core/ink.h"
#include "core/num.h"
#include "state/level.h"
#include "level/world.h"
#include "music/music.h"
#include "platform/gfx.h"
#include "state/camera.h"
#include "state/game.h"
#include "play/movers/dispatch.h"
#include "play/objdraw.h"
#include "play/objupdate.h"
#include "play/objstep.h"
#include "play/probe.h"
#include "play/thrown.h"
#include "play/touch.h"
#include "records/awards.h"

std::function<void(int fo)> ObjectRowHook;

namespace {

float& F(int fo, int field) { return Obj[fo * ObjFields + field]; }

// Every stage of one live row, in order. A stage may free or refill any row, this one
// included; the stages after it address the row as it then stands.
void ObjectRow(int fo) {
    Census(fo);
    BossArrival(fo);
    RowValuesOf(fo);  // the Varu push runs inside it, for creatures
    // An object still appearing neither carries nor touches the player.
    if (F(fo, ostate) > -1.0f) {
        RidePlatform(fo);
        if (ContactBox(fo)) ContactSection(fo, DizudiPreTest(fo));
    }
    CreaturePlatformProbe(fo);
    ThrownPass(fo);
    DrawObject(fo);
    UpdateObject(fo);
    TileProbe(fo);
    BossClearTrail(fo);
    FloatyFallCap(fo);
    MovementStep(fo);
    if (ObjectRowHook) ObjectRowHook(fo);
}

}  // namespace

void ObjectPass() {
    ResetDraw();
    rideXs = 0.0f;
    rideY = 5000;
    CensusHead();
    // No list of live rows: a free row costs the skip test and the row end.
    for (int fo = 0; fo < ObjRows; ++fo) {
        if (F(fo, okind) > 0.0f)
            ObjectRow(fo);
        else if (F(fo, okind) == 0.0f)
            F(fo, ospare) = 0.0f;  // the one field a free row has cleared on the way
        ObjectRowEnd();
    }
    ObjectPassEnd();
}

void ObjectRowEnd() {
    // 255, not 1: it draws as full opacity, and nothing drawn sees it, since every draw of
    // a row sets its own colour and alpha first.
    pf::SetAlpha(255.0f);
    Blend(1);
}

void CensusHead() {
    MovingObjects = 0;
    fezcount = 0;
    if (catcount > 1) GiveAchieve(256);  // the cats of the last pass
    catcount = 0;
}

void Census(int fo) {
    const float kind = F(fo, okind);
    const int margin = (LevelLong + 20) * CellSize + 300;  // 300 px past the exit line
    if (kind == 31) ++fezcount;
    if (kind == KindBanana && static_cast<double>(F(fo, ox)) > margin) GiveAchieve(252);
    if (kind == KindWimbletoe && static_cast<double>(F(fo, ox)) > margin) GiveAchieve(255);
    if (kind == KindWimbletoe) ++catcount;
    ++MovingObjects;
}

void BossArrival(int fo) {
    if (F(fo, ostate) != StateBoss) return;
    const double d = static_cast<double>(F(fo, ox)) - scrx;
    if (!(d > 190)) return;
    // The burrower comes up from the right, so its window reaches further.
    const bool burrower = F(fo, okind) == 17;
    const bool inView = burrower ? d < JScrw * 0.75 + 64 : d < JScrw / 2 + 64;
    if (!inView) return;
    if (bosswas == 0) {
        QVRM_NewSong("BossBattle", PickedTune * 2, 105);
        inkRND();
    }
    bossnow = 1;
    bosshad = 1;
    bossHP = TruncInt(F(fo, ohp));
    bossis = TruncInt(F(fo, okind));
    BossX = TruncInt(F(fo, ox));
    BossY = TruncInt(F(fo, oy));
    BossTick = 180;
    aimx = static_cast<float>(burrower ? F(fo, ox) - JScrw * 0.75
                                       : static_cast<double>(F(fo, ox)) - JScrw / 2);
}

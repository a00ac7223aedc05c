/*
 * Classifies cell codes for movement and finds free object rows. isFloor, isSolid and isRoof map a
 * code to a floor class or a flag. For the player, who is 1, the hat in pPower and the down
 * control change the answer. FreeObj scans the pool row by row.
 */
#include "level/world.h"

#include "core/controls.h"
#include "state/hero.h"

namespace {
bool IsLadderCode(int code) {
    return code == 3 || code == 4 || code == 13 || code == 14 || code == CellCatTrail;
}
}  // namespace

int isFloor(int code, int who) {
    int result = FloorNone;
    // Later tests override earlier ones: code 5 gets no class here and FloorCentre below, and
    // codes 21..50 end as FloorEdge.
    if (code == 1 || code == 2 || code == 11 || code == 12 || code == CellTempFloor)
        result = FloorEdge;
    // The down control lets the player climb down through a ladder top.
    if (who == 1 && IsLadderCode(code) && PlayKey(CtlDown, 1) == 0) result = FloorCentre;
    if (who == 0 && IsLadderCode(code)) result = FloorCentre;
    if (code > 4 && code < 9) result = FloorCentre;
    if (code > 14 && code < 19) result = FloorCentre;
    if (code > 20 && code < 51) result = FloorEdge;
    // Hat 3 drops through everything while down is held; hat 30 ignores all floors.
    if (who == 1 && pPower == 3 && PlayKey(CtlDown, 1) == 1) result = FloorNone;
    if (who == 1 && pPower == 30) result = FloorNone;
    return result;
}

int isSolid(int code, int who) {
    int result = 0;
    // Solid codes are 5..8, 15..18 and 21..50; hat 30 makes nothing solid for the player.
    if ((code > 4 && code < 9) || (code > 14 && code < 19) || (code > 20 && code < 51)) result = 1;
    if (who == 1 && pPower == 30) result = 0;
    return result;
}

int isRoof(int code) {
    return (code == 7 || code == 8 || code == 17 || code == 18 || (code > 40 && code < 51)) ? 1 : 0;
}

int FreeObj() {
    for (int r = 0; r < ObjRows; ++r)
        if (Obj[r * ObjFields + okind] == 0.0f) return r;
    return -1;
}


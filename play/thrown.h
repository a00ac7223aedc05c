// Thrown objects: the platform probe of creatures, the hits of thrown objects and their
// outcomes.
#pragma once
#include "platform/gfx.h"

// Row r as a moving platform under row fo: when fo stands within reach of r's top, sets
// objrow.platTop to the line fo rests on (52 px above r's oy) and answers true.
bool PlatformRest(int fo, int r);
// A creature resting on a moving platform: sets objrow.platTop. Every row is tried, the
// last one that fits wins.
void CreaturePlatformProbe(int fo);
// A thrown object's hits on the creatures of the pool: every row is tried as a platform,
// then as a target, whatever earlier rows did to the thrown object.
void ThrownPass(int fo);
// Whether creature row r can be hit by thrown row fo and lies inside the box around it,
// the box growing with both sizes. Writes the thrown object's size to objrow.sizefactor.
bool ThrownTarget(int fo, int r);
// ThrownTarget, then the pixel test of the two frames as drawn this frame.
bool ThrownHits(int fo, int r);
// The two glow frames the pixel test compares, placed as they are drawn. The thrown
// object's pose comes from objrow, the target's is worked out from its row.
struct HitFrames {
    pf::Image thrownImage = 0;
    int thrownFrame = 0;
    pf::Placement thrown;
    pf::Image targetImage = 0;
    int targetFrame = 0;
    pf::Placement target;
};
HitFrames HitFramesOf(int fo, int r);
// What a touch does, by the thrown object's kind as it is now.
void HitOutcome(int o, int r);

// A flower, the cat or the boomerang hat (row o) striking creature row r.
void StrikeOutcome(int o, int r);
// Ice (row o) hitting creature row r.
void FreezeOutcome(int o, int r);

// A sphere (row o) touching creature row r: the creature becomes a hat item in the
// sphere's row, or a boss loses a hit point, or an enlarged creature shrinks one size.
void CaptureOutcome(int o, int r);
// The part every outcome shares for a boss or an enlarged creature in row r: a boss loses
// a hit point (with its sound), an enlarged creature shrinks one size, and either way the
// thrown object in row o is used up. Does nothing for any other state.
void HitBossOrShrink(int o, int r);

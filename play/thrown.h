// Thrown objects: the platform probe of creatures, the hits of thrown objects and their
// outcomes.
#pragma once

// A creature resting on a moving platform: sets objrow.platTop.
void CreaturePlatformProbe(int fo);
// A thrown object's hits on the creatures of the pool.
void ThrownPass(int fo);
// A used-up boomerang hat frees the hand it locked: BHeld HeldHatOut becomes HeldNone.
void ReleaseHatOut();

// A sphere (row o) touching creature row r: the creature becomes a hat item in the
// sphere's row, or a boss loses a hit point, or an enlarged creature shrinks one size.
void CaptureOutcome(int o, int r);
// The part every outcome shares for a boss or an enlarged creature in row r: a boss loses
// a hit point (with its sound), an enlarged creature shrinks one size, and either way the
// thrown object in row o is used up. Does nothing for any other state.
void HitBossOrShrink(int o, int r);

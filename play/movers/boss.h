// The steps the bosses share, each boss type calling them with its own constants: the
// perch hold, the heavy fall, the landings with their leap, the leap itself, the thrown
// banana or toss, and the wander about the boss's home column.
#pragma once

namespace movers {

// Above the perch line (leaplevel * 270) the cool-down is held at 8: no landing, no throw.
void PerchHold(const float* o);
// Late in its cycle, while the cool-down is low, a boss drops faster and the cool-down
// runs off by a further 0..2 (it may reach -1 here; the caller clamps it).
void HeavyFall(float* o);

// When a boss standing on a line leaps, and how.
struct LeapRule {
    float after;    // the counter must lie above this...
    float before;   // ...and below this
    float speed;    // oys of the leap
    int coolLo;     // cool-down drawn off a floor line: coolLo..coolHi
    int coolHi;
    int bottomHi;   // from the bottom line: coolLo..bottomHi
};
// The gift-leaping boss and the dropping boss.
constexpr LeapRule GiftLeapRule{19.0f, 24.0f, -12.0f, 10, 180, 60};
// The lobbing, shooting and tossing bosses.
constexpr LeapRule HighLeapRule{24.0f, 1.0e9f, -18.0f, 40, 160, 100};

// The leap: oys, the cool-down draw, a gift where the boss stands, a new perch line.
void BossLeap(float* o, float speed, int coolLo, int coolHi);
// The floor below and the own row's floor (only with the cool-down out), then the bottom
// line JScrh - 32 whatever the cool-down. Each line snaps oy and leaps when the counter
// is in the rule's window; a standing boss keeps its falling speed.
void BossLandings(float* o, const LeapRule& rule);

// Fills the fresh row r as an object thrown by the creature `from`: kind, its place at
// from's oy + dy, full alpha, 20 hit points, ink 26. The caller draws the rest.
float* Missile(int r, int kind, const float* from, float dy);

// One chance in 51 a frame, with the cool-down out: a banana or toss of `kind` from
// oy + dy, to a drawn side, flying straight or lobbed, announced by `sound`. The draw is
// made every frame; with no free row nothing more happens.
void BossThrow(const float* o, int kind, int sound, float dy);

// A new speed now and then, and a speed back towards the home column whenever the boss
// strays more than 250 px from it.
void BossWander(float* o);

}  // namespace movers

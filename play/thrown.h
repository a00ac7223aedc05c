// Thrown objects: the platform probe of creatures and the hits of thrown objects.
#pragma once

// A creature resting on a moving platform: sets objrow.platTop.
void CreaturePlatformProbe(int fo);
// A thrown object's hits on the creatures of the pool.
void ThrownPass(int fo);

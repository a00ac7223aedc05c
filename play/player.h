// The player's state.
#pragma once
#include <array>
#include <string>

#include "state/hero.h"

// The player's step of the frame: parade, controls, jump, fall, probes, throw, landing,
// the move and its clamps.
void PlayerStep();

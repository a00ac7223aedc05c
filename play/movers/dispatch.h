// The movement step of an object row, by its movement type, and the end of the object pass.
#pragma once

void MovementStep(int fo);
// After the last row of the pass (boss cool-down, drawing reset, the player's trail).
void ObjectPassEnd();

// Hats: picking up items and putting a hat on.
#pragma once

// The pick-up rules for a touched row.
void ItemTouch(int fo);

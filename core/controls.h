// Control bindings and their polled state.
#pragma once

// Control slots; each has four bindings at slot + 0, 20, 40, 60.
constexpr int CtlUp = 0;
constexpr int CtlLeft = 3;
constexpr int CtlRight = 5;
constexpr int CtlDown = 8;
constexpr int CtlButton1 = 10;
constexpr int CtlButton2 = 11;
constexpr int CtlButton3 = 12;
constexpr int CtlButton4 = 13;

// 1 when any binding of the control is held now, else 0. The player number is not read.
int PlayKey(int control, int player);

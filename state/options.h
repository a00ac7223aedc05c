// The options panel's state: whether it is wanted open and how far it has slid.
#pragma once

extern int OptionScreen;  // 1 while the panel is wanted open (Tab flips it in fps)
extern int optin;         // the panel's slide offset: -300 at start, resting at -428 or 20;
                          // below -250 the panel counts as closed

/*
 * Holds the shared image and sound handles; each is 0 until frame/assets.h loads it.
 */
#include "state/assets.h"

pf::Image CommonIconsF = 0;
pf::Image CommonIcons = 0;
pf::Image logo = 0;
pf::Image PeLogo = 0;
pf::Sound BadgeGet = 0;
pf::Image BadgeIcons = 0;
pf::Image gamelogo = 0;
pf::Image arcI = 0;
pf::Image gridIm = 0;
pf::Sound theme = 0;
pf::Sound closure = 0;

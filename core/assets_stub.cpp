// Stand-in until the asset loading lands: nothing loaded.
#include "core/assets.h"

pf::Sound BadgeGet = 0;
pf::Image BadgeIcons = 0;

/*
 * Returns placeholder art: most sheet functions give an empty SheetArt, some give a blank sized
 * sheet or Canvas from their constructors, and CreatureSheet forwards to a numbered sheet.
 */
#include "tools/datagen/art.h"
namespace art {
SheetArt PickupSheet() { return {}; }
SheetArt WorldSheet(int) { return {}; }
// Any n other than 1 to 4, including zero and negatives, goes to sheet 5.
SheetArt CreatureSheet(int n) {
    switch (n) {
        case 1: return CreatureSheet1();
        case 2: return CreatureSheet2();
        case 3: return CreatureSheet3();
        case 4: return CreatureSheet4();
        default: return CreatureSheet5();
    }
}
SheetArt CreatureSheet3() { return {}; }
SheetArt CreatureSheet4() { return {}; }
SheetArt CreatureSheet5() { return {}; }
SheetArt FontSheet() { return {}; }
SheetArt IconSheet() { return SheetArt(8, 8, 16); }
SheetArt StarSheet() { return SheetArt(10, 10, 32); }
SheetArt ArcSheet() { return SheetArt(10, 10, 128); }
SheetArt BadgeSheet() { return SheetArt(4, 4, 64); }
Canvas GridImage() { return Canvas(512, 512); }
Canvas CommonLogo() { return Canvas(256, 160); }
Canvas PemblishLogo() { return Canvas(256, 160); }
Canvas GameLogo() { return Canvas(600, 300); }
}

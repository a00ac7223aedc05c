// Hats: picking up items and putting a hat on.
#pragma once

// The pick-up rules for a touched row: a sphere gift into an empty hand, a rising hat item
// put on. Any other row (a freed one included) is left alone.
void ItemTouch(int fo);
// Wears the hat item of row fo: points, debris, sounds, counts, the power and its timer,
// the level's hat record, then the hat's case and the close. Frees the row.
void PutOnHat(int fo);
// The case of the hat in pPower: its caption and any one-shot effect. A number without a
// case changes nothing.
void HatDispatch();
// After every case: the second hat sound while a hat is still worn. No random draw.
void HatSelectionClose();
// Throws 24 pieces of a kind out of the hero (hats 43, 47, 48): the power and caption end,
// the burst sound plays, and each free row gets a piece with an x speed of lo..hi either way.
void HatBurst(int kind, int lo, int hi, int move);
// Hat 33: every creature row is freed, leaving a token in the empty cell it stood in.
void CreaturesToTokens();
// Hat 14: an extra life in place of a power.
void ZazodLife();
// The caption of hat n (title, line), or nullptr for a hat without one.
struct HatCaption {
    const char* title;
    const char* sub;
};
const HatCaption* HatCaptionOf(int n);

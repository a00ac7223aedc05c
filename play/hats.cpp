// Touch pick-ups, putting a hat on, the hats' captions and the hats that act once.
#include "play/hats.h"

#include <array>
#include <string>

#include "core/ink.h"
#include "core/log.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/flags.h"
#include "level/roster.h"
#include "level/spawn.h"
#include "level/world.h"
#include "state/camera.h"
#include "state/game.h"
#include "state/hero.h"
#include "play/throw.h"
#include "records/awards.h"
#include "records/popups.h"

namespace {

float& F(int fo, int field) { return Obj[fo * ObjFields + field]; }

constexpr int kHatTime = 1200;
constexpr int kCaptionTime = 180;
constexpr int kBurstPieces = 24;
constexpr int kTokenInk = 24;
constexpr int kTokenRows = 14;  // the playfield's rows; a token never lands below them

constexpr int kZazod = 14;
constexpr int kTerry = 33;
constexpr int kCloaky = 39;
constexpr int kDerove = 43;
constexpr int kIceBurst = 47;
constexpr int kSphereBurst = 48;

// Pop-ups of a pick-up rise from the player's point.
int HeroWorldX() { return TruncInt(pdx + static_cast<double>(scrx)); }

// Hats 1..50; an empty title marks a hat whose case shows no caption.
constexpr std::array<HatCaption, 51> kCaptions{{
    {"", ""},
    {"Bat Hat", "Balls Galore"},
    {"Jack Hat", "Air Jumping"},
    {"Walker Hat", "Drop through floors"},
    {"Inexplicable Hat", "You shouldn't be able to pick this up!"},
    {"Duckie Hat", "Shooting Daisies"},
    {"Duckie Hat", "Shooting Daisies"},
    {"Fred Hat", "x2 Multiplier"},
    {"Dizudi Hat", "Extra Safety"},
    {"Dazuzor Hat", "Floaty"},
    {"Didar Hat", "Something Unknown"},
    {"Crab Hat", "x5 Multiplier!"},
    {"Rudud Hat", "Leap Higher"},
    {"Blockman Hat", "Eat for Life"},
    {"", ""},
    {"Steve Hat", "Speed up"},
    {"Unicorn Power", "Go, Go, Wimbletoe!!"},
    {"Idigidragon Hat", "Something Unknown"},
    {"Munky Hat", "Something Unknown"},
    {"Varu Hat", "Stomp Stomp Stomp"},
    {"Mr Dezuzi Hat", "Dezuzi Chucko"},
    {"Sticky Hat", "Super Shot"},
    {"Sheepy Hat", "Sheep Goes Left"},
    {"Wooly Hat", "Token Collector!"},
    {"Squiggly Hat", "Squiggly Chaos"},
    {"Key Hat", "Paint the Floors"},
    {"Bo Hat", "Bo Throw Big!"},
    {"Ard Hat", "Extra Safety"},
    {"Plod Hat", "Om Nom Nom"},
    {"Gee'Raffa Hat", "Riding Raffa"},
    {"Skippy Hat", "Skippy Bubble"},
    {"Dez", "Happy Helecopter Hijinks"},
    {"Derove Hat", "Destruction Time"},
    {"Terry Hat", "Happy Presents"},
    {"Vuzuv Hat", "Something Unknown"},
    {"Elf Hat", "Teeny Quillop"},
    {"FruitFace Hat", "Fruit Flinging"},
    {"Hobrin Hat", "Something Unknown"},
    {"Hoppit Hat", "Hoppitty Hop!"},
    {"Cloaky Hat", "Guess Who!"},
    {"Vallic Hat", "Super Speedy"},
    {"Plumby Hat", "Mega Quillop"},
    {"Zombie Hat", "aaaaaaaaaaaaaaaaaaa"},
    {"", ""},
    {"Mystery Hat", "Something Unknown"},
    {"Splodgery Hat", "Something Unknown"},
    {"Tentacle Hat", "Recollectaball"},
    {"", ""},
    {"", ""},
    {"Bad Santa Hat", "Something Unknown"},
    {"Hat", "Just a hat!"},
}};

// The slot as 32 binary digits, most significant first.
std::string Binary32(int32_t v) {
    std::string s(32, '0');
    const auto u = static_cast<uint32_t>(v);
    for (int b = 0; b < 32; ++b)
        if ((u >> b) & 1u) s[static_cast<size_t>(31 - b)] = '1';
    return s;
}

// Marks the hat in the level's record: one bit per slot of the level's enemy set it matches.
void HatRecord() {
    int32_t& slot = MyBest[static_cast<size_t>(StatHatBits - 1 + Level)];
    for (int i = 1; i <= 6; ++i) {
        if (BadSel[static_cast<size_t>(i)] != pPower) continue;
        slot = SetFlag(slot, i, 1);
        Debug("Get Flag " + std::to_string(i) + " : " + Binary32(slot));
    }
}

void ShowCaption(const HatCaption& c) {
    pTitle = c.title;
    pSub = c.sub;
    pTick = kCaptionTime;
}

}  // namespace

const HatCaption* HatCaptionOf(int n) {
    if (n < 1 || n > 50) return nullptr;
    const HatCaption& c = kCaptions[static_cast<size_t>(n)];
    return c.title[0] == '\0' ? nullptr : &c;
}

void ItemTouch(int fo) {
    if (F(fo, okind) == KindSphereGift && BHeld == HeldNone) {
        Gimme(100, HeroWorldX(), pdy, scorer, scoreg, scoreb);
        PlaySFXS(SfxPickUp, 1.0f);
        BHeld = HeldSphere;
        bHeldCol = 11;
        bHeldX = 0;
        bheldY = 0;
        F(fo, okind) = 0;
    }
    // Tested on the row as the gift left it: a freed row is no hat.
    if (F(fo, omove) == MoveRise && F(fo, okind) == KindHat) PutOnHat(fo);
}

void PutOnHat(int fo) {
    const int n = TruncInt(static_cast<double>(F(fo, ostate)) - StateHatItem);
    // Scored under the hat worn until now.
    Gimme(100, HeroWorldX(), pdy, scorer, scoreg, scoreb);
    // The row is still taken, so no spark lands in it.
    Smash(F(fo, ox), F(fo, oy), TruncInt(F(fo, ocol)), 12.0f, 3);
    const double rate = RandFloat(0.7, 1.3);
    PlaySFX(SfxBreak, static_cast<float>(rate), 1.0f, 0.0f);
    Worn(n);
    F(fo, okind) = 0;
    Add(StatHats, 1);
    pPower = n;
    pPowerTime = kHatTime;
    PlaySFXS(SfxHatOn, 1.0f);
    pSlow = 0;
    HatRecord();
    HatDispatch();
    HatSelectionClose();
}

void HatDispatch() {
    const int hat = pPower;
    switch (hat) {
    case kZazod:
        ZazodLife();
        return;
    case kTerry:
        ShowCaption(kCaptions[kTerry]);
        CreaturesToTokens();
        return;
    case kCloaky:
        pTitle = kCaptions[kCloaky].title;
        pSub = kCaptions[kCloaky].sub;
        pCloak = RandInt(1, 49);
        pTick = kCaptionTime;
        return;
    case kDerove:
        HatBurst(KindBomb, 6, 16, MoveBomb);
        return;
    case kIceBurst:
        HatBurst(KindIce, 6, 14, MoveHop);
        return;
    case kSphereBurst:
        HatBurst(KindSphere, 8, 16, MoveBounce);
        return;
    default:
        if (const HatCaption* c = HatCaptionOf(hat)) ShowCaption(*c);
        return;
    }
}

void HatSelectionClose() {
    if (pPower > 0) PlaySFX(SfxHatOn2, 1.0f, 1.0f, 0.0f);
}

void ZazodLife() {
    pPowerTime = 0;
    pPower = 0;
    pExtraTime = kCaptionTime;
    pExtrab = "Zazod Hat!";
    GiveAchieve(179);
    ++lives;
    Add2(TotLives, 1);
    Add(StatLives, 1);
    PlaySFX(SfxExtraLife, 1.0f, 1.5f, 0.0f);
    pTick = 0;
}

void CreaturesToTokens() {
    for (int r = 0; r < ObjRows; ++r) {
        const float kind = F(r, okind);
        if (!(kind > 0 && kind < 100)) continue;
        F(r, okind) = 0;
        // The raw position, not the cell the object pass uses: no half-cell offset and no
        // playfield top, so on the 960-high screen an enemy's token replaces the floor it
        // stands on. Whatever the cell held goes.
        const int c = TruncInt(static_cast<double>(F(r, ox)) / 64.0);
        const int row = TruncInt(static_cast<double>(F(r, oy)) / 64.0);
        if (!(c > -1 && c < GridCols && row > -1 && row < kTokenRows)) continue;
        const int at = GridAt(c, row);
        grid[static_cast<size_t>(at)] = CellToken;
        gridi[static_cast<size_t>(at)] = kTokenInk;
    }
}

void HatBurst(int kind, int lo, int hi, int move) {
    pTick = 0;
    pPower = 0;
    pPowerTime = 0;
    PlaySFXS(SfxHatBurst, 1.0f);
    for (int k = 0; k < kBurstPieces; ++k) {
        const int r = FreeObj();
        if (r < 0) continue;  // a full pool stays full for the rest of the burst
        StartFromHand(r, kind, LightCol());
        int xs = RandInt(lo, hi);
        if (RandInt(0, 1) == 1) xs = -RandInt(lo, hi);  // a fresh draw, not the first negated
        F(r, oxs) = static_cast<float>(xs);
        F(r, oys) = static_cast<float>(RandInt(-86, 12));
        F(r, omove) = static_cast<float>(move);
    }
}

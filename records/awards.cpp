#include "records/awards.h"

#include "core/timeutil.h"
#include "core/sound.h"
#include "core/messages.h"

std::array<int32_t, 30> Achieve{};
std::array<int32_t, AwardCount> Achieved{};
std::array<std::string, AwardCount> AchName;
std::array<std::string, AwardCount> AchInfo;
int AchTo = 0;
std::array<int32_t, 31> MyBest{};
std::array<int32_t, 32> ThisBest{};

namespace {
// Only slots 1..30 of a page carry a flag bit; the rest name no award.
bool IsAwardNumber(int n) {
    if (n < 0 || n > AwardLast) return false;
    const int slot = n % 40;
    return slot >= 1 && slot <= 30;
}

// Kinds 1..25 fill slots 2..26 of one page, kinds 26..50 those of the next.
int KindStep(int kind) { return kind <= 25 ? kind + 1 : kind + 16; }
}  // namespace

void AchShift(int page) { AchTo = (page - 1) * 40; }

void AddAch(const std::string& name, const std::string& info) {
    ++AchTo;
    if (AchTo % 40 == 31) AchTo += 10;
    if (AchTo < 0 || AchTo >= AwardCount) return;
    AchName[AchTo] = name;
    AchInfo[AchTo] = info;
}

int GetAchieve(int n) {
    if (!IsAwardNumber(n)) return 0;
    return GetFlag(Achieve[n / 40], n % 40);
}

void GiveAchieve(int n) {
    if (!IsAwardNumber(n)) return;
    const int w = n / 40, b = n % 40;
    if (GetFlag(Achieve[w], b) == 0 && !AchName[n].empty()) {
        AddComment(AchName[n] + " - " + AchInfo[n], 1);
        PlaySFXS(SfxAward, 1.0f);
    }
    Achieve[w] = SetFlag(Achieve[w], b, 1);
}

void Add(int slot, int amount) {
    if (slot < 0 || slot > 30) return;
    MyBest[slot] = WrapAdd(MyBest[slot], amount);
    ThisBest[slot] = WrapAdd(ThisBest[slot], amount);
}

void Add2(int n, int amount) {
    if (n < 0 || n >= AwardCount) return;
    Achieved[n] = WrapAdd(Achieved[n], amount);
}

int KilledAward(int kind) { return kind >= 1 && kind <= 50 ? TotKills + KindStep(kind) : 0; }
int WornAward(int hat) { return hat >= 1 && hat <= 50 ? TotHats + KindStep(hat) : 0; }

void Killed(int kind) {
    const int n = KilledAward(kind);
    if (n == 0) return;
    GiveAchieve(n);
    Add2(n, 1);
}

void Worn(int hat) {
    const int n = WornAward(hat);
    if (n == 0) return;
    GiveAchieve(n);
    Add2(n, 1);
}

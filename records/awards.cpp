#include "records/awards.h"

#include "core/flags.h"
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

// Kinds 1..25 fill slots 2..26 of one page, kinds 26..50 those of the next and kinds from
// 51 on the page after; wide to keep the sum of a huge kind from wrapping.
int64_t KindStep(int kind) {
    if (kind >= 51) return int64_t{kind} + 31;
    if (kind >= 26) return int64_t{kind} + 16;
    return int64_t{kind} + 1;
}

// Any kind has a number; one outside the tables is -1.
int KindAward(int base, int kind) {
    const int64_t n = base + KindStep(kind);
    return n >= 0 && n < AwardCount ? static_cast<int>(n) : -1;
}

// Grants and counts, refusing only a number past the ends of the tables.
void CountKind(int n) {
    if (n < 0) return;
    GiveAchieve(n);
    Add2(n, 1);
}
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

int KilledAward(int kind) { return KindAward(TotKills, kind); }
int WornAward(int hat) { return KindAward(TotHats, hat); }

void Killed(int kind) { CountKind(KilledAward(kind)); }
void Worn(int hat) { CountKind(WornAward(hat)); }

/*
 * One generator state serves all callers: Step advances it, RandUnit joins two steps into a double
 * in [0, 1), and RandInt and RandFloat scale that draw to a range.
 */
#include "core/random.h"

namespace {
int32_t gState = 4660;
uint64_t gDraws = 0;
std::function<void(double)> gTrace;

void Step() {
    // This computes state × 48271 mod 2^31−1 by splitting the state at 44488, since 48271 × 44488
    // + 3399 = 2^31−1; one addition fixes a negative result.
    int64_t s = 48271LL * (gState % 44488) - 3399LL * (gState / 44488);
    if (s < 0) s += 2147483647LL;
    gState = static_cast<int32_t>(s);
}
}  // namespace

void SeedRandom(int64_t s) {
    int32_t v = static_cast<int32_t>(s & 0x7FFFFFFF);
    // Under Step, 0 stays 0 and 2^31−1 steps to 0, so both take the default state instead.
    if (v == 0 || v == 0x7FFFFFFF) v = 4660;
    gState = v;
}

double RandUnit() {
    Step();
    const double hi = static_cast<double>(gState & 0x1FFFFFFC);
    Step();
    const double lo = static_cast<double>(gState & 0x1FFFFFF8);
    const double r = (hi + lo / 134217728.0) / 536870912.0;
    ++gDraws;
    if (gTrace) gTrace(r);
    return r;
}

int RandInt(int a, int b) {
    const double r = RandUnit();
    if (b > a) return static_cast<int>(r * (static_cast<double>(b) - a + 1)) + a;
    return static_cast<int>(r * (static_cast<double>(a) - b + 1)) + b;
}

double RandFloat(double a, double b) {
    const double r = RandUnit();
    if (b > a) return r * (b - a) + a;
    return r * (a - b) + b;
}

int32_t RandState() { return gState; }
uint64_t RandDraws() { return gDraws; }
void ResetRandDraws() { gDraws = 0; }
void TraceRandom(std::function<void(double)> fn) { gTrace = std::move(fn); }

/*
 * Maps each grid cell code to one printable character, and a character back to a code. Whole
 * ranges of codes share a character, and anything unknown gives '?'. So the reverse mapping only
 * recovers one code for each shared character.
 */
#include "level/celltext.h"

#include <array>

#include "level/world.h"

namespace {
bool In(int code, int lo, int hi) { return code >= lo && code <= hi; }
}  // namespace

char CellChar(int code) {
    switch (code) {
        case CellEmpty: return '.';
        case CellFloor: return '=';
        case CellCrumble: return '~';
        case CellLadder: return 'H';
        case CellWall: return '#';
        case CellSlab: return 'X';
        case CellSpring: return 'S';
        case CellWater: return 'w';
        case CellToken: return 'o';
        case CellTempFloor: return '-';
        case CellPickup + HeldFlower: return 'f';
        case CellPickup + HeldIce: return 'i';
        case CellPickup + HeldSphere: return '@';
        default: break;
    }
    if (In(code, 21, 24)) return '^';
    if (In(code, 31, 34)) return 'M';
    if (In(code, 41, 44)) return 'W';
    // Indexes the word by offset: CellCredit + 1 gives 'C', CellCredit + 6 gives 'T'.
    if (In(code, CellCredit + 1, CellCredit + 6)) return "CREDIT"[code - CellCredit - 1];
    if (In(code, CellBad + 1, CellBad + 99)) return 'e';
    if (In(code, CellBoss + 1, CellBig2 - 1)) return 'B';
    if (In(code, CellBig2 + 1, CellBig2 + 99)) return '2';
    if (In(code, CellBig3 + 1, CellBig3 + 99)) return '3';
    if (In(code, CellBig4 + 1, CellBig4 + 99)) return '4';
    if (In(code, CellTough + 1, CellTough + 99)) return 't';
    if (In(code, CellPlatH + 1, CellPlatH + 9)) return 'p';
    if (In(code, CellPlatV + 1, CellPlatV + 9)) return 'v';
    return '?';
}

int CellOfChar(char c) {
    static const std::array<int, 256> codes = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        // Counting down means that when several codes share a character, the lowest one wins.
        // Codes above CellTempFloor never enter the table, and '?' is skipped, so both give -1.
        for (int code = CellTempFloor; code >= 0; --code) {
            const char ch = CellChar(code);
            if (ch != '?') t[static_cast<unsigned char>(ch)] = code;
        }
        return t;
    }();
    // The unsigned cast keeps chars with the high bit set inside the 256-entry table.
    return codes[static_cast<unsigned char>(c)];
}

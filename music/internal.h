// Helpers shared by the music player's files.
#pragma once
#include <cstdint>
#include <string>

// The player's sums run in 32-bit two's complement and wrap on overflow.
inline int Wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// Replaces the sample held in a slot by a freshly loaded one (0 when it did not load).
void QVRM_LoadSlot(int slot, const std::string& path);

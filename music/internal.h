// Helpers shared by the music player's files.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/audio.h"

// The player's sums run in 32-bit two's complement and wrap on overflow.
inline int Wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// Replaces the sample held in a slot by a freshly loaded one (0 when it did not load).
void QVRM_LoadSlot(int slot, const std::string& path);

// Decoded drum kits by kit and sample number (1-4, 1-8); 0 where none is loaded.
extern std::array<std::array<pf::Sound, 9>, 5> QVRM_Kit;
// Points the eight drum slots after base at a kit's sounds, decoding any not yet held.
void QVRM_UseKit(int base, int kit);

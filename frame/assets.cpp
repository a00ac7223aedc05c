/*
 * Loads the images and sounds the open display needs, and runs again after each display-mode
 * change. Load and LoadSoundInto put the new handle in the slot and free the old one, so a failed
 * load is logged and leaves 0 in the slot. LoadCommon works in "Common/" and then enters the week
 * folder. LoadGame expects to be in that folder already, reports progress through Loader steps and
 * stops as soon as Ended is set.
 */
#include "frame/assets.h"

#include <string>

#include "state/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/quit.h"
#include "core/sound.h"
#include "core/text.h"
#include "state/title.h"
#include "music/music.h"
#include "platform/files.h"
#include "records/scorefile.h"

namespace {
constexpr int kSmooth = pf::ImgMasked | pf::ImgFiltered;

// A load replaces the handle held before and lets the old image go.
void Load(pf::Image& slot, const std::string& file, int cellW = 0, int cellH = 0,
          int frames = 1, int flags = kSmooth) {
    const pf::Image img = pf::LoadImage(file, cellW, cellH, 0, frames, flags);
    if (img == 0) LogLoadFailure(file);
    pf::FreeImage(slot);
    slot = img;
}

void LoadSheet(int s, const std::string& plain, const std::string& glow) {
    Load(sprt[static_cast<size_t>(s)], plain, 64, 64, 100);
    // Each sheet has 100 cells of 64x64; its glow sheet sits 25 slots above the plain one, so the
    // font is slots 24 and 49.
    Load(sprt[static_cast<size_t>(s + 25)], glow, 64, 64, 100);
}

// Sounds too are loaded anew on every display-mode change. A sound still playing then
// goes on from the old copy to its end (the mixer holds it), so nothing is cut off.
void LoadSoundInto(pf::Sound& slot, const std::string& file) {
    const pf::Sound s = pf::LoadSound(file);
    if (s == 0) LogLoadFailure(file);
    pf::FreeSound(slot);
    slot = s;
}

void FirstOpening() {
    CLS3d(1);
    AddGradient();
    if (BadgeGet != 0) {
        pf::Channel& ch = Channel[ChanSplash];
        // If no channel is free, the opening sound is skipped.
        ch = SoundAudio.AllocChannel();
        if (ch != 0) {
            SoundAudio.CueSound(BadgeGet, ch);
            SoundAudio.SetChannelVolume(
                ch, static_cast<float>(VolumeProduct(Options[OptSound], Options[OptMaster])) / 10000.0f);
            SoundAudio.ResumeChannel(ch);
        }
    }
    pf::Flip(true);
    // Set to 1 so the opening frame and sound show only on the first load; ChangeRes also reads
    // this to close the old display and save scores first.
    FirstRun = 1;
}
}  // namespace

int LoadCommon() {
    pf::AutoMidHandle(true);
    Debug("");
    Debug("Loading : Common Objects");
    Debug("");
    Debug("Switching to Default Folder");
    Debug("");
    // A folder that can't be entered stops loading here, with the same return value as success.
    if (!EnterFolder("../") || !EnterFolder("Common/")) return 0;

    Debug("\tDefault Fonts");
    LoadFonts();
    Debug("\tDefault Icons");
    Load(CommonIconsF, "icons.png", 16, 16, 64);
    // The same icon sheet is loaded twice: once filtered, once with masking only.
    Load(CommonIcons, "icons.png", 16, 16, 64, pf::ImgMasked);
    Debug("\tLogos");
    Load(logo, "logo.png");
    Load(PeLogo, "Pemblish.png");
    Debug("\tBadgeGet");
    LoadSoundInto(BadgeGet, "open.ogg");

    if (FirstRun == 0) FirstOpening();

    Debug("");
    Debug("Switching to Game Folder");
    if (!EnterFolder("../") || !EnterFolder(WeekFolder())) return 0;

    Load(BadgeIcons, "badges.png", 64, 64, 16);

    Debug("");
    Debug("Loading Sound effects");
    for (int n = 1; n <= 200; ++n) {
        const std::string file = Digits(n, 3) + ".wav";
        // Sound numbers run 001..200; a missing file is skipped, and its slot keeps whatever it
        // held before.
        if (!pf::IsFile(file)) continue;
        Debug("\tSFX(" + std::to_string(n) + ")");
        LoadSoundInto(sfx[static_cast<size_t>(n)], file);
    }
    Debug("Sounds loaded");
    Debug("");
    LoadScores();
    return 0;
}

int LoadGame() {
    LoadSheet(1, "PlatRaw.png", "PlatGlow.png");
    AimFor(60, 0);
    // Checked after AimFor, since that step can end the program.
    if (Ended) return 0;
    QVRM_Load();

    Load(gamelogo, "logo.png");
    Loader(1);
    LoadSoundInto(theme, "Theme.ogg");
    LoadSoundInto(closure, "Closure.ogg");
    Loader(2);
    Load(stars, "stars_32.png", 32, 32, 100);
    Load(arcI, "arc.png", 128, 128, 100);
    LoadSheet(2, "PickupRaw.png", "PickupGlow.png");
    Loader(3);

    struct Pair {
        int slot;
        const char* name;
        int steps[2];
    };
    // Each entry gives the sheet slot, the file base name, and up to two loading-screen steps to
    // show after it (0 means none).
    static const Pair kPairs[] = {
        {3, "BG01", {4, 0}},   {4, "BG02", {5, 0}},   {5, "BG03", {6, 0}},
        {6, "BG04", {7, 0}},   {7, "BG05", {8, 0}},   {8, "BG06", {10, 0}},
        {9, "BG07", {11, 12}}, {12, "BG10", {15, 0}}, {15, "NME01", {16, 0}},
        {16, "NME02", {17, 0}}, {17, "NME03", {18, 0}}, {18, "NME04", {19, 0}},
        {19, "NME05", {24, 0}}, {24, "Font", {25, 0}},
    };
    for (const Pair& p : kPairs) {
        if (Ended) return 0;
        LoadSheet(p.slot, std::string(p.name) + "Raw.png", std::string(p.name) + "Glow.png");
        for (int step : p.steps)
            if (step != 0) Loader(step);
    }
    HoldMe = -99;
    Load(gridIm, "grid.png", 128, 128, 16);
    return 0;
}

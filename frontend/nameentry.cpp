#include "frontend/nameentry.h"

#include "state/display.h"
#include "core/draw.h"
#include "frame/enginetest.h"
#include "core/fonts.h"
#include "frame/frame.h"
#include "core/ink.h"
#include "core/random.h"
#include "frame/shutdown.h"
#include "core/timeutil.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "records/scorefile.h"

void (*NameWaitHook)() = nullptr;

namespace {
constexpr int VkBackspace = 8, VkReturn = 13, VkEscape = 27;

bool EndHeld() { return pf::KeyDown(VkEscape) || pf::MouseDown(1) || pf::KeyDown(VkReturn); }

// Waits until Escape, Return and the left button are all up, drawing nothing; a close
// request ends the program here.
void WaitReleased() {
    while (!Ended && EndHeld()) {
        if (pf::CloseRequested()) {
            Finish();
            return;
        }
        if (NameWaitHook) NameWaitHook();
        pf::Delay(1);
    }
}
}  // namespace

std::string Inputter(std::string text) {
    // Texts are byte strings: a character beyond one byte has no place in them.
    const int ch = pf::GetChar();
    if (ch > 31 && ch <= 255) text.push_back(static_cast<char>(static_cast<unsigned char>(ch)));
    if (pf::KeyHit(VkBackspace) > 0 && !text.empty()) text.pop_back();
    return text;
}

int GetPlayerName() {
    pf::FlushKeys();
    WaitReleased();
    bool done = false;
    while (!done && !Ended) {
        pf::Cls();
        AddGradient();
        MyName = Inputter(MyName);
        SetCol(0, 255, 0);
        pf::SetFont(Font[6]);
        Text(JScrw / 2, JScrh / 2 - 100, "Enter Your Name", 1, 1);
        pf::SetFont(Font[5]);
        const char* cursor = MMillisecs() % 600 < 300 ? "_" : " ";
        Text(JScrw / 2 - pf::TextWidth(MyName) / 2, JScrh / 2, MyName + cursor, 0, 1);
        // All three are asked every frame, so a Return press is always taken.
        if (pf::KeyHit(VkReturn) > 0) done = true;
        if (pf::MouseDown(1)) done = true;
        if (pf::KeyDown(VkEscape)) done = true;
        fps(UseFPS, 0, 1);
    }
    if (Ended) return 0;
    SeedRandom(MMillisecs());
    WaitReleased();
    return 0;
}

// The score pop-ups and the comments: queued by anyone, drawn inside the frame routine.
#include "core/messages.h"

#include <memory>
#include <string>

#include "state/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "core/num.h"
#include "platform/gfx.h"
#include "state/camera.h"
#include "state/messages.h"

// Each pop-up loses one frame and rises 0.25 pixels before it is drawn, at alpha t/PopupLife, in
// world coordinates shifted by the scroll. It is erased after its last draw, so its final frame
// shows at alpha 0.
void DrawScores() {
    pf::SetFont(Font[3]);
    ResetDraw();
    for (auto it = scoreget.begin(); it != scoreget.end();) {
        ore& o = **it;
        o.t -= 1;
        o.y -= 0.25f;
        SetCol(static_cast<float>(o.r), static_cast<float>(o.g), static_cast<float>(o.b),
               static_cast<float>(o.t) / PopupLife);
        Text(TruncInt(o.x - scrx), TruncInt(o.y - scry), std::to_string(o.n), 1, 1);
        if (o.t <= 0)
            it = scoreget.erase(it);
        else
            ++it;
    }
}

void DrawComments() {
    pf::SetScale(1, 1);
    UseFont(2, 4);
    // The line pitch is the height of a sample with tall and deep glyphs, plus 8.
    const int step = pf::TextHeight("!_'|Gg") + 8;
    int line = JScrh - 8 - step;
    for (auto it = comments.begin(); it != comments.end();) {
        ment& m = **it;
        m.tick += 1;
        // The tick is raised before this test, so a comment shows fresh colours for ticks 1..59.
        const bool fresh = m.tick < CommentFresh;
        const int w = pf::TextWidth(m.txt), h = pf::TextHeight(m.txt);
        if (fresh)
            SetCol(255, 255, 100, 0.6f);
        else
            SetCol(0, 128, 255, 0.6f);
        pf::DrawRect(static_cast<float>(JScrw / 2 - (w / 2 + 8)), static_cast<float>(line),
                     static_cast<float>(w + 16), static_cast<float>(h + 4));
        if (fresh)
            SetCol(0, 128, 255, 1);
        else
            SetCol(255, 255, 100, 1);
        Text(JScrw / 2, line + 1, m.txt, 1, 0);
        line -= step;
        if (m.tick >= CommentLife)
            it = comments.erase(it);
        else
            ++it;
    }
}

// Replaces the shared com pointer with the new entry; c is stored but not read in this file.
void AddComment(const std::string& txt, int c) {
    com = std::make_shared<ment>();
    com->txt = txt;
    com->tick = 0;
    com->c = c;
    comments.push_back(com);
}

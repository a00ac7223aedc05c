// Stand-in until the score records land: no score file, no pop-ups, but comments are
// queued and drawn as the frame routine shows them.
#include <memory>
#include <string>

#include "core/display.h"
#include "core/draw.h"
#include "core/fonts.h"
#include "platform/gfx.h"
#include "records/popups.h"
#include "records/scorefile.h"
#include "records/scores.h"
#include "records/scramble.h"

RecordList<ment> comments;
std::shared_ptr<ment> com;

void GetUniqueKey() {}
int LoadScores() { return 0; }
bool SaveScores() { return true; }
void DrawScores() {}

void AddComment(const std::string& txt, int c) {
    // com is left pointing at the most recent comment; each call replaces it.
    com = std::make_shared<ment>();
    com->txt = txt;
    com->c = c;
    comments.push_back(com);
}

// Stacks the comments upward from the bottom, the list's first lowest. Each draw ages every
// comment by one tick. Before CommentFresh a comment shows a yellow box with blue text, after it
// the colours swap.
void DrawComments() {
    SetSize(1);
    UseFont(2, 4);
    // The step is measured on tall and descending glyphs, so every row is the same height whatever
    // its text.
    const int step = pf::TextHeight("!_'|Gg") + 8;
    int y = JScrh - 8 - step;
    for (auto it = comments.begin(); it != comments.end();) {
        ment& m = **it;
        m.tick += 1;
        const bool fresh = m.tick < CommentFresh;
        const int w = pf::TextWidth(m.txt), h = pf::TextHeight(m.txt);
        if (fresh) SetCol(255, 255, 100, 0.6f);
        else SetCol(0, 128, 255, 0.6f);
        pf::DrawRect(static_cast<float>(JScrw / 2 - (w / 2 + 8)), static_cast<float>(y),
                     static_cast<float>(w + 16), static_cast<float>(h + 4));
        if (fresh) SetCol(0, 128, 255, 1);
        else SetCol(255, 255, 100, 1);
        Text(JScrw / 2, y + 1, m.txt, 1, 0);
        y -= step;
        // The comment is erased after its draw, so it is still shown on the tick it reaches
        // CommentLife.
        if (m.tick >= CommentLife) it = comments.erase(it);
        else ++it;
    }
}

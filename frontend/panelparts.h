// The parts both score panels share: the best-score table, the history walk with its
// pruning, the scroll zones and the rows, each told which panel it serves.
#pragma once
#include <cstdint>

#include "records/scores.h"

struct PanelCall {
    int x = 0, w = 0, mode = 0, level = 0, flags = 0;
    bool draw = false;
    int histX = 0;      // the next history point's x
    int baseline = 0;   // the history's zero line
    int64_t scale = 1;  // the largest matching score, at least 1
    int furthest = 0;
};

// What differs between the two panels.
struct PanelKind {
    RecordList<Scores>* list;
    int slots;         // table slots 1..slots
    int step;          // history x step per drawn point
    bool scoreRules;   // -98 and -99, the furthest level, token rows
    int rows, rowPitch, rowTop, boxH, highH;
};

// Start of a call and the table build; returns the call's values.
PanelCall StartPanel(const PanelKind& kind, int x, int w, int mode, int level, int flags, int draw);
// Frame, history points, choice by number or pointer, pruning after the 50th game.
void HistoryWalk(const PanelKind& kind, PanelCall& call);
void ScrollZones(const PanelCall& call);
// The best-score rows; returns the first filled slot's score (low 32 bits).
int ScoreRows(const PanelKind& kind, const PanelCall& call);

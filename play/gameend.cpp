#include "play/gameend.h"

#include <memory>

#include "state/program.h"
#include "core/timeutil.h"
#include "state/day.h"
#include "frontend/credits.h"
#include "state/title.h"
#include "music/music.h"
#include "state/game.h"
#include "records/awards.h"
#include "records/scorefile.h"
#include "records/scores.h"

int (*GameCredits)() = EndCredits;

void CloseGame() {
    QVRM_Stop();
    InGame = 0;
    MyName = " ";
    High = std::make_shared<Scores>();
    High->Score = score;
    High->Timestamp = Timestamp();
    High->Badges = Mybadges;
    High->Name = MyName;
    for (size_t n = 1; n <= 30; ++n) High->Best[n] = MyBest[n];
    High->Level = GameLevel;
    High->GameMode = GameMode;
    High->GameFlags = GameFlags;
    if (ending == 99) High->Quit = 1;
    Highscores.push_back(High);
    // Stable: a record already there with the same second stays ahead of the new one.
    SortScores();
    // A failed save keeps the record in the list; the next good save writes it.
    SaveScores();
    HoldMe = -98;
    if (endhow == 1 && PlayDay == 4) GameCredits();
}

#include "tests/play/play_fixture.h"

#include "core/draw.h"
#include "frame/enginetest.h"
#include "frame/options.h"
#include "core/settings.h"
#include "core/random.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/roster.h"
#include "music/music.h"
#include "platform/clock.h"
#include "driver.h"
#include "play/game.h"
#include "play/player.h"
#include "play/player_step.h"
#include "records/awards.h"
#include "records/popups.h"
#include "records/scores.h"

namespace qvtest {

void PlayFixture::SetUp() {
    GameFixture::SetUp();
    // The generated songs, so the level tune really starts.
    std::error_code ec;
    fs::create_directory_symlink(fs::path(QV_DATA_DIR) / WeekFolder() / "music",
                                 root_ / "Files" / WeekFolder() / "music", ec);
    EnterWeekFolder();
    // Sheets the recorder names by handle; no image is loaded, nothing is drawn.
    for (size_t s = 0; s < sprt.size(); ++s) sprt[s] = SheetHandle(static_cast<int>(s));
    Achieve.fill(0);
    Achieved.fill(0);
    AchName.fill("");
    AchInfo.fill("");
    AchTo = 0;
    MyBest.fill(0);
    ThisBest.fill(0);
    BadName.fill("");
    BadHard.fill(0);
    Bosses.fill(0);
    RegisterBaddies();
    DefineAwards();
    AddHatPages();
    CreateDrawBudgets();
    QVRM_CreateTables();
    scoreget.clear();
    UseFPS = 60;
    Options[OptGlow] = 100;
}

void PlayFixture::TearDown() {
    QVRM_Stop();
    sprt.fill(0);
    InGame = 0;
    GameFixture::TearDown();
}

void PlayFixture::StartOn(int year, int month, int day) {
    // The music reseeds the shared generator on its own clock: every game starts on the same
    // reading, with no song left playing, so a start always leads to the same frames.
    QVRM_Stop();
    pf::UseVirtualClock(true, 1000);
    PlayStartValues();
    pframe = PlayerFrame{};  // as program start leaves it, whatever a test before left
    StartDay(year, month, day);
}

void PlayFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) PlayFrame();
}

std::vector<pf::DrawCall> PlayFixture::RecordFrame() {
    return Record([&] { Frames(1); });
}

std::vector<pf::DrawCall> PlayFixture::Record(const std::function<void()>& fn) {
    pf::ClearRecordedDraws();
    pf::RecordDraws(true);
    fn();
    pf::RecordDraws(false);
    std::vector<pf::DrawCall> out = pf::RecordedDraws();
    pf::ClearRecordedDraws();
    return out;
}

std::vector<pf::DrawCall> PlayFixture::OfSheet(const std::vector<pf::DrawCall>& calls, int s) {
    std::vector<pf::DrawCall> out;
    for (const pf::DrawCall& c : calls)
        if (c.kind == pf::DrawCall::ImageCall && c.image == SheetHandle(s)) out.push_back(c);
    return out;
}

std::vector<pf::DrawCall> PlayFixture::Of(const std::vector<pf::DrawCall>& calls, pf::DrawCall::Kind kind) {
    std::vector<pf::DrawCall> out;
    for (const pf::DrawCall& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

}  // namespace qvtest

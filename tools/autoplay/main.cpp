// Plays a day headless: the program's real start-up on a copy of the data, a game of the
// given day and level, input from a script or a seeded random player, a number of frames
// on the virtual clock. Prints a line per second of game time, one for every life lost or
// gained, and a final digest (the same arguments always print the same lines), checks the
// game's state every frame, and saves pictures on request. Exits 1 naming the frame and the
// row when a check fails. Several dates are played one after the other in one run of the
// program, as a player would.
//
//   autoplay --date 2026-12-14 [--date ...] [--level N] [--frames N] [--hat N] [--walk V]
//            [--random SEED | --script FILE] [--shots DIR --every K] [--data FILES]
//            [--put F:K:DX:DY[:S:XS:YS:M] ...] [--near-boss N]
//
// --near-boss N starts the hero N columns left of the boss cell (evilat) once the level is
// built, with the camera (scrx and aimx) where it would hold behind him there.
// --put stages an object on frame F (before that frame runs): a creature kind K (1..99)
// through AddBad at the hero's cell plus (DX, DY) in state S; any other kind in a fresh
// row at (px + 64 DX, py + 64 DY) with state S, speeds XS, YS, movement type M, hit points
// 20, opacity 1 and ink 26.
//
// A script line is "<frame> <control> <down|up>", control one of left right up down b1 b2
// b3 b4 or a key number; "#" starts a comment.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/display.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/spawn.h"
#include "level/world.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "core/app.h"
#include "play/camera.h"
#include "play/driver.h"
#include "play/game.h"
#include "play/player.h"
#include "play/tiles.h"
#include "records/scores.h"

namespace {

struct Date {
    int year, month, day;
};

struct Put {
    int frame = 0, kind = 0;
    float dx = 0, dy = 0, state = 0, xs = 0, ys = 0, move = 0;
};

struct Args {
    std::vector<Date> dates;
    int level = 1, frames = 600, hat = 0;
    float walk = 0;
    bool random = false;
    unsigned seed = 0;
    std::string script, shots, data;
    int every = 0;
    std::vector<Put> staged;
    int nearBoss = -1;  // -1: the level's own start
};

struct Press {
    int frame, vk;
    bool down;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: autoplay --date YYYY-MM-DD [--date ...] [--level N] [--frames N] [--hat N] [--walk V]\n"
                 "                [--random SEED | --script FILE] [--shots DIR --every K] [--data FILES]\n"
                 "                [--put F:K:DX:DY[:S:XS:YS:M] ...] [--near-boss N]\n");
    return 2;
}

bool ParseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string k = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (k == "--date") {
            Date d{};
            if (std::sscanf(v.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day) != 3 || d.year < 1 ||
                d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month))
                return false;
            a.dates.push_back(d);
        } else if (k == "--level") {
            a.level = std::atoi(v.c_str());
        } else if (k == "--frames") {
            a.frames = std::atoi(v.c_str());
        } else if (k == "--hat") {
            a.hat = std::atoi(v.c_str());
        } else if (k == "--walk") {
            a.walk = std::strtof(v.c_str(), nullptr);
        } else if (k == "--random") {
            a.random = true;
            a.seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
        } else if (k == "--script") {
            a.script = v;
        } else if (k == "--shots") {
            a.shots = v;
        } else if (k == "--every") {
            a.every = std::atoi(v.c_str());
        } else if (k == "--data") {
            a.data = v;
        } else if (k == "--put") {
            Put p;
            const int n = std::sscanf(v.c_str(), "%d:%d:%f:%f:%f:%f:%f:%f", &p.frame, &p.kind, &p.dx,
                                      &p.dy, &p.state, &p.xs, &p.ys, &p.move);
            if (n < 4 || p.frame < 1 || p.kind < 1) return false;
            a.staged.push_back(p);
        } else if (k == "--near-boss") {
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (end == v.c_str() || *end != 0 || n < 0 || n > 999) return false;
            a.nearBoss = static_cast<int>(n);
        } else {
            return false;
        }
    }
    return !a.dates.empty() && a.level >= 1 && a.level <= 4 && a.frames >= 0 && a.hat >= 0 && a.hat <= 50 &&
           (a.shots.empty() || a.every > 0);
}

// The key of a control's first binding.
int ControlKey(const std::string& name) {
    const struct {
        const char* name;
        int control;
    } controls[] = {{"left", CtlLeft},       {"right", CtlRight},     {"up", CtlUp},
                    {"down", CtlDown},       {"b1", CtlButton1},      {"b2", CtlButton2},
                    {"b3", CtlButton3},      {"b4", CtlButton4}};
    for (const auto& c : controls)
        if (name == c.name) return KeyV[static_cast<size_t>(c.control)];
    const int vk = std::atoi(name.c_str());
    return vk > 0 && vk < 256 ? vk : 0;
}

bool ReadScript(const std::string& path, std::vector<Press>& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        int frame = 0;
        std::string control, state;
        if (!(ls >> frame)) continue;
        if (!(ls >> control >> state) || (state != "down" && state != "up") ||
            ControlKey(control) == 0) {
            std::fprintf(stderr, "autoplay: %s:%d: expected \"<frame> <control> <down|up>\"\n",
                         path.c_str(), n);
            return false;
        }
        out.push_back({frame, ControlKey(control), state == "down"});
    }
    return true;
}

void Send(int vk, bool down) {
    pf::ScriptAt(pf::FrameNumber(),
                 pf::ScriptEvent{down ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv, vk});
}

// The random player: its own generator, so the game's draws are untouched. Now and then a
// control goes down or up; the run keeps to the play controls.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : gen_(seed) {
        for (int c : {CtlLeft, CtlRight, CtlUp, CtlDown, CtlButton1, CtlButton2})
            keys_.push_back(KeyV[static_cast<size_t>(c)]);
        held_.assign(keys_.size(), false);
    }
    void Step() {
        std::uniform_int_distribution<int> odds(0, 11);
        if (odds(gen_) != 0) return;
        std::uniform_int_distribution<size_t> pick(0, keys_.size() - 1);
        const size_t k = pick(gen_);
        held_[k] = !held_[k];
        Send(keys_[k], held_[k]);
    }

private:
    std::mt19937 gen_;
    std::vector<int> keys_;
    std::vector<bool> held_;
};

// Stages one object of --put, as the game's own makers would.
void Stage(const Put& p) {
    if (p.kind < 100) {
        const int col = TruncInt((static_cast<double>(px) + 32) / 64) + TruncInt(p.dx);
        const int row = TruncInt((static_cast<double>(py) - cy) / 64) + TruncInt(p.dy);
        AddBad(col, row, p.kind, TruncInt(p.state), 0, 0);
        return;
    }
    const int r = TakeObj();
    if (r < 0) return;
    float* o = &Obj[r * ObjFields];
    o[okind] = static_cast<float>(p.kind);
    o[ox] = px + 64 * p.dx;
    o[oy] = py + 64 * p.dy;
    o[ostate] = p.state;
    o[oxs] = p.xs;
    o[oys] = p.ys;
    o[omove] = p.move;
    o[ohp] = 20;
    o[oalpha] = 1;
    o[ocol] = 26;
}

// The hero N columns left of the boss cell, the camera settled behind him as it follows
// a player: 0.3 of the screen to his left, within the level's scroll bounds. Never left
// of the level's own start.
void NearBoss(int n) {
    px = static_cast<float>(std::max((evilat - n) * 64, 96));  // his column: (px + 32) / 64
    scrx = static_cast<float>(TruncInt(static_cast<double>(px) - JScrw * 0.3));
    ScrollBounds();
    aimx = scrx;
}

void Line(const char* tag, int frame) {
    std::printf("%s frame %d level %d px %.3f py %.3f scrx %.3f lives %d score %d tokens %d live %d moving %d fez %d pool %08x\n",
                tag, frame, Level, static_cast<double>(px), static_cast<double>(py),
                static_cast<double>(scrx), lives, score, tokencount, LiveRows(), MovingObjects,
                fezcount, PoolHash());
}

// One game of the day: the frames asked for, or fewer when the game ends first.
int PlayDay(const Args& a, const Date& d, const std::vector<Press>& script, RandomPlayer& player,
            size_t game) {
    StartDay(d.year, d.month, d.day);
    ReachLevel(a.level);
    if (a.hat > 0) WearHat(a.hat);
    if (a.nearBoss >= 0) NearBoss(a.nearBoss);
    size_t next = 0;
    int status = 0;
    int ran = 0;
    int livesBefore = lives;
    for (int frame = 1; frame <= a.frames && GameGoesOn(); ++frame) {
        while (next < script.size() && script[next].frame <= frame) {
            Send(script[next].vk, script[next].down);
            ++next;
        }
        for (const Put& p : a.staged)
            if (p.frame == frame) Stage(p);
        if (a.random) player.Step();
        // Until the player's step lands, the stand-in moves the hero and keeps his bounds.
        WalkStandIn(a.walk);
        std::string broken = PlayerOutOfBounds();
        if (broken.empty()) {
            PlayFrame();
            broken = BrokenState();
        }
        if (!broken.empty()) {
            std::printf("frame %d: %s\n", frame, broken.c_str());
            status = 1;
            break;
        }
        if (!a.shots.empty() && frame % a.every == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "/game%zu_frame%05d.png", game + 1, frame);
            pf::SavePNG(pf::GrabPixmap(0, 0, JScrw, JScrh), a.shots + name);
        }
        ran = frame;
        // Every life lost or gained, in the frame it happens.
        if (lives < livesBefore) Line("lost", frame);
        if (lives > livesBefore) Line("gained", frame);
        livesBefore = lives;
        if (frame % 60 == 0) Line("second", frame);
    }
    CloseGame();
    InGame = 0;
    Line("final", ran);
    std::printf("digest aimx %.6f intro %d outro %d hat %d tweewop %d wave %d grid %08x random %d\n",
                static_cast<double>(aimx), intro, outro, pPower, tweewop, wavewimbletoe, GridHash(),
                RandState());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!ParseArgs(argc, argv, a)) return Usage();
    std::vector<Press> script;
    if (!a.script.empty() && !ReadScript(a.script, script)) {
        if (script.empty()) std::fprintf(stderr, "autoplay: cannot read %s\n", a.script.c_str());
        return 2;
    }
    if (a.data.empty()) a.data = (std::filesystem::path(pf::ProgramDir()) / "Files").string();
    if (!a.shots.empty()) a.shots = std::filesystem::absolute(a.shots).string();
    const Date& first = a.dates.front();
    const std::string folder = HeadlessStartUp(a.data, first.year, first.month, first.day);
    if (folder.empty()) {
        std::fprintf(stderr, "autoplay: the start-up failed (data in %s?)\n", a.data.c_str());
        return 1;
    }
    if (!a.shots.empty()) std::filesystem::create_directories(a.shots);
    // The title's start: its music stops, the game begins.
    if (MusicChannel != 0) SoundAudio.StopChannel(MusicChannel);
    RandomPlayer player(a.seed);
    int status = 0;
    for (size_t g = 0; g < a.dates.size() && status == 0; ++g) {
        const Date& d = a.dates[g];
        std::printf("game %04d-%02d-%02d level %d\n", d.year, d.month, d.day, a.level);
        status = PlayDay(a, d, script, player, g);
    }
    HeadlessCleanUp(folder);
    return status;
}

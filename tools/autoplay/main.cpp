// Plays a day headless: the program's real start-up on a copy of the data, a game of the
// given day and level, input from a script or a seeded random player, a number of frames
// on the virtual clock. Prints a line per second of game time, one for every life lost or
// gained, and a final digest (the same arguments always print the same lines), checks the
// game's state every frame, and saves pictures on request. Exits 1 naming the frame and the
// row when a check fails. Several dates are played one after the other in one run of the
// program, as a player would.
//
//   autoplay --date 2026-12-14 [--date ...] [--level N] [--frames N] [--hat N]
//            [--random SEED] [--script FILE] [--shots DIR --every K] [--data FILES]
//            [--put F:K:DX:DY[:S:XS:YS:M] ...] [--near-boss N] [--to-exit F] [--layout FILE]
//            [--trace-player A B] [--strip FILE A B K] [--quit F]
//
// A game that runs to its end (the frames asked for are not used up) prints the record it
// left ("end", "record", "awards" and "readback": the first record of the saved score file
// read back into a fresh list); a game cut short leaves no record. A completed Friday plays
// the end credits for real.
// --quit F opens the pause screen in frame F (Escape) and picks "Quit" there (Down, then
// the first action control), as a player would; the random player lets go of its keys and
// stops then. The pause screen's own frames count towards --frames.
//
// --layout replaces rows 0..19 of the built level by a text layout in the characters of
// levelview --grid (line r is row r; a line shorter than the grid repeats its last
// character; missing lines are empty; written cells get ink 14; a leading row number is
// skipped and the legend ends the layout) and frees every object row.
// --trace-player prints the player's state and the camera after each of the frames A..B,
// with the sound effects the frame played. --strip saves one PNG of the frames A..B, every K-th, each
// cropped 256 x 256 around the hero, side by side.
//
// --to-exit F, F frames after each level build (between two frames), puts the hero a few
// pixels short of the level's exit line, one cell above the column's first floor, with the
// camera there; the script's right control walks him over.
// --near-boss N starts the hero N columns left of the boss cell (evilat) once the level is
// built, with the camera (scrx and aimx) where it would hold behind him there.
// --put stages an object on frame F (before that frame runs): a creature kind K (1..99)
// through AddBad at the hero's cell plus (DX, DY) in state S; any other kind in a fresh
// row at (px + 64 DX, py + 64 DY) with state S, speeds XS, YS, movement type M, hit points
// 20, opacity 1 and ink 26.
//
// A script line is "<frame> <control> <down|up>", control one of left right up down b1 b2
// b3 b4 or a key number; "#" starts a comment. Lines are taken in frame order. Any other
// line that is not blank is named with its number, and the run does not start (status 2).
// A picture that cannot be written, or a strip none of whose frames were played, fails the
// run (status 1) and takes away the pictures it wrote.
//
// The run works in a temporary folder of its own, removed however it ends.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/controls.h"
#include "frame/pause.h"
#include "frame/display.h"
#include "core/num.h"
#include "core/random.h"
#include "core/sound.h"
#include "level/getlevel.h"
#include "level/celltext.h"
#include "level/leveldate.h"
#include "level/spawn.h"
#include "level/world.h"
#include "music/music.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/testhooks.h"
#include "app.h"
#include "play/camera.h"
#include "driver.h"
#include "play/game.h"
#include "play/player.h"
#include "play/tiles.h"
#include "frontend/credits.h"
#include "play/gameend.h"
#include "records/awards.h"
#include "records/scorefile.h"
#include "records/scores.h"
#include "tools/shared/cli.h"
#include "tools/shared/inputscript.h"
#include "tools/shared/outfolder.h"
#include "tools/shared/tempfolder.h"

namespace {

using Date = tools::Day;

struct Put {
    int frame = 0, kind = 0;
    float dx = 0, dy = 0, state = 0, xs = 0, ys = 0, move = 0;
};

struct Args {
    std::vector<Date> dates;
    int level = 1, frames = 600, hat = 0;
    bool random = false;
    unsigned seed = 0;
    std::string script, shots, data, layout, strip;
    int every = 0;
    std::vector<Put> staged;
    int nearBoss = -1;  // -1: the level's own start
    int toExit = -1;    // frames after each level build; -1: never
    int quit = 0;       // the frame that quits from the pause screen; 0: never
    int traceFrom = 0, traceTo = -1;
    int stripFrom = 0, stripTo = -1, stripEvery = 1;
};

struct Press {
    int frame, vk;
    bool down;
};

// A script line as read, before start-up binds the control names to keys.
struct ScriptLine {
    int frame;
    std::string control;
    bool down;
};

const char* const kHelp =
    "usage: autoplay --date YYYY-MM-DD [--date ...] [--level N] [--frames N] [--hat N]\n"
    "                [--random SEED] [--script FILE] [--shots DIR --every K] [--data FILES]\n"
    "                [--put F:K:DX:DY[:S:XS:YS:M] ...] [--near-boss N] [--to-exit F] [--layout FILE]\n"
    "                [--trace-player A B] [--strip FILE A B K] [--quit F]\n"
    "Plays a day headless with the program's real start-up on a private copy of the data,\n"
    "checks the game's state every frame (exit status 1 naming the frame when a check fails)\n"
    "and prints a line a second, one per life lost or gained, the record of a game that ends,\n"
    "and a digest. The same arguments always print the same lines.\n"
    "\n"
    "options:\n"
    "  --date YYYY-MM-DD    the day to play; repeat it to play several days in one run\n"
    "  --level N            the level the game starts on, 1 to 4 (default 1)\n"
    "  --frames N           game frames to play at most (default 600); the pause screen's\n"
    "                       frames count too\n"
    "  --hat N              wear hat N (1 to 50) from the start\n"
    "  --random SEED        a seeded random player presses the play controls (with --script\n"
    "                       too, both play)\n"
    "  --script FILE        key presses from a file: \"<frame> <control> <down|up>\" a line,\n"
    "                       control one of left right up down b1 b2 b3 b4 or a key number;\n"
    "                       \"#\" starts a comment; lines are taken in frame order\n"
    "  --shots DIR          save a picture every K-th frame (with --every K) into DIR\n"
    "  --data FILES         the data folder (default: Files/ beside the program)\n"
    "  --put F:K:DX:DY[:S:XS:YS:M]\n"
    "                       before frame F, stage an object: a creature kind K (1..99) at the\n"
    "                       hero's cell plus (DX, DY) in state S; any other kind at 64 DX, 64 DY\n"
    "                       from the hero with state S, speeds XS, YS and movement type M\n"
    "  --near-boss N        start N columns left of the boss, the camera behind the hero\n"
    "  --to-exit F          F frames after each level build, put the hero just short of the exit\n"
    "  --layout FILE        replace rows 0..19 of the level by a text layout (levelview --grid)\n"
    "  --trace-player A B   print the player's state and the camera (aimx, scrx) after each\n"
    "                       frame A..B, with the sound effects the frame played\n"
    "  --strip FILE A B K   save a PNG of frames A..B, every K-th, 256 x 256 around the hero\n"
    "  --quit F             open the pause screen in frame F and pick \"Quit\" there\n"
    "  -h, --help           this help\n"
    "\n"
    "example:\n"
    "  ./autoplay --date 2026-12-14 --level 1 --frames 600 --random 5\n";

// "A B", two frames with B not before A; "<opt> A B: the last frame comes after the first"
// otherwise.
void FrameRange(tools::Cli& cli, const std::string& opt, const char* what, int& from, int& to) {
    from = static_cast<int>(cli.NumberOf(opt, 0, 100000000, "", what));
    to = static_cast<int>(cli.NumberOf(opt, 0, 100000000, "", what));
    if (to < from)
        cli.Fail(opt + " " + std::to_string(from) + " " + std::to_string(to) +
                 ": the last frame comes after the first");
}

// "F:K:DX:DY[:S:XS:YS:M]": F and K whole numbers from 1, the rest finite numbers.
Put ReadPut(tools::Cli& cli, const std::string& opt, const std::string& v) {
    std::vector<std::string> fields;
    for (size_t p = 0;;) {
        const size_t q = v.find(':', p);
        fields.push_back(v.substr(p, q == std::string::npos ? std::string::npos : q - p));
        if (q == std::string::npos) break;
        p = q + 1;
    }
    if (fields.size() < 4 || fields.size() > 8) cli.Fail(opt + " " + v + ": not F:K:DX:DY[:S:XS:YS:M]");
    Put put;
    long whole[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i)
        if (!tools::ReadWhole(fields[i], 1, 2147483647L, whole[i]))
            cli.Fail(opt + " " + v + ": \"" + fields[i] + "\": the frame and the kind are whole numbers from 1");
    put.frame = static_cast<int>(whole[0]);
    put.kind = static_cast<int>(whole[1]);
    float* const rest[] = {&put.dx, &put.dy, &put.state, &put.xs, &put.ys, &put.move};
    for (size_t i = 2; i < fields.size(); ++i)
        if (!tools::ReadFinite(fields[i], *rest[i - 2]))
            cli.Fail(opt + " " + v + ": \"" + fields[i] + "\": not a finite number");
    return put;
}

Args ParseArgs(int argc, char** argv) {
    tools::Cli cli(argc, argv, "autoplay", kHelp);
    Args a;
    while (!cli.Done()) {
        const std::string k = cli.Word();
        if (k == "--date") {
            a.dates.push_back(cli.Date(k, cli.Value(k, "a date")));
        } else if (k == "--level") {
            a.level = static_cast<int>(cli.NumberOf(k, 1, 4, "levels are 1 to 4", "a level"));
        } else if (k == "--frames") {
            a.frames = static_cast<int>(cli.NumberOf(k, 0, 100000000, "", "a number of frames"));
        } else if (k == "--hat") {
            a.hat = static_cast<int>(cli.NumberOf(k, 0, 50, "hats are 1 to 50 (0: none)", "a hat"));
        } else if (k == "--layout") {
            a.layout = cli.Value(k, "a file");
        } else if (k == "--trace-player") {
            FrameRange(cli, k, "two frames", a.traceFrom, a.traceTo);
        } else if (k == "--strip") {
            a.strip = cli.Value(k, "a file and three numbers");
            FrameRange(cli, k, "a file and three numbers", a.stripFrom, a.stripTo);
            a.stripEvery = static_cast<int>(cli.NumberOf(k, 1, 100000000, "", "a file and three numbers"));
        } else if (k == "--random") {
            a.random = true;
            a.seed = static_cast<unsigned>(cli.NumberOf(k, 0, 4294967295L, "", "a seed"));
        } else if (k == "--script") {
            a.script = cli.Value(k, "a file");
        } else if (k == "--shots") {
            a.shots = cli.Value(k, "a folder");
        } else if (k == "--every") {
            a.every = static_cast<int>(cli.NumberOf(k, 1, 100000000, "", "a number of frames"));
        } else if (k == "--data") {
            a.data = cli.Value(k, "a folder");
        } else if (k == "--put") {
            a.staged.push_back(ReadPut(cli, k, cli.Value(k, "F:K:DX:DY[:S:XS:YS:M]")));
        } else if (k == "--to-exit") {
            a.toExit = static_cast<int>(cli.NumberOf(k, 1, 100000, "", "a number of frames"));
        } else if (k == "--quit") {
            a.quit = static_cast<int>(cli.NumberOf(k, 1, 100000000, "", "a frame"));
        } else if (k == "--near-boss") {
            a.nearBoss = static_cast<int>(cli.NumberOf(k, 0, 999, "", "a number of columns"));
        } else {
            cli.Fail(k + ": no such option");
        }
    }
    if (a.dates.empty()) cli.Fail("--date: a day to play is needed");
    if (!a.shots.empty() && a.every == 0) cli.Fail("--shots: needs --every K");
    return a;
}

const struct {
    const char* name;
    int control;
} kControls[] = {{"left", CtlLeft},       {"right", CtlRight},     {"up", CtlUp},
                 {"down", CtlDown},       {"b1", CtlButton1},      {"b2", CtlButton2},
                 {"b3", CtlButton3},      {"b4", CtlButton4}};

// The control of that name, or -1.
int ControlNamed(const std::string& name) {
    for (const auto& c : kControls)
        if (name == c.name) return c.control;
    return -1;
}

// A key number 1 to 255, whole, or 0.
int KeyNumber(const std::string& name) {
    long vk = 0;
    return tools::ReadWhole(name, 1, 255, vk) ? static_cast<int>(vk) : 0;
}

bool IsControl(const std::string& name) { return ControlNamed(name) >= 0 || KeyNumber(name) != 0; }

// The key of a control's first binding (bound by start-up), or the key number; 0 for neither.
int ControlKey(const std::string& name) {
    const int c = ControlNamed(name);
    return c >= 0 ? KeyV[static_cast<size_t>(c)] : KeyNumber(name);
}

// The script's lines in frame order; lines of one frame keep their order in the file. Blank
// lines and comments are skipped; any other line that does not read is named with the reason.
bool ReadScript(const std::string& path, std::vector<ScriptLine>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "autoplay: --script %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        const std::vector<std::string> words = tools::ScriptWords(line);
        if (words.empty()) continue;
        std::string why;
        long frame = 0;
        if (words.size() != 3)
            why = "expected \"<frame> <control> <down|up>\"";
        else if (!tools::ReadWhole(words[0], 0, 100000000, frame))
            why = "frame \"" + words[0] + "\" is not a whole number from 0 to 100000000";
        else if (!IsControl(words[1]))
            why = "control \"" + words[1] + "\" is none of left right up down b1 b2 b3 b4 or a key number 1 to 255";
        else if (words[2] != "down" && words[2] != "up")
            why = "\"" + words[2] + "\" is neither down nor up";
        if (!why.empty()) {
            std::fprintf(stderr, "autoplay: %s:%d: %s\n", path.c_str(), n, why.c_str());
            return false;
        }
        out.push_back({static_cast<int>(frame), words[1], words[2] == "down"});
    }
    if (in.bad()) {
        std::fprintf(stderr, "autoplay: --script %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptLine& x, const ScriptLine& y) { return x.frame < y.frame; });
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
        if (off_) return;
        std::uniform_int_distribution<int> odds(0, 11);
        if (odds(gen_) != 0) return;
        std::uniform_int_distribution<size_t> pick(0, keys_.size() - 1);
        const size_t k = pick(gen_);
        held_[k] = !held_[k];
        Send(keys_[k], held_[k]);
    }

    // Lets go of every control held and plays no more: a player who quits stops playing.
    void Stop() {
        for (size_t k = 0; k < keys_.size(); ++k)
            if (held_[k]) Send(keys_[k], false);
        held_.assign(keys_.size(), false);
        off_ = true;
    }

private:
    std::mt19937 gen_;
    std::vector<int> keys_;
    std::vector<bool> held_;
    bool off_ = false;
};

// Stages one object of --put, as the game's own makers would.
void Stage(const Put& p) {
    if (p.kind < 100) {
        const int col = TruncInt((static_cast<double>(px) + 32) / 64) + TruncInt(p.dx);
        const int row = TruncInt((static_cast<double>(py) - cy) / 64) + TruncInt(p.dy);
        AddBad(col, row, p.kind, TruncInt(p.state), 0, 0);
        return;
    }
    const int r = FreeObj();
    if (r < 0) return;
    float* o = &Obj[r * ObjFields];
    // A staged object starts from a clean row: only what --put gives, and these.
    std::fill(o, o + ObjFields, 0.0f);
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

// The hero just short of the exit line, the camera settled on him.
void ToExit() {
    px = static_cast<float>((LevelLong + 20) * 64 - 4);
    const int col = static_cast<int>(px + 32) / 64;
    for (int r = 1; r < 20; ++r)
        if (col < GridCols && isFloor(grid[static_cast<size_t>(GridAt(col, r))], 0) != FloorNone) {
            py = static_cast<float>(cy + 64 * (r - 1));
            break;
        }
    pfall = 0;
    scrx = static_cast<float>(TruncInt(static_cast<double>(px) - JScrw * 0.5));
    ScrollBounds();
    aimx = scrx;
}

bool ReadLayout(const std::string& path, std::vector<std::string>& rows) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "autoplay: --layout %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    std::string line;
    int n = 0;
    while (rows.size() < 20 && std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("exit column", 0) == 0) break;
        // levelview --grid starts each row with its number and a blank.
        const size_t digit = line.find_first_not_of(' ');
        if (digit != std::string::npos && std::isdigit(static_cast<unsigned char>(line[digit]))) {
            const size_t blank = line.find_first_not_of("0123456789", digit);
            if (blank != std::string::npos && line[blank] == ' ') line.erase(0, blank + 1);
        }
        for (char c : line) {
            if (CellOfChar(c) < 0) {
                std::fprintf(stderr, "autoplay: %s:%d: no cell is written '%c'\n", path.c_str(), n, c);
                return false;
            }
        }
        rows.push_back(line);
    }
    return true;
}

void ApplyLayout(const std::vector<std::string>& rows) {
    for (int r = 0; r < 20; ++r) {
        const std::string line = static_cast<size_t>(r) < rows.size() ? rows[static_cast<size_t>(r)] : "";
        for (int c = 0; c < GridCols; ++c) {
            const char ch = line.empty() ? '.' : static_cast<size_t>(c) < line.size() ? line[static_cast<size_t>(c)] : line.back();
            const size_t at = static_cast<size_t>(GridAt(c, r));
            grid[at] = CellOfChar(ch);
            gridi[at] = 14;
        }
    }
    for (int r = 0; r < ObjRows; ++r) Obj[static_cast<size_t>(r * ObjFields + okind)] = 0;
}

// The sound effects cued since the last trace line, by effect number.
std::vector<int> played;
void (*platformCue)(pf::Sound, pf::Channel) = nullptr;
void RecordingCue(pf::Sound s, pf::Channel c) {
    for (int n = 1; n <= 200; ++n) {
        if (s != 0 && sfx[static_cast<size_t>(n)] == s) {
            played.push_back(n);
            break;
        }
    }
    platformCue(s, c);
}

void TraceLine(int frame) {
    std::string effects;
    for (int n : played) effects += (effects.empty() ? "" : ",") + std::to_string(n);
    played.clear();
    std::printf("player frame %d px %.9g py %.9g pxs %.9g pmax %.9g pd %d panim %.9g pjump %.9g pfloor %d pfall %.9g held %d throwkey %d aimx %.9g scrx %.9g sfx %s\n",
                frame, static_cast<double>(px), static_cast<double>(py), static_cast<double>(pxs),
                static_cast<double>(pmax), pd, static_cast<double>(panim), static_cast<double>(pjump), pfloor,
                static_cast<double>(pfall), BHeld, throwkey, static_cast<double>(aimx), static_cast<double>(scrx),
                effects.empty() ? "-" : effects.c_str());
}

// 256 x 256 around the hero as last drawn, kept inside the screen.
pf::Pixmap HeroCrop() {
    constexpr int Side = 256;
    const int x = std::clamp(pdx - Side / 2, 0, std::max(0, JScrw - Side));
    const int y = std::clamp(pdy - Side / 2, 0, std::max(0, JScrh - Side));
    return pf::GrabPixmap(x, y, Side, Side);
}

// The crops side by side.
pf::Pixmap Strip(const std::vector<pf::Pixmap>& crops) {
    pf::Pixmap out;
    out.h = crops.front().h;
    for (const pf::Pixmap& c : crops) out.w += c.w;
    out.px.assign(static_cast<size_t>(out.w) * out.h, 0xFF000000u);
    int left = 0;
    for (const pf::Pixmap& c : crops) {
        for (int y = 0; y < c.h && y < out.h; ++y)
            for (int x = 0; x < c.w; ++x) out.px[static_cast<size_t>(y) * out.w + left + x] = c.at(x, y);
        left += c.w;
    }
    return out;
}

// What the run writes besides its lines. A picture that cannot be written fails the run,
// which then takes away what it wrote; a run that fails a check keeps its pictures, which
// show the fault.
struct Outputs {
    tools::OutputFolder shots;
    std::vector<std::string> strips;
    bool failed = false;
} outputs;

// Saves a picture of the run; the first one that cannot be saved is named and fails the run.
bool Save(const pf::Pixmap& pm, const std::string& path) {
    std::string why;
    if (tools::SavePicture(pm, path, why)) return true;
    if (!outputs.failed) std::fprintf(stderr, "autoplay: %s\n", why.c_str());
    outputs.failed = true;
    return false;
}

void Line(const char* tag, int frame) {
    std::printf("%s frame %d level %d px %.3f py %.3f scrx %.3f lives %d score %d tokens %d live %d moving %d fez %d pool %08x\n",
                tag, frame, Level, static_cast<double>(px), static_cast<double>(py),
                static_cast<double>(scrx), lives, score, tokencount, LiveRows(), MovingObjects,
                fezcount, PoolHash());
}

constexpr int VkEscape = 27, VkDown = 40;

// Before frame F of --quit: Escape opens the pause in that frame's fps; the pause's own
// frames then get Down (frames 3-4) and the first action control (frames 6-7).
void PauseAndQuit() {
    const int g = pf::FrameNumber();
    const auto at = [g](int pauseFrame, int vk, bool down) {
        pf::ScriptAt(g + pauseFrame - 1,
                     pf::ScriptEvent{down ? pf::ScriptEvent::KeyDownEv : pf::ScriptEvent::KeyUpEv, vk});
    };
    at(3, VkDown, true);
    at(4, VkDown, false);
    at(6, ControlKey("b1"), true);
    at(7, ControlKey("b1"), false);
    Send(VkEscape, true);  // let go in the pause's wait (PauseWaitHook, set in main)
}

// The pause screen runs its own frames inside one game frame: they count towards --frames,
// and when the frames run out while it is open, Escape leaves it, so that a run always ends.
struct FrameBudget {
    int limit = 0;       // --frames
    int gameFrame = 0;   // the game frame running
    int pauseFrames = 0;
    bool leaving = false;
    int Used() const { return gameFrame + pauseFrames; }
} budget;

void CountFlip(int) {
    if (InGame != 2) return;
    ++budget.pauseFrames;
    if (budget.Used() >= budget.limit && !budget.leaving) {
        budget.leaving = true;
        Send(VkEscape, true);
    }
}

int creditsRun = 0;
int CountedCredits() {
    ++creditsRun;
    return EndCredits();
}

void RecordLine(const char* tag, const Scores& r) {
    std::string best;
    for (size_t n = 1; n <= 30; ++n) best += (n > 1 ? "," : "") + std::to_string(r.Best[n]);
    std::printf("%s score %lld timestamp %lld badges %d name \"%s\" level %d gamemode %d flags %d quit %d best %s\n",
                tag, static_cast<long long>(r.Score), static_cast<long long>(r.Timestamp), r.Badges,
                r.Name.c_str(), r.Level, r.GameMode, r.GameFlags, r.Quit, best.c_str());
}

// A game that ran to its end leaves its record: the record, the awards held and the
// lifetime score, then the first record of the saved file read back into a fresh list.
void GameEnd() {
    const int how = endhow, end = ending;
    creditsRun = 0;
    CloseGame();
    std::printf("end endhow %d ending %d credits %d records %zu\n", how, end, creditsRun,
                Highscores.size());
    if (!Highscores.empty()) RecordLine("record", *Highscores.front());
    std::string held;
    for (int n = 1; n <= AwardLast; ++n)
        if (GetAchieve(n) == 1) held += (held.empty() ? "" : ",") + std::to_string(n);
    std::printf("awards %s totscore %d\n", held.empty() ? "-" : held.c_str(), Achieved[TotScore]);
    const std::string name = MyName;
    Highscores.clear();
    LoadScores();
    MyName = name;
    if (!Highscores.empty()) RecordLine("readback", *Highscores.front());
}

// One game of the day: the frames asked for, or fewer when the game ends first.
int PlayDay(const Args& a, const Date& d, const std::vector<Press>& script,
            const std::vector<std::string>& layout, RandomPlayer& player, size_t game) {
    StartDay(d.year, d.month, d.day);
    ReachLevel(a.level);
    if (!a.layout.empty()) ApplyLayout(layout);
    if (a.hat > 0) WearHat(a.hat);
    if (a.nearBoss >= 0) NearBoss(a.nearBoss);
    std::vector<pf::Pixmap> crops;
    size_t next = 0;
    int status = 0;
    int ran = 0;
    int livesBefore = lives;
    int builtAt = 0, levelWas = Level;  // the frame after which the level was built
    budget = FrameBudget{a.frames};
    for (int frame = 1; frame + budget.pauseFrames <= a.frames && GameGoesOn(); ++frame) {
        budget.gameFrame = frame;
        if (a.toExit > 0 && frame == builtAt + a.toExit + 1) ToExit();
        while (next < script.size() && script[next].frame <= frame) {
            Send(script[next].vk, script[next].down);
            ++next;
        }
        for (const Put& p : a.staged)
            if (p.frame == frame) Stage(p);
        if (frame == a.quit) {
            if (a.random) player.Stop();
            PauseAndQuit();
        }
        if (a.random) player.Step();
        played.clear();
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
            Save(pf::GrabPixmap(0, 0, JScrw, JScrh), a.shots + name);
        }
        ran = frame;
        if (frame >= a.traceFrom && frame <= a.traceTo) TraceLine(frame);
        if (!a.strip.empty() && frame >= a.stripFrom && frame <= a.stripTo &&
            (frame - a.stripFrom) % a.stripEvery == 0)
            crops.push_back(HeroCrop());
        // Every life lost or gained, in the frame it happens.
        if (lives < livesBefore) Line("lost", frame);
        if (lives > livesBefore) Line("gained", frame);
        livesBefore = lives;
        if (Level != levelWas) {
            levelWas = Level;
            builtAt = frame;
            std::printf("level frame %d level %d intro %d outro %d\n", frame, Level, intro, outro);
        }
        if (frame % 60 == 0) Line("second", frame);
    }
    if (GameGoesOn()) {
        // Cut short by the frame count: no record, as for a game that never ended.
        QVRM_Stop();
    } else {
        GameEnd();
    }
    InGame = 0;
    if (!a.strip.empty()) {
        // One strip per game; later games number theirs.
        std::string path = a.strip;
        if (game > 0) path += "." + std::to_string(game + 1) + ".png";
        if (crops.empty()) {
            std::fprintf(stderr, "autoplay: --strip %s: the game played none of the frames %d to %d\n",
                         path.c_str(), a.stripFrom, a.stripTo);
            outputs.failed = true;
        } else if (Save(Strip(crops), path)) {
            outputs.strips.push_back(path);
        }
    }
    Line("final", ran);
    std::printf("digest aimx %.6f intro %d outro %d hat %d tweewop %d wave %d grid %08x random %d\n",
                static_cast<double>(aimx), intro, outro, pPower, tweewop, wavewimbletoe, GridHash(),
                RandState());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Args a = ParseArgs(argc, argv);
    std::vector<std::string> layout;
    if (!a.layout.empty() && !ReadLayout(a.layout, layout)) return 2;
    if (a.data.empty()) a.data = (std::filesystem::path(pf::ProgramDir()) / "Files").string();
    if (!a.shots.empty()) a.shots = std::filesystem::absolute(a.shots).string();
    if (!a.script.empty()) a.script = std::filesystem::absolute(a.script).string();
    if (!a.strip.empty()) a.strip = std::filesystem::absolute(a.strip).string();
    if (!std::filesystem::is_directory(a.data)) {
        std::fprintf(stderr, "autoplay: --data %s: no such folder\n", a.data.c_str());
        return 2;
    }
    std::vector<ScriptLine> lines;
    if (!a.script.empty() && !ReadScript(a.script, lines)) return 2;
    std::string why;
    if (!a.shots.empty() && !outputs.shots.Make(a.shots, why)) {
        std::fprintf(stderr, "autoplay: --shots %s: %s\n", a.shots.c_str(), why.c_str());
        return 2;
    }
    // Everything the run writes goes into a temporary folder that is removed however it ends.
    tools::RunInPrivateTemp("autoplay", "autoplay_");
    const Date& first = a.dates.front();
    const std::string folder = HeadlessStartUp(a.data, first.year, first.month, first.day);
    if (folder.empty()) {
        std::fprintf(stderr, "autoplay: the start-up failed (data in %s?)\n", a.data.c_str());
        outputs.shots.Discard();
        return 1;
    }
    // Control names stand for the keys start-up bound them to.
    std::vector<Press> script;
    for (const ScriptLine& l : lines) {
        script.push_back({l.frame, ControlKey(l.control), l.down});
        if (script.back().vk == 0) {
            std::fprintf(stderr, "autoplay: --script %s: control %s has no key\n", a.script.c_str(),
                         l.control.c_str());
            HeadlessCleanUp(folder);
            outputs.shots.Discard();
            return 1;
        }
    }
    // The title's start: its music stops, the game begins.
    if (MusicChannel != 0) SoundAudio.StopChannel(MusicChannel);
    platformCue = SoundAudio.CueSound;
    SoundAudio.CueSound = RecordingCue;
    // A pause that waits for Escape to be let go sees no frame pass: let go there.
    PauseWaitHook = [] { Send(VkEscape, false); };
    pf::OnFlip(CountFlip);
    RandomPlayer player(a.seed);
    GameCredits = CountedCredits;
    int status = 0;
    for (size_t g = 0; g < a.dates.size() && status == 0; ++g) {
        const Date& d = a.dates[g];
        std::printf("game %04d-%02d-%02d level %d\n", d.year, d.month, d.day, a.level);
        status = PlayDay(a, d, script, layout, player, g);
    }
    HeadlessCleanUp(folder);
    if (outputs.failed) {
        outputs.shots.Discard();
        for (const std::string& path : outputs.strips) std::remove(path.c_str());
        return status != 0 ? status : 1;
    }
    return status;
}

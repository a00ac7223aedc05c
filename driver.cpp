/*
 * Runs the game without a player: the data is copied into a fresh temporary folder, with written
 * files copied and all others linked. The program is moved there on a virtual clock with a fixed
 * date, and then the normal start-up runs. Further helpers start a day's game, build levels and
 * put on hats. Inspection functions hash the live object rows and the four cell tables with
 * FNV-1a, and report the first broken state rule or player bound. HeadlessCleanUp closes audio and
 * display and deletes the folder.
 */
#include "driver.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <stdlib.h>

#include "app.h"
#include "frame/display.h"
#include "frame/enginetest.h"
#include "frame/shutdown.h"
#include "frontend/calendar.h"
#include "level/getlevel.h"
#include "level/leveldate.h"
#include "level/world.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/files.h"
#include "play/camera.h"
#include "play/game.h"
#include "play/player.h"

namespace fs = std::filesystem;

namespace {
// Files the program writes are copied; the read-only data is linked, which is quicker.
bool Written(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".ini" || ext == ".dat" || ext == ".txt";
}

bool CopyData(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return false;
    // If the folder can't be read, the loop does nothing, and the error left in ec makes the last
    // line return false.
    for (const auto& e : fs::directory_iterator(from, ec)) {
        const fs::path dest = to / e.path().filename();
        if (e.is_directory()) {
            if (!CopyData(e.path(), dest)) return false;
        } else if (e.is_regular_file()) {
            if (Written(e.path()))
                fs::copy_file(e.path(), dest, ec);
            else
                fs::create_symlink(fs::absolute(e.path()), dest, ec);
            if (ec) return false;
        }
    }
    return !ec;
}

// One FNV-1a step per byte: xor the byte in, then multiply by the 32-bit FNV prime.
uint32_t Fnv(uint32_t h, const void* data, size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= b[i];
        h *= 16777619u;
    }
    return h;
}

// The engine test measures on the virtual clock, where drawing costs nothing: a model
// machine that holds 60 frames a second up to 4000 test sprites gives it a time to read.
void ModelMachine(int sprites) { pf::AdvanceClock(static_cast<uint32_t>(sprites / 250)); }

bool KindInRange(int k) {
    // Kind 0 marks a free row; live kinds must fall in one of these bands.
    return k == 0 || (k >= 1 && k <= 99) || (k >= 101 && k <= 199) || (k >= 501 && k <= 599) ||
           (k >= 1001 && k <= 1099) || (k >= 5001 && k <= 5099);
}

bool StateInRange(int s) {
    return (s >= StateAppear && s <= StateBoss) || (s >= StateHatItem && s <= StateHatItem + 50) ||
           s == StatePlatform;
}
}  // namespace

std::string HeadlessStartUp(const std::string& files, int year, int month, int day) {
    std::error_code ec;
    // A fresh folder of its own, whatever else runs at the same time.
    std::string name = (fs::temp_directory_path(ec) / "qv_play_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so afterwards name holds the folder it
    // made.
    if (ec || !::mkdtemp(name.data())) return "";
    const fs::path root = name;
    if (!CopyData(files, root / "Files")) {
        fs::remove_all(root, ec);
        return "";
    }
    pf::ChangeDir(root.string());
    pf::UseVirtualClock(true, 1000);
    pf::FixNow(pf::LocalTime{year, month, day, 12, 0, 0, 0});
    // Set before StartUp, which is where the engine test calls this hook.
    EngineTestLoad = ModelMachine;
    StartUpTables();
    StartUp();
    // Ended means start-up failed; the half-built folder is removed as well.
    if (Ended) {
        HeadlessCleanUp(root.string());
        return "";
    }
    return root.string();
}

void HeadlessCleanUp(const std::string& folder) {
    // The mixer's thread must stop before the sounds it plays are freed at exit.
    pf::CloseAudio();
    pf::CloseDisplay();
    std::error_code ec;
    // Leaves the folder before deleting it, since the process is still working inside it.
    fs::current_path(fs::temp_directory_path(ec), ec);
    if (!folder.empty()) fs::remove_all(folder, ec);
}

void StartDay(int year, int month, int day) {
    ChooseDay(year, month, day);
    InGame = 1;
    StartGame();
}

void ReachLevel(int level) {
    // Stops at level 4 even when a higher level is asked for; each step builds the level for
    // ThisDay.
    while (Level < level && Level < 4) {
        ++Level;
        GetLevel(ThisDay, Level);
    }
}

void WearHat(int n) {
    pPower = n;
    pPowerTime = 1200;
}

int LiveRows() {
    int n = 0;
    for (int r = 0; r < ObjRows; ++r)
        if (Obj[static_cast<size_t>(r * ObjFields + okind)] != 0) ++n;
    return n;
}

uint32_t PoolHash() {
    uint32_t h = 2166136261u;
    for (int r = 0; r < ObjRows; ++r) {
        const float* o = &Obj[static_cast<size_t>(r * ObjFields)];
        if (o[okind] == 0) continue;
        // The row number goes into the hash, so the same contents in another row hash differently.
        h = Fnv(h, &r, sizeof r);
        // Raw float bits are hashed, so 0 and -0 differ.
        h = Fnv(h, o, sizeof(float) * ObjFields);
    }
    return h;
}

uint32_t GridHash() {
    uint32_t h = 2166136261u;
    // The tables are hashed in a fixed order.
    for (const auto* t : {&grid, &gridi, &gridb, &gridbi}) h = Fnv(h, t->data(), sizeof(int) * t->size());
    return h;
}

std::string BrokenState() {
    for (float v : {px, py, pxs, scrx, aimx, psz})
        if (!std::isfinite(v)) return "player or camera coordinate is not a finite number";
    for (int r = 0; r < ObjRows; ++r) {
        const float* o = &Obj[static_cast<size_t>(r * ObjFields)];
        if (o[okind] == 0) continue;
        const std::string row = "row " + std::to_string(r) + ": ";
        for (int f = 0; f < ObjFields; ++f)
            if (!std::isfinite(o[f])) return row + "field " + std::to_string(f) + " is not finite";
        // The trunc test rejects fractional kinds, which the int cast alone would let pass.
        if (!KindInRange(static_cast<int>(o[okind])) || o[okind] != std::trunc(o[okind]))
            return row + "kind " + std::to_string(o[okind]) + " out of range";
        if (!StateInRange(static_cast<int>(o[ostate])))
            return row + "state " + std::to_string(o[ostate]) + " out of range";
    }
    return "";
}

std::string PlayerOutOfBounds() {
    if (px > 63932) return "px " + std::to_string(px) + " beyond 63932";
    if (px < aimx + 4) return "px " + std::to_string(px) + " left of aimx + 4 (" + std::to_string(aimx + 4) + ")";
    return "";
}

/*
 * SetDefaultOptions fills the Options table, and ReadSetup then feeds each line of "Setup.ini" to
 * ApplySetupLine. ReadSetup's answer tells ChooseAudioDriver whether to pick a driver itself with
 * AutoDriver. SetupLines turns the table, KeptMusic, the driver list and the key bindings back
 * into text, and SaveIni writes that text from "Files/". Folder changes go through EnterFolder,
 * which ends the program when a data folder is gone.
 */
#include "core/settings.h"

#include <algorithm>
#include <cstdlib>

#include "build_settings.h"
#include "core/controls.h"
#include "core/log.h"
#include "core/quit.h"
#include "core/text.h"
#include "platform/audio.h"
#include "platform/files.h"

std::array<int, 100> Options{};
int KeptMusic = -1;
std::vector<std::string> AuxDrivers;

namespace {
constexpr const char* kSetupFile = "Setup.ini";

// A number from the file: the game's reading, sign dropped. INT_MIN has no positive twin.
int Number(const std::string& text) {
    // ToInt gives an int32; its magnitude is taken in 64 bits and capped. So "-40" gives 40,
    // "-2147483648" gives 2147483647, and text with no digits gives 0.
    const long long v = std::llabs(static_cast<long long>(ToInt(text)));
    return static_cast<int>(std::min<long long>(v, 2147483647LL));
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    // Only s is upper-cased, so prefix must be given in capitals.
    return Upper(Left(s, static_cast<int>(prefix.size()))) == prefix;
}
}  // namespace

std::string WeekFolder() { return Digits(build::GameWeek, 3) + "/"; }

bool EnterFolder(const std::string& path) {
    if (pf::ChangeDir(path)) return true;
    Debug("Could not enter the folder " + path + " from " + pf::CurrentDir());
    FailAndEnd(("The game's data folder \"" + path + "\" is missing. Please reinstall the game.").c_str());
    return false;
}

std::string MissingDataFolder() {
    for (const std::string& f : {std::string("Files/"), std::string("Files/Common/"), "Files/" + WeekFolder()})
        if (!pf::IsFolder(f)) return f;
    return "";
}

void SetDefaultOptions() {
    // Every slot not set below, such as OptEngine and OptDriver, stays 0; SetupLines writes that
    // as the OpenGL engine and the first listed driver.
    Options.fill(0);
    Options[OptFullscreen] = 0;
    Options[OptWidth] = 800;
    Options[OptHeight] = 600;
    Options[OptSlow] = 0;
    Options[OptMaster] = 50;
    Options[OptSound] = 50;
    Options[OptMusic] = 50;
    Options[OptGlow] = 70;
    Options[OptRun] = 1;
    SetDefaultKeys();
}

bool ApplySetupLine(const std::string& line) {
    // The key is trimmed and upper-cased but the value is only trimmed, so driver names are
    // compared with case. A line with no '=' gives the whole line as both key and value, which
    // lets a bare "ESS" line count.
    const std::string k = IniLeft(line);
    const std::string v = IniRight(line);
    // Numbers are taken as they stand, sign dropped, with no range check: each place that
    // uses a setting copes with whatever a hand-edited file holds.
    if (k == "AUDIODRIVER") {
        for (size_t i = 0; i < AuxDrivers.size(); ++i)
            if (AuxDrivers[i] == v) Options[OptDriver] = static_cast<int>(i);
        return true;
    }
    if (k == "FULLSCREEN") {
        const std::string u = Upper(v);
        // This only switches fullscreen on: "False" or any other value leaves the setting as it
        // stands, which is 0 after the defaults.
        if (u == "TRUE" || u == "ON") {
            Options[OptFullscreen] = 1;
            Debug("\tSetting to Fullscreen");
        }
    } else if (k == "GFX ENGINE" || k == "GFXENGINE") {
        const std::string u = Upper(v);
        // Any value other than these two, "OpenGL" included, leaves OptEngine as it stands.
        if (u == "DX9") {
            Options[OptEngine] = 1;
            Debug("\tDirectX 9 Mode");
        } else if (u == "DX7") {
            Options[OptEngine] = 2;
            Debug("\tDirectX 7 Mode");
        }
    } else if (k == "WIDTH") {
        Options[OptWidth] = Number(v);
    } else if (k == "HEIGHT") {
        Options[OptHeight] = Number(v);
    } else if (k == "ESS") {
        Options[OptSlow] = 1;
        Debug("\tAssuming Emergency Slow System values.");
    } else if (k == "KEY") {
        // "Key=12,57" binds slot 12 to code 57. Number drops any sign, so only the upper bound
        // needs checking.
        const int slot = Number(SplitText(v, ",", 1));
        const int code = Number(SplitText(v, ",", 2));
        if (slot >= 0 && slot <= 99) KeyV[static_cast<size_t>(slot)] = code;
    } else if (k == "MASTER") {
        Options[OptMaster] = Number(v);
    } else if (k == "SOUND") {
        Options[OptSound] = Number(v);
    } else if (k == "MUSIC") {
        Options[OptMusic] = Number(v);
    } else if (k == "GLOWY") {
        Options[OptGlow] = Number(v);
    } else if (k == "RUN") {
        Options[OptRun] = Number(v);
    }
    return false;
}

bool ReadSetup() {
    if (!pf::IsFile(kSetupFile)) return false;
    pf::TextFile f;
    if (!f.OpenRead(kSetupFile)) return false;
    Debug("\tReading Setup File");
    bool named = false;
    // The first line is read even from an empty file.
    do {
        if (ApplySetupLine(f.ReadLine())) named = true;
    } while (!f.Eof());
    f.Close();
    return named;
}

int AutoDriver(const std::vector<std::string>& names) {
    // Trace with {"OpenAL A", "Direct B", "OpenAL C"}: index 0 sets pick to 0, and index 1
    // overrides it with 1. Index 2 is passed over because taken is set, so 1 is chosen. An empty
    // list gives 0.
    int pick = 0;
    bool taken = false;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        if (StartsWithNoCase(n, "OPENAL")) {
            if (!taken) pick = static_cast<int>(i);
            taken = true;
        }
        if (StartsWithNoCase(n, "FREE") || StartsWithNoCase(n, "DIRECT")) {
            pick = static_cast<int>(i);
            taken = true;
        }
    }
    return pick;
}

void ChooseAudioDriver(bool named) {
    if (!named) Options[OptDriver] = AutoDriver(AuxDrivers);
    Debug("Setting Audio Driver");
    const int d = Options[OptDriver];
    // With no driver listed there is nothing to choose; the default output stays.
    if (d >= 0 && d < static_cast<int>(AuxDrivers.size())) {
        const std::string& name = AuxDrivers[static_cast<size_t>(d)];
        // There is no separate OpenAL layer to switch on: every listed driver opens as is.
        if (pf::AudioDriverExists(name)) {
            if (!pf::SetAudioDriver(name)) pf::SetAudioDriver("");
        } else {
            pf::SetAudioDriver("");
        }
    }
    Debug("Set Audio Driver");
    Debug("");
}

std::vector<std::string> SetupLines() {
    std::vector<std::string> out;
    auto num = [](int v) { return std::to_string(v); };
    out.push_back("[Graphics]");
    out.push_back(Options[OptFullscreen] == 1 ? "Fullscreen = True" : "Fullscreen = False");
    if (Options[OptEngine] == 0) out.push_back("GFX Engine = OpenGL");
    if (Options[OptEngine] == 1) out.push_back("GFX Engine = DX9");
    if (Options[OptEngine] == 2) out.push_back("GFX Engine = DX7");
    out.push_back("Width=" + num(Options[OptWidth]));
    out.push_back("Height=" + num(Options[OptHeight]));
    if (Options[OptSlow] == 1)
        out.push_back(
            "ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
    out.push_back("");
    out.push_back("[Nice]");
    out.push_back("Glowy = " + num(Options[OptGlow]));
    out.push_back("Run = " + num(Options[OptRun]));
    out.push_back("");
    out.push_back("[Audio]");
    out.push_back("Master = " + num(Options[OptMaster]));
    out.push_back("Sound = " + num(Options[OptSound]));
    out.push_back("Music = " + num(KeptMusic >= 0 ? KeptMusic : Options[OptMusic]));
    const int d = Options[OptDriver];
    const bool listed = d >= 0 && d < static_cast<int>(AuxDrivers.size());
    out.push_back("AudioDriver = " + (listed ? AuxDrivers[static_cast<size_t>(d)] : std::string()));
    // Read back, these lines have the key "; AUDIODRIVER", which ApplySetupLine matches to
    // nothing, so they only list the choices.
    for (const std::string& n : AuxDrivers) out.push_back("; AudioDriver = " + n);
    out.push_back("");
    out.push_back("[Controls]");
    // Only slots whose code is above 0 are written. When the file is read, a slot left out keeps
    // whatever it held before.
    for (int s = 0; s <= 99; ++s)
        if (KeyV[static_cast<size_t>(s)] > 0)
            out.push_back("Key=" + num(s) + "," + num(KeyV[static_cast<size_t>(s)]));
    return out;
}

void SaveIni() {
    // Written beside and renamed over the old file: a crash meanwhile leaves one whole file.
    if (pf::ChangeDir("../")) pf::ReplaceFile(kSetupFile, SetupLines());
    EnterFolder(WeekFolder());
}

// Fuzzes the score file's reader. The first byte picks the form of the rest: the bytes of
// the file as they are, or plain lines that are scrambled first (the account line with the
// account key, the rest with the build key), so that the field parsing behind the line
// checks is reached too. Whatever was read must save, load and save again to the same bytes
// (the account line once its password no longer ends in blanks).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "build_settings.h"
#include "platform/files.h"
#include "records/scorefile.h"
#include "records/scramble.h"

namespace {
std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The reader works in the current folder: each run moves into a private folder and back,
// so the fuzzer's own relative paths stay valid. The folder is removed at exit.
std::string gFolder;

void RemoveFolder() {
    for (const std::string& name : pf::ListFolder(gFolder))
        std::remove((gFolder + "/" + name).c_str());
    rmdir(gFolder.c_str());
}

const char* Folder() {
    static const bool made = [] {
        gFolder = (std::filesystem::temp_directory_path() / "qv_fuzz_scorefile_XXXXXX").string();
        if (!mkdtemp(gFolder.data())) std::abort();
        GetUniqueKey();
        std::atexit(RemoveFolder);
        return true;
    }();
    (void)made;
    return gFolder.c_str();
}

std::string AfterFirstLine(const std::string& file) {
    const size_t end = file.find("\r\n");
    return end == std::string::npos ? std::string() : file.substr(end);
}

std::string ScrambledFile(const std::string& plain) {
    std::string out;
    size_t start = 0;
    for (int n = 0; start <= plain.size(); ++n) {
        size_t end = plain.find('\n', start);
        if (end == std::string::npos) end = plain.size();
        const std::string line = plain.substr(start, end - start);
        out += (line.empty() ? line : Scramble(line, n == 0 ? build::RegKey : "")) + "\r\n";
        start = end + 1;
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string home = pf::CurrentDir();
    if (!pf::ChangeDir(Folder())) std::abort();
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string file = (data[0] & 1) ? ScrambledFile(rest) : rest;
    {
        std::ofstream out(ScoreFileName, std::ios::binary | std::ios::trunc);
        out << file;
    }
    LoadScores();
    if (!SaveScores()) std::abort();
    const std::string first = ReadAll(ScoreFileName);
    LoadScores();
    if (!SaveScores()) std::abort();
    const std::string second = ReadAll(ScoreFileName);
    // A password read from the middle of the account line can end in blanks; saved, it ends
    // the line, whose ends the reader trims. Every other line comes back at once, and from
    // the second save on the whole file does.
    if (AfterFirstLine(second) != AfterFirstLine(first)) std::abort();
    LoadScores();
    if (!SaveScores()) std::abort();
    if (ReadAll(ScoreFileName) != second) std::abort();
    if (!pf::ChangeDir(home)) std::abort();
    return 0;
}

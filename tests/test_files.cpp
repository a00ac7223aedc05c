/*
 * Implements the test file helpers: a private temporary folder, whole-file byte reading and
 * writing, the game's own line reader, the paths of the build's generated data, and a builder for
 * 16-bit PCM WAV bytes. TempFolder owns at most one folder at a time, and Make and Remove are the
 * only places that change it.
 */
#include "tests/test_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <system_error>

#include "build_settings.h"
#include "platform/files.h"

namespace qvtest {
namespace fs = std::filesystem;

bool TempFolder::Make(const std::string& prefix) {
    // Any folder made before goes first, so one object never owns two folders.
    Remove();
    std::string name = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp writes the six random characters over the trailing "XXXXXX" in place, so the name
    // must be a writable buffer; it returns null when no folder can be made.
    if (!::mkdtemp(name.data())) {
        ADD_FAILURE() << "cannot make a temporary folder " << name;
        return false;
    }
    dir_ = name;
    return true;
}

void TempFolder::Remove() {
    if (dir_.empty()) return;
    std::error_code ec;
    // The error_code form keeps remove_all from throwing; dir_ is cleared even on failure, so the
    // destructor does not try again.
    fs::remove_all(dir_, ec);
    if (ec) ADD_FAILURE() << "could not remove " << dir_ << ": " << ec.message();
    dir_.clear();
}

std::string ReadFile(const std::string& path) {
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return s;
    // A read error ends the loop just as end of file does, leaving what was read so far.
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // ASSERT_NE returns from this void function at once, so nothing is written through a null
    // file.
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> out;
    pf::TextFile t;
    if (!t.OpenRead(path)) return out;
    while (!t.Eof()) out.push_back(t.ReadLine());
    return out;
}

std::string DataCommon() { return std::string(QV_DATA_DIR) + "/Common"; }

std::string DataWeek() { return std::string(QV_DATA_DIR) + "/" + DataWeekName(); }

std::string DataWeekName() {
    char buf[8];
    // The modulus keeps at most three digits and %03d pads them; week 51 gives "051".
    std::snprintf(buf, sizeof buf, "%03d", build::GameWeek % 1000);
    return buf;
}

namespace {
// Little-endian, low byte first: 0x1234 gives the bytes 0x34, 0x12.
void Put16(std::string& s, int v) {
    s.push_back(static_cast<char>(v & 255));
    s.push_back(static_cast<char>((v >> 8) & 255));
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, static_cast<int>(v & 0xFFFF));
    Put16(s, static_cast<int>(v >> 16));
}
}  // namespace

std::string WavBytes(const std::vector<int16_t>& interleaved, int channels, int rate) {
    std::string d;
    for (int16_t x : interleaved) Put16(d, x);
    std::string f = "RIFF";
    // The RIFF size counts everything after its first 8 bytes: "WAVE" (4), the fmt chunk (8 + 16)
    // and the data header (8), that is 36 plus the samples.
    Put32(f, static_cast<uint32_t>(36 + d.size()));
    f += "WAVEfmt ";
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, static_cast<uint32_t>(rate));
    // Byte rate and block align assume 2 bytes a sample; mono at 44100 gives 88200 and 2, the
    // values ReadWav demands.
    Put32(f, static_cast<uint32_t>(rate * channels * 2));
    Put16(f, channels * 2);
    Put16(f, 16);
    f += "data";
    Put32(f, static_cast<uint32_t>(d.size()));
    return f + d;
}

}  // namespace qvtest

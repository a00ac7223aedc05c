// Files for tests: a private temporary folder that goes again at the end, and whole files
// read and written as bytes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qvtest {

// A new empty folder of its own in the system's temporary folder, removed with all it holds
// by Remove or at the end of the object's life.
class TempFolder {
public:
    TempFolder() = default;
    ~TempFolder() { Remove(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Makes the folder, named prefix + six random characters (a folder made before is
    // removed first). Returns false, with the test failed, when none can be made.
    bool Make(const std::string& prefix);
    void Remove();
    const std::filesystem::path& path() const { return dir_; }
    std::string Path(const std::string& rel) const { return (dir_ / rel).string(); }

private:
    std::filesystem::path dir_;
};

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// Writes the bytes as the whole file; a file that cannot be written fails the test.
void WriteFile(const std::string& path, const std::string& bytes);
// Lines as the game reads them.
std::vector<std::string> ReadLines(const std::string& path);
// The build's generated data (QV_DATA_DIR): its "Common" folder and this week's folder,
// without a closing "/"; and the week folder's own name ("051").
std::string DataCommon();
std::string DataWeek();
std::string DataWeekName();

// The bytes of a 16-bit PCM WAV file of interleaved samples.
std::string WavBytes(const std::vector<int16_t>& interleaved, int channels, int rate);

}  // namespace qvtest

// Files and folders with the game's text-line rules: a line read ends at LF, at a NUL byte
// or at the end of the file, every CR is dropped, one byte per character; lines written end
// in CR LF.
#pragma once
#include <cstdio>
#include <string>

namespace pf {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
bool MakeFolder(const std::string& path);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
// Byte-for-byte copy; the target is replaced. False when reading or writing failed.
bool CopyFile(const std::string& from, const std::string& to);
bool ChangeDir(const std::string& path);
std::string CurrentDir();
// The folder that holds the running program.
std::string ProgramDir();

// A text stream over a file. Every failure is remembered in ok().
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool OpenRead(const std::string& path);
    bool OpenWrite(const std::string& path);
    bool IsOpen() const { return f_ != nullptr; }
    std::string ReadLine();
    bool Eof();
    bool WriteLine(const std::string& s);
    bool Close();  // false when a write or the close failed
    bool ok() const { return ok_; }

private:
    FILE* f_ = nullptr;
    bool ok_ = true;
};

}  // namespace pf

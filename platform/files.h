// Files and folders with the game's text-line rules: a line read ends at LF, at a NUL byte
// or at the end of the file, every CR is dropped, one byte per character; lines written end
// in CR LF.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace pf {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
bool MakeFolder(const std::string& path);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
// Byte-for-byte copy; the target is replaced. False when reading or writing failed.
bool CopyFile(const std::string& from, const std::string& to);
bool ChangeDir(const std::string& path);
// Waits until the folder's entries (a rename into it) are on the disk.
bool SyncFolder(const std::string& path);
std::string CurrentDir();
// The names in a folder (files and folders, without "." and ".."), in no set order; empty
// when the folder cannot be read.
std::vector<std::string> ListFolder(const std::string& path);
// Writes the lines (each ending in CR LF) to a file of their own beside `target`, created
// anew under a name no other writer uses, syncs it, renames it over `target` and syncs the
// folder: a crash or a second writer leaves the old file or a new one, whole. On failure
// the temporary file is removed and `target` is untouched.
bool ReplaceFile(const std::string& target, const std::vector<std::string>& lines);
// Whether a name is one of ReplaceFile's temporary files for `target`.
bool IsReplaceTemp(const std::string& name, const std::string& target);
// The folder that holds the running program.
std::string ProgramDir();

// Why the last image, sound or font load failed, in a few words ("" when it gave none).
// Loaders clear it when they start and set it when they refuse a file.
const std::string& LoadProblem();
void SetLoadProblem(const std::string& why);

// An exclusive lock on a folder among the programs that take it, held until Release, the
// object's end or the program's end (a killed program frees it too).
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Tries for up to `waitMs` milliseconds (0: once); false when another holder kept it or
    // the folder cannot be opened.
    bool Take(const std::string& folder, int waitMs);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A log file that several programs may write at once (two copies of the game on one data
// folder): every line goes to the file's end in one write, so the file only ever holds
// whole lines, whoever emptied it last.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates the file, or empties it. False when it cannot be opened.
    bool OpenEmpty(const std::string& path);
    // Appends the line and CR LF; handed to the system at once.
    bool WriteLine(const std::string& s);
    void Close();

private:
    int fd_ = -1;
};

// A text stream over a file. Every failure is remembered in ok().
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool OpenRead(const std::string& path);
    bool OpenWrite(const std::string& path);
    // Creates the file; false when anything of that name exists already.
    bool OpenNew(const std::string& path);
    bool IsOpen() const { return f_ != nullptr; }
    std::string ReadLine();
    // A line that ends at LF or at the end of the file only (CR dropped); `nul` tells
    // whether it held a NUL byte, which is left out of the text. For files where a NUL
    // can only mean damage.
    std::string ReadLineNoNul(bool& nul);
    bool Eof();
    bool WriteLine(const std::string& s);
    // Hands what was written to the system (a crash or a kill no longer loses it).
    bool Flush();
    // Flushes and waits until the file's contents are on the disk.
    bool Sync();
    bool Close();  // false when a write or the close failed
    bool ok() const { return ok_; }

private:
    FILE* f_ = nullptr;
    bool ok_ = true;
};

}  // namespace pf

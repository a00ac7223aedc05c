/*
 * POSIX file helpers: existence checks and folder operations, replacement of a whole file through
 * a temporary file, an advisory folder lock, a per-thread load message, an append-only log and a
 * CRLF text file. ReplaceFile builds on TextFile's OpenNew, WriteLine, Sync and Close, then
 * renames and syncs the folder. TextFile keeps a sticky ok_ flag that records any write, flush or
 * close failure until the next open, so callers can check once at Close. LogFile and FolderLock
 * each own one descriptor and release it in their destructors.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>

namespace pf {

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
// A failed mkdir still counts as success when the folder already exists, including one made by
// someone else in the meantime.
bool MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 || IsFolder(path); }
// Files only: a folder is never removed through this.
bool DeleteFile(const std::string& path) { return IsFile(path) && ::unlink(path.c_str()) == 0; }
bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}
bool CopyFile(const std::string& from, const std::string& to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buf[8192];
    bool ok = true;
    size_t n;
    // Copying stops at the first short write; read errors end the loop too and are caught by
    // ferror afterwards.
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out) != n) {
            ok = false;
            break;
        }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    // Closing flushes buffered output, so a failure there makes the copy fail.
    if (std::fclose(out) != 0) ok = false;
    return ok;
}
bool ChangeDir(const std::string& path) { return ::chdir(path.c_str()) == 0; }
bool SyncFolder(const std::string& path) {
    // Syncing the folder's descriptor makes its entries, such as a rename, reach the disk.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
std::string CurrentDir() {
    char buf[PATH_MAX];
    // Returns an empty string when getcwd fails, for example when the path does not fit the
    // buffer.
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}
std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    DIR* d = ::opendir(path.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
    return names;
}

namespace {
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // Keeps the trailing slash: "a/b.txt" gives "a/", and a bare "b.txt" gives ".".
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}
}  // namespace

bool IsReplaceTemp(const std::string& name, const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string head = base + ".", tail = ".tmp";
    // For target "dir/save.txt", "save.txt.123-0.tmp" matches, while "save.txt..tmp" is rejected
    // because its length only equals head plus tail.
    return name.size() > head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

bool ReplaceFile(const std::string& target, const std::vector<std::string>& lines) {
    // The process id and a count make the name this writer's own; the exclusive create
    // makes sure of it.
    static std::atomic<unsigned> count{0};
    TextFile f;
    std::string temp;
    for (int tries = 0; tries < 100 && !f.IsOpen(); ++tries) {
        temp = target + "." + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".tmp";
        // Only a name clash (EEXIST) moves on to the next name, up to 100 tries; any other open
        // error gives up at once.
        if (!f.OpenNew(temp) && errno != EEXIST) return false;
    }
    if (!f.IsOpen()) return false;
    bool ok = true;
    for (const std::string& line : lines)
        if (!f.WriteLine(line)) {
            ok = false;
            break;
        }
    // Data is synced before the rename so the new name never points at unwritten contents; Close
    // runs even after a failure so the stream is always released.
    ok = ok && f.Sync();
    ok = f.Close() && ok;
    ok = ok && RenameFile(temp, target);
    if (!ok) {
        // On any failure the temporary file is removed and the target is left as it was.
        DeleteFile(temp);
        return false;
    }
    // The folder sync's result is ignored because the rename has already replaced the target.
    SyncFolder(FolderOf(target));
    return true;
}

FolderLock::~FolderLock() { Release(); }

bool FolderLock::Take(const std::string& folder, int waitMs) {
    // Releasing first keeps a second Take from leaking the earlier descriptor.
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    for (int waited = 0;; waited += 5) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        // Polls every 5 ms until waited reaches waitMs: waitMs 12 tries at 0, 5, 10 and 15 ms, and
        // waitMs 0 tries once.
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) break;
        const timespec step{0, 5 * 1000 * 1000};
        ::nanosleep(&step, nullptr);
    }
    ::close(fd);
    return false;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

std::string ProgramDir() {
    char buf[PATH_MAX];
    // readlink does not terminate the text, so its returned length is used; on failure the current
    // folder stands in.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return CurrentDir();
    std::string p(buf, static_cast<size_t>(n));
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? CurrentDir() : p.substr(0, slash);
}

namespace {
thread_local std::string gLoadProblem;  // per thread: images may load in the background
}
const std::string& LoadProblem() { return gLoadProblem; }
void SetLoadProblem(const std::string& why) { gLoadProblem = why; }

LogFile::~LogFile() { Close(); }

bool LogFile::OpenEmpty(const std::string& path) {
    Close();
    // Truncates on open, and O_APPEND sends every write to the end of the file.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
    return fd_ >= 0;
}

bool LogFile::WriteLine(const std::string& s) {
    if (fd_ < 0) return false;
    const std::string line = s + "\r\n";
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        // Interrupted writes are retried and short writes continue from where they stopped; a
        // zero-byte write counts as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void LogFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

TextFile::~TextFile() { Close(); }

bool TextFile::OpenRead(const std::string& path) {
    Close();
    ok_ = true;
    if (IsFolder(path)) return false;  // the system would open it and fail every read
    f_ = std::fopen(path.c_str(), "rb");
    return f_ != nullptr;
}

bool TextFile::OpenWrite(const std::string& path) {
    Close();
    ok_ = true;
    f_ = std::fopen(path.c_str(), "wb");
    return f_ != nullptr;
}

bool TextFile::OpenNew(const std::string& path) {
    Close();
    ok_ = true;
    // O_EXCL fails with EEXIST when the name exists, which ReplaceFile reads from errno.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    f_ = ::fdopen(fd, "wb");
    if (!f_) {
        // errno is saved so the caller sees fdopen's error rather than one from close or unlink.
        const int saved = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = saved;
    }
    return f_ != nullptr;
}

std::string TextFile::ReadLine() {
    std::string line;
    if (!f_) return line;
    for (;;) {
        const int c = std::fgetc(f_);
        // A NUL byte ends the line like a newline, and the bytes after it start the next line;
        // carriage returns are dropped anywhere.
        if (c == EOF || c == '\n' || c == 0) break;
        if (c != '\r') line.push_back(static_cast<char>(c));
    }
    return line;
}

std::string TextFile::ReadLineNoNul(bool& nul) {
    std::string line;
    nul = false;
    if (!f_) return line;
    for (;;) {
        const int c = std::fgetc(f_);
        if (c == EOF || c == '\n') break;
        // NUL bytes are dropped and reported instead of ending the line.
        if (c == 0)
            nul = true;
        else if (c != '\r')
            line.push_back(static_cast<char>(c));
    }
    return line;
}

bool TextFile::Eof() {
    if (!f_) return true;
    const int c = std::fgetc(f_);
    if (c == EOF) return true;
    // Peeks one byte and pushes it back, so Eof is true only once a read would actually fail.
    std::ungetc(c, f_);
    return false;
}

bool TextFile::WriteLine(const std::string& s) {
    // ok_ is sticky: once false it stays false until the next Open call resets it.
    if (!f_) return ok_ = false;
    if (std::fwrite(s.data(), 1, s.size(), f_) != s.size() || std::fwrite("\r\n", 1, 2, f_) != 2)
        ok_ = false;
    return ok_;
}

bool TextFile::Flush() {
    if (!f_) return ok_ = false;
    if (std::fflush(f_) != 0) ok_ = false;
    return ok_;
}

bool TextFile::Sync() {
    if (!Flush()) return false;
    // f_ is known to be open here because Flush returned true.
    if (::fsync(::fileno(f_)) != 0) ok_ = false;
    return ok_;
}

bool TextFile::Close() {
    // With no file open, the last recorded status is returned, so a repeated Close reports the
    // same result.
    if (!f_) return ok_;
    if (std::ferror(f_)) ok_ = false;
    if (std::fclose(f_) != 0) ok_ = false;
    f_ = nullptr;
    return ok_;
}

}  // namespace pf

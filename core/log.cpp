/*
 * Holds the one log handle: OpenLog creates it, Debug writes only while it exists, and CloseLog
 * drops it. LogLoadFailure works out why a file failed by checking, in order, for a folder, a
 * missing file, an unreadable file, and then the platform's last load problem.
 */
#include "core/log.h"

#include <cstdio>
#include <memory>

#include "platform/files.h"

namespace {
// Null whenever there is no log, so Debug drops its lines.
std::unique_ptr<pf::LogFile> DebugFile;
}

bool OpenLog() {
    DebugFile = std::make_unique<pf::LogFile>();
    if (!DebugFile->OpenEmpty("Debug.txt")) {
        // A handle that failed to open is dropped, so later Debug calls write nothing.
        DebugFile.reset();
        return false;
    }
    return true;
}

void Debug(const std::string& text) {
    // Each line goes through at once: the log is most wanted after a crash or a kill.
    if (!DebugFile) return;
    DebugFile->WriteLine(text);
}

void CloseLog() {
    DebugFile.reset();
}

void LogLoadFailure(const std::string& file) {
    std::string why;
    // A folder is tested first because it could otherwise pass the existence check.
    if (pf::IsFolder(file)) {
        why = "a folder stands in its place";
    } else if (!pf::IsFile(file)) {
        why = "not found";
    } else if (FILE* f = std::fopen(file.c_str(), "rb")) {
        std::fclose(f);
        // The file opens, so the platform's own reason is used when it gives one.
        why = pf::LoadProblem().empty() ? "not a file the game can use" : pf::LoadProblem();
    } else {
        why = "cannot be read";
    }
    Debug("\tCould not load " + file + " : " + why);
}

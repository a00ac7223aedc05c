#include "core/log.h"

#include <memory>

#include "platform/files.h"

namespace {
std::unique_ptr<pf::TextFile> DebugFile;
}

bool OpenLog() {
    DebugFile = std::make_unique<pf::TextFile>();
    if (!DebugFile->OpenWrite("Debug.txt")) {
        DebugFile.reset();
        return false;
    }
    return true;
}

void Debug(const std::string& text) {
    if (DebugFile) DebugFile->WriteLine(text);
}

void CloseLog() {
    if (!DebugFile) return;
    DebugFile->Close();
    DebugFile.reset();
}

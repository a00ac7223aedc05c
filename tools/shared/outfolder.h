// What a tool's run writes: a folder it makes, which a run that fails takes away again with
// all it holds (only when that run made it: a folder that was there before stays), and
// pictures saved with the reason when they cannot be.
#pragma once
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/gfx.h"

namespace tools {

// Saves the picture; false with "cannot write <path>[: <reason>]" in `why` when it cannot.
inline bool SavePicture(const pf::Pixmap& pm, const std::string& path, std::string& why) {
    errno = 0;
    if (pf::SavePNG(pm, path)) return true;
    const int err = errno;
    why = "cannot write " + path + (err ? std::string(": ") + std::strerror(err) : "");
    return false;
}

class OutputFolder {
public:
    // Makes the folder and any missing above it; a folder that is there already is taken as
    // it is. False, with the reason in `why`, when it cannot be made.
    bool Make(const std::string& path, std::string& why) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path p = fs::absolute(path, ec).lexically_normal();
        if (ec) {
            why = ec.message();
            return false;
        }
        if (p.has_parent_path() && p.filename().empty()) p = p.parent_path();  // "out/"
        if (fs::is_directory(p, ec)) return true;
        if (fs::exists(fs::symlink_status(p, ec))) {
            why = "there is a file of that name";
            return false;
        }
        // The highest folder missing: taking it away takes away all this run made.
        fs::path top = p;
        while (top.has_parent_path() && top.parent_path() != top &&
               !fs::exists(fs::symlink_status(top.parent_path(), ec)))
            top = top.parent_path();
        fs::create_directories(p, ec);
        if (ec) {
            why = ec.message();
            std::error_code ignored;
            if (fs::exists(top, ignored)) fs::remove_all(top, ignored);
            return false;
        }
        made_ = top;
        return true;
    }

    // The run failed: takes the folder away when this run made it.
    void Discard() {
        if (made_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(made_, ec);
        made_.clear();
    }

private:
    std::filesystem::path made_;
};

}  // namespace tools

// The data generator: each area registers one step that writes its files.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace datagen {

struct Paths {
    std::string files;  // the Files/ folder being made
    std::string data;   // the source data/ folder (hand-written text copied as is)
    std::string Common() const { return files + "/Common"; }
    std::string Week() const;  // files + "/051"
};

using Step = std::function<bool(const Paths&)>;

// Registers a generation step at start-up; steps run in name order.
struct Register {
    Register(const std::string& name, Step step);
};

}  // namespace datagen

/*
 * Forwards each trace line to the single listener when one is set.
 */
#include "level/trace.h"

namespace {
std::function<void(const std::string&)> gListener;
}

void BuildTrace(const std::string& text) {
    if (gListener) gListener(text);
}

void SetBuildTrace(std::function<void(const std::string&)> listener) { gListener = std::move(listener); }

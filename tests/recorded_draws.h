// The draw recorder's calls of one kind, for tests that look at what a screen drew.
#pragma once
#include <vector>

#include "platform/testhooks.h"

namespace qvtest {

// The recorded calls of the kind, in the order they were made.
inline std::vector<pf::DrawCall> RecordedCalls(pf::DrawCall::Kind kind) {
    std::vector<pf::DrawCall> out;
    for (const pf::DrawCall& c : pf::RecordedDraws())
        if (c.kind == kind) out.push_back(c);
    return out;
}

}  // namespace qvtest

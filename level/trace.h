// The level builder's progress trace ("Build - 1", ...). The game discards it; tests and
// tools may listen. Building a trace line draws nothing and changes no state.
#pragma once
#include <functional>
#include <string>

void BuildTrace(const std::string& text);
// Sets the listener (an empty function discards the trace again).
void SetBuildTrace(std::function<void(const std::string&)> listener);

// The two message queues every screen shares: score pop-ups and on-screen comments.
#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>

// One on-screen comment.
class ment {
public:
    int32_t tick = 0;
    std::string txt;
    int32_t c = 0;
};

// One floating score pop-up.
class ore {
public:
    int32_t n = 0;
    float x = 0, y = 0;
    int32_t t = 0;
    int32_t r = 0, g = 0, b = 0;
};

template <class T>
using RecordList = std::list<std::shared_ptr<T>>;

extern RecordList<ment> comments;      // oldest first
extern std::shared_ptr<ment> com;      // the comment last made
extern RecordList<ore> scoreget;       // oldest first

// Note keys laid out like a tracker's keyboard piano; "q" plays a sample as recorded.
#include "music/music.h"

namespace {
struct Key {
    char key;
    float factor;
};
// Each key appears once, and 'z' maps to 0, so a 'z' in a note line is read the same as a rest.
constexpr Key kKeys[] = {
    {'z', 0.0f},    {'s', 0.5295f}, {'x', 0.561f}, {'d', 0.5945f}, {'c', 0.63f},  {'v', 0.6675f},
    {'g', 0.707f},  {'b', 0.749f},  {'h', 0.7935f}, {'n', 0.841f}, {'j', 0.891f}, {'m', 0.944f},
    {'q', 1.0f},    {'2', 1.059f},  {'w', 1.122f}, {'3', 1.189f},  {'e', 1.26f},  {'r', 1.335f},
    {'5', 1.414f},  {'t', 1.498f},  {'6', 1.587f}, {'y', 1.682f},  {'7', 1.782f}, {'u', 1.888f},
    {'i', 2.0f},    {'9', 2.118f},  {'o', 2.244f}, {'0', 2.378f},  {'p', 2.52f},  {'[', 2.67f},
    {'=', 2.828f},  {']', 2.996f},
};
}  // namespace

// Only one-character keys count: "Q" folds to "q" and gives 1.0, while "" or "qq" gives 0. Digits
// and brackets are not folded.
float QVRM_NoteVal(const std::string& key) {
    if (key.size() != 1) return 0.0f;
    char c = key[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const Key& k : kKeys)
        if (k.key == c) return k.factor;
    return 0.0f;
}

/*
 * Defines the shared game names, weekday captions and zeroed scratch table.
 */
#include "state/globals.h"

const std::string GameName1 = "Quillop";
const std::string GameName2 = "Vizezuzozi";
std::string GameName;
std::array<std::string, 50> Title{};
std::array<int, 1000> counters{};

// The game: everything lives in the library; this only hands over to it.
#include <cstdlib>

#include "app.h"
#include "platform/files.h"
#include "platform/testhooks.h"

int main() {
    // The game's files lie beside the program, wherever it was started from.
    pf::ChangeDir(pf::ProgramDir());
    // Headless checks (CI) quit through the title's own Escape at this frame.
    if (const char* at = std::getenv("QV_ESCAPE_AT_FRAME")) pf::ScriptKey(std::atoi(at), 27, 600);  // held, so the title sees it however long loading takes
    return RunGame();
}

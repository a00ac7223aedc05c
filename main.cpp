// The game: everything lives in the library; this only hands over to it.
#include "core/app.h"
#include "platform/files.h"

int main() {
    // The game's files lie beside the program, wherever it was started from.
    pf::ChangeDir(pf::ProgramDir());
    return RunGame();
}

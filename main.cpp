// The game: everything lives in the library; this only hands over to it.
#include "core/app.h"

int main() { return RunGame(); }

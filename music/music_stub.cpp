// Stand-in until the music player lands: no banks, no songs.
#include "music/music.h"

int QVRM_Load() { return 0; }
int QVRM_Stop() { return 0; }
void QVRM_Play() {}

// The end block: day complete, game over, continue, quit captions and the end counter.
#pragma once

void Endings();

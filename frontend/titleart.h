// The title art: slide-in, the tinted background strip, the two title words and the
// running hero. Each is one step of the title frame.
#pragma once

// 800 - 25 * slidein: how far the sliding parts stand from their resting places.
float SlideOffset();
// The y the strip, the title words and the hero are placed by, slide included.
float TitleLine();

void SlideIn();         // slidein grows by 0.5 up to 32
void DrawStrip();       // the band of tinted tiles 43 pixels above the title line
void DrawTitleWords();  // the two title words, letters in clock-cycled inks
void DrawTitleHero();   // the hero running on the spot beside the words

// The hero's walk phase steps on by 1.8 and wraps to 0 outside 0..27. Returns 0.
int StepHeroPhase();

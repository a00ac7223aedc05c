// The side panel on the title's right: its body, the three tab headers, the choice of
// tab by key or click, and the tab contents (score panel, About text).
#pragma once

void SidePanel();     // sets panelw and panelx, draws the body and the header strip
void TabHeaders();    // "1.Hiscore", "2.Awards", "3.About"; the shown tab's in white
void TabSelection();  // latch release, then the Hiscore, Awards and About choices
void TabContents();   // the score panel call every frame, the About text on its tab

// The About text: lines 1..123 of Credit scrolling up the panel half a pixel a frame.
void AboutText();

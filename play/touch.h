// The player's contact with an object row: stomp, pixel touch and what a touch does.
#pragma once

// Row fo lies inside the contact window; stompTest is the Dizudi pre-test's result.
void ContactSection(int fo, bool stompTest);

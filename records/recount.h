// The recount of the calendar marks and the history awards from the score list.
#pragma once

// 1 asks the title loop to recount in its next pass; the recount sets it back to 0.
extern int GetMonth;

void RecountHistory();

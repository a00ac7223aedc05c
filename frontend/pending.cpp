// Stand-ins for the title-frame steps not built yet, one line each; building a step
// deletes its line here.
#include "frontend/awardstab.h"
#include "frontend/calendar.h"
#include "frontend/credits.h"
#include "frontend/graph.h"
#include "frontend/titlestart.h"
#include "records/recount.h"

int Graph(int, int, int, int, int, int, int) { return 0; }
void HintsAndStart() {}
void ThemeRestart() {}
void Calendar() {}
void CursorKeys() {}
void AwardsTab() {}
void RecountHistory() { GetMonth = 0; }

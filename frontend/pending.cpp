// Stand-ins for the title-frame steps not built yet, one line each; building a step
// deletes its line here.
#include "frontend/awardstab.h"
#include "frontend/graph.h"

int Graph(int, int, int, int, int, int, int) { return 0; }
void AwardsTab() {}

// Stand-in definitions until the front end lands.
#include "frontend/calendar.h"

int PlayDay = 0;
int PlayDate = 1;
int PlayMonth = 1;
int PlayYear = 2000;
int GameMode = 0;
int MyD = 1, MyM = 1, MyY = 2000;

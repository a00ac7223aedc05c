// Drawing one object row.
#pragma once

void DrawObject(int fo);

// One object row's update: animation counter, motion, removal and hit points.
#pragma once

void UpdateObject(int fo);

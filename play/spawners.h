// Spawner cells of the tile pass, run for every visited cell in this order after its item
// steps. Each reads the cell's code afresh.
#pragma once

// An armed horizontal spawner (5001..5009) in the spawn window puts code - 5000 platforms
// in a row and becomes spent (+20), even when the pool had no room for them.
void PlatHSpawner(int x, int y);
// The same for vertical spawners (5011..5019): platforms moving up and down.
void PlatVSpawner(int x, int y);
// A spent spawner (5021..5039) more than 180 px off either edge is armed again.
void RearmSpawner(int x, int y);
// An enemy spawner within reach of the right edge makes its enemy and empties the cell;
// under hat 33 an ordinary one becomes a token instead.
void EnemySpawner(int x, int y);

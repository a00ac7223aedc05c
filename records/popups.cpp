/*
 * Scales points by the hat power (7 doubles, 11 multiplies by five), then adds them with 32-bit
 * wrap-around to the game score, the level's score slot and the lifetime total, and queues a
 * pop-up.
 */
#include "records/popups.h"

#include <memory>
#include <string>

#include "state/game.h"
#include "state/hero.h"
#include "records/awards.h"
#include "records/scores.h"

void Gimme(int points, int x, int y, int r, int g, int b) {
    if (pPower == 7) points = WrapMul(points, 2);
    if (pPower == 11) points = WrapMul(points, 5);
    score = WrapAdd(score, points);
    ThisBest[StatLevelScore] = WrapAdd(ThisBest[StatLevelScore], points);
    Achieved[TotScore] = WrapAdd(Achieved[TotScore], points);
    auto o = std::make_shared<ore>();
    o->t = PopupLife;
    o->x = static_cast<float>(x);
    // The pop-up starts 32 units above the given point.
    o->y = static_cast<float>(y) - 32.0f;
    o->n = points;
    o->r = r;
    o->g = g;
    o->b = b;
    scoreget.push_back(o);
}

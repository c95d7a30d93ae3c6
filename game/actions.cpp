#include "game/animation.h"
#include "game/game.h"

namespace kelmot {

// The three slow tasks of the animation step, run in this order every slowDiv ticks.
// The toilet flush, the hero's and the enemies' animations are still to come.
void Game::AnimateFlush() {}

void Game::AnimateHero() {}

// Enemies only turn and walk.
void Game::AnimateEnemies() {
    for (size_t e = 1; e < enemies.size(); ++e)
        AnimateWalkOrTurn(enemies[e]);
}

void Game::PlayEffect(int32_t slot) {
    if (settings.soundOn != 0)
        device.PlaySound(slot);
}

} // namespace kelmot

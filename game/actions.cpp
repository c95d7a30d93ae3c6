#include "game/game.h"

namespace kelmot {

// The three slow tasks of the animation step, run in this order every slowDiv ticks.
// The toilet flush, the hero's and the enemies' animations are still to come.
void Game::AnimateFlush() {}

void Game::AnimateHero() {}

void Game::AnimateEnemies() {}

} // namespace kelmot

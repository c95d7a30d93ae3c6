// The turn and walking animations every actor plays.
#pragma once

#include "game/actor.h"

namespace kelmot {

// Sets the frame range of a walking direction: 1 → 0..23, 2 → 24..47, 3 → 48..71,
// 4 → 72..95. Any other direction leaves the range alone.
void SetWalkRange(Actor& actor, int dir);

// Starts the turn from the actor's facing to its dir: frame, turnEnd and animStep from the
// turn table and animMode 1, whatever mode it was in. The caller has already set the frame
// range of the new direction. Returns false, changing nothing, when (facing, dir) is not a
// turn (the same direction, or a code outside 1..4).
bool StartTurn(Actor& actor);

// One animation step of mode 1 (turning) or mode 2 (walking, or standing on a resting
// frame); an actor in any other mode is left alone.
void AnimateWalkOrTurn(Actor& actor);

} // namespace kelmot

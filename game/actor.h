// The record shared by the hero and every enemy.
#pragma once

#include <cstdint>

namespace kelmot {

// Direction codes of every actor.
enum Direction : int32_t {
    DirLeft = 1,
    DirRight = 2,
    DirUp = 3,
    DirDown = 4,
    DirNone = 5,
};

// Animation modes.
enum AnimMode : int32_t {
    ModeTurning = 1,
    ModeWalking = 2,
    ModePlacingBottle = 3,
    ModeCaught = 4,
    ModeTeleporting = 5,
    ModeBlinking = 6,
};

struct Actor {
    int16_t frame = 0;      ///< sprite frame shown now
    int32_t animMode = 0;   ///< AnimMode; enemies only turn and walk
    int32_t turnEnd = 0;    ///< last frame of the turn under way
    int16_t animStep = 0;   ///< frame step of a turn or teleport, +1 or -1
    int32_t lastFrame = 0;  ///< last frame of the current range (the blink counter while blinking)
    int32_t firstFrame = 0; ///< first frame of the current range
    int32_t dir = 0;        ///< Direction of the move under way or wanted, DirNone when none
    int32_t facing = 0;     ///< the last direction 1..4 turned to, never DirNone
    int16_t tileX = 0;      ///< the actor's cell; during a move already the cell it goes to
    int16_t tileY = 0;      ///< the actor's cell row
    int16_t pixelX = 0;     ///< enemy: sprite position in the map; hero: the map's offset on screen
    int16_t pixelY = 0;     ///< as pixelX, downwards
    int16_t prevTileX = 0;  ///< enemy: the cell before its last decision
    int16_t prevTileY = 0;  ///< enemy: the row before its last decision
    int32_t kind = 0;       ///< 0 the hero, else the enemy's kind, which is also its sprite
    int16_t speed = 0;      ///< pixels moved per tick; divides 64, so every step ends on a cell
};

// First frame of the walking range of a direction 1..4 (24 frames each).
inline constexpr int32_t WalkFirstFrame(int32_t dir) {
    return (dir - 1) * 24;
}

} // namespace kelmot

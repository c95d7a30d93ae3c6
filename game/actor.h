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
    int16_t frame = 0;
    int32_t animMode = 0;
    int32_t turnEnd = 0;
    int16_t animStep = 0;
    int32_t lastFrame = 0;
    int32_t firstFrame = 0;
    int32_t dir = 0;
    int32_t facing = 0;
    int16_t tileX = 0;
    int16_t tileY = 0;
    int16_t pixelX = 0;
    int16_t pixelY = 0;
    int16_t prevTileX = 0;
    int16_t prevTileY = 0;
    int32_t kind = 0;
    int16_t speed = 0;
};

// First frame of the walking range of a direction 1..4 (24 frames each).
inline constexpr int32_t WalkFirstFrame(int32_t dir) {
    return (dir - 1) * 24;
}

} // namespace kelmot

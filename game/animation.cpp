#include "game/animation.h"

namespace kelmot {

namespace {

struct Turn {
    int32_t facing;
    int32_t dir;
    int16_t start;
    int16_t end;
    int16_t step;
};

// Frames 96..107 form a ring: 96..98 left to down, 99..101 down to right, 102..104 right to
// up, 105..107 up to left; reversals play half the ring.
constexpr Turn kTurns[] = {
    {DirLeft, DirDown, 96, 98, +1},   {DirDown, DirLeft, 98, 96, -1},   {DirDown, DirRight, 99, 101, +1},
    {DirRight, DirDown, 101, 99, -1}, {DirRight, DirUp, 102, 104, +1},  {DirUp, DirRight, 104, 102, -1},
    {DirUp, DirLeft, 105, 107, +1},   {DirLeft, DirUp, 107, 105, -1},   {DirUp, DirDown, 104, 99, -1},
    {DirDown, DirUp, 99, 104, +1},    {DirLeft, DirRight, 96, 101, +1}, {DirRight, DirLeft, 102, 107, +1},
};

// floor(a / b) for b > 0.
int32_t FloorDiv(int32_t a, int32_t b) {
    return a / b - ((a % b != 0) && (a < 0));
}

// a / 4 rounded to the nearest whole number, halves to even.
int32_t QuarterRounded(int32_t a) {
    const int32_t q = FloorDiv(a, 4);
    const int32_t rest = a - 4 * q; // 0..3
    if (rest > 2 || (rest == 2 && (q & 1) != 0)) {
        return q + 1;
    }
    return q;
}

} // namespace

void SetWalkRange(Actor& actor, int dir) {
    if (dir < DirLeft || dir > DirDown) {
        return;
    }
    actor.firstFrame = WalkFirstFrame(dir);
    actor.lastFrame = actor.firstFrame + 23;
}

bool StartTurn(Actor& actor) {
    for (const Turn& t : kTurns) {
        if (t.facing == actor.facing && t.dir == actor.dir) {
            actor.frame = t.start;
            actor.turnEnd = t.end;
            actor.animStep = t.step;
            actor.animMode = ModeTurning;
            return true;
        }
    }
    return false;
}

void AnimateWalkOrTurn(Actor& actor) {
    if (actor.animMode == ModeTurning) {
        const int32_t before = actor.frame;
        actor.frame = static_cast<int16_t>(actor.frame + actor.animStep);
        if (before == actor.turnEnd) {
            // The walk resumes a quarter into its range: first frame + 6 for 24 frames.
            actor.frame =
                static_cast<int16_t>(actor.firstFrame + QuarterRounded(actor.lastFrame - actor.firstFrame));
            actor.animMode = ModeWalking;
        }
        return;
    }
    if (actor.animMode != ModeWalking) {
        return;
    }
    // The two resting frames: the first of the range and the one just past its middle.
    const int32_t mid = FloorDiv(actor.lastFrame - actor.firstFrame, 2) + actor.firstFrame + 1;
    if (actor.dir == DirNone && (actor.frame == actor.firstFrame || actor.frame == mid)) {
        return;
    }
    actor.frame = static_cast<int16_t>(actor.frame + 1);
    if (actor.frame > actor.lastFrame) {
        actor.frame = static_cast<int16_t>(actor.firstFrame);
    }
}

} // namespace kelmot

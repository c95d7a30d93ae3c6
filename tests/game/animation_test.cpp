/*
 * Checks the walk and turn animation of actors. SetWalkRange gives each direction a range of 24
 * frames. StartTurn puts an actor whose facing and new direction form a turn into ModeTurning.
 * AnimateWalkOrTurn then steps through the turn frames and, once past turnEnd, walks again inside
 * the new range. Facing sets the walk range for the actor's facing and starts the frame there, so
 * the tests call SetWalkRange again for the new direction before StartTurn.
 */
#include "game/animation.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelmot {
namespace {

Actor Facing(int facing, int dir) {
    Actor a;
    a.animMode = ModeWalking;
    a.facing = facing;
    a.dir = dir;
    SetWalkRange(a, facing);
    a.frame = static_cast<int16_t>(a.firstFrame);
    return a;
}

// Turns an actor as the hero and the enemies do, then returns every frame shown from the
// start of the turn to the first walking frame.
std::vector<int> TurnFrames(int facing, int dir) {
    Actor a = Facing(facing, dir);
    // The range is switched to the new direction first, because the walk resumes at a frame worked
    // out from that range.
    SetWalkRange(a, dir);
    EXPECT_TRUE(StartTurn(a));
    std::vector<int> shown{a.frame};
    // At most 20 steps, so a turn that never leaves ModeTurning fails the ModeWalking check below
    // instead of looping forever.
    for (int step = 0; step < 20 && a.animMode == ModeTurning; ++step) {
        AnimateWalkOrTurn(a);
        shown.push_back(a.frame);
    }
    EXPECT_EQ(a.animMode, ModeWalking);
    return shown;
}

TEST(AnimationTest, WalkRanges) {
    // Direction d, from 1 to 4, owns frames 24·(d−1) to 24·(d−1)+23.
    const int expected[][2] = {{0, 23}, {24, 47}, {48, 71}, {72, 95}};
    for (int dir = 1; dir <= 4; ++dir) {
        Actor a;
        SetWalkRange(a, dir);
        EXPECT_EQ(a.firstFrame, expected[dir - 1][0]);
        EXPECT_EQ(a.lastFrame, expected[dir - 1][1]);
    }
    // DirNone keeps the range the actor already had, here DirUp's 48..71.
    Actor a = Facing(DirUp, DirNone);
    SetWalkRange(a, DirNone);
    EXPECT_EQ(a.firstFrame, 48);
    EXPECT_EQ(a.lastFrame, 71);
}

TEST(AnimationTest, EveryTurnShowsItsFramesThenResumesTheWalk) {
    struct Case {
        int facing;
        int dir;
        std::vector<int> frames;
    };
    // Neighbouring directions share three turn frames from 96 on, played forwards one way and
    // backwards the other, and a reversal (3↔4, 1↔2) runs through six of them. The walk resumes at
    // the new range's first frame plus 6, e.g. 72 + 6 = 78 for direction 4.
    const Case cases[] = {
        {1, 4, {96, 97, 98, 78}},
        {4, 1, {98, 97, 96, 6}},
        {4, 2, {99, 100, 101, 30}},
        {2, 4, {101, 100, 99, 78}},
        {2, 3, {102, 103, 104, 54}},
        {3, 2, {104, 103, 102, 30}},
        {3, 1, {105, 106, 107, 6}},
        {1, 3, {107, 106, 105, 54}},
        {3, 4, {104, 103, 102, 101, 100, 99, 78}},
        {4, 3, {99, 100, 101, 102, 103, 104, 54}},
        {1, 2, {96, 97, 98, 99, 100, 101, 30}},
        {2, 1, {102, 103, 104, 105, 106, 107, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.facing << " -> " << c.dir);
        EXPECT_EQ(TurnFrames(c.facing, c.dir), c.frames);
    }
}

TEST(AnimationTest, StartTurnLeavesAnyModeAndRefusesNonTurns) {
    Actor caught = Facing(DirUp, DirLeft);
    caught.animMode = ModeCaught;
    caught.frame = 136;
    SetWalkRange(caught, DirLeft);
    // Even from ModeCaught at frame 136, the turn from 3 to 1 starts on 105, ends at 107 and steps
    // by +1.
    ASSERT_TRUE(StartTurn(caught));
    EXPECT_EQ(caught.animMode, ModeTurning);
    EXPECT_EQ(caught.frame, 105);
    EXPECT_EQ(caught.turnEnd, 107);
    EXPECT_EQ(caught.animStep, 1);

    // None of these is a turn from 3, so StartTurn returns false and leaves both frame and mode as
    // they were.
    for (const int dir : {3, 5, 0, 7}) {
        Actor a = Facing(DirUp, dir);
        a.frame = 50;
        EXPECT_FALSE(StartTurn(a));
        EXPECT_EQ(a.frame, 50);
        EXPECT_EQ(a.animMode, ModeWalking);
    }
}

TEST(AnimationTest, StandingActorWalksOnToTheNextRestingFrame) {
    Actor enemy = Facing(DirDown, DirNone);
    enemy.frame = 77;
    std::vector<int> shown;
    for (int step = 0; step < 10; ++step) {
        AnimateWalkOrTurn(enemy);
        shown.push_back(enemy.frame);
    }
    // From 77 in the range 72..95, the frame climbs one per call to 84, which is 12 into the
    // range, and then stays there.
    EXPECT_EQ(shown, (std::vector<int>{78, 79, 80, 81, 82, 83, 84, 84, 84, 84}));

    // Past the middle it walks round to the first frame of the range and rests there.
    enemy.frame = 94;
    AnimateWalkOrTurn(enemy);
    EXPECT_EQ(enemy.frame, 95);
    AnimateWalkOrTurn(enemy);
    EXPECT_EQ(enemy.frame, 72);
    AnimateWalkOrTurn(enemy);
    EXPECT_EQ(enemy.frame, 72);
}

TEST(AnimationTest, WalkingActorCyclesThroughTheRestingFrames) {
    Actor hero = Facing(DirLeft, DirLeft); // also a blocked hero: dir stays, he walks on the spot
    std::vector<int> shown;
    for (int step = 0; step < 25; ++step) {
        AnimateWalkOrTurn(hero);
        shown.push_back(hero.frame);
    }
    // One step per call from frame 0, so shown[i] is i + 1 until 23 wraps round to 0.
    EXPECT_EQ(shown[11], 12);
    EXPECT_EQ(shown[12], 13);
    EXPECT_EQ(shown[22], 23);
    EXPECT_EQ(shown[23], 0);
    EXPECT_EQ(shown[24], 1);
}

TEST(AnimationTest, TurnEndRoundsAQuarterOfTheRangeHalfToEven) {
    // (lastFrame − firstFrame) / 4: 0.5 → 0, 1.5 → 2, 2.5 → 2, 5.75 → 6.
    const int cases[][2] = {{2, 0}, {6, 2}, {10, 2}, {23, 6}, {4, 1}};
    for (const auto& c : cases) {
        Actor a = Facing(DirUp, DirRight);
        a.firstFrame = 200;
        a.lastFrame = 200 + c[0];
        // With the frame at turnEnd, the next call ends the turn, so the frame becomes firstFrame
        // plus the rounded quarter, e.g. a range of 23 gives 200 + 6.
        ASSERT_TRUE(StartTurn(a));
        a.frame = static_cast<int16_t>(a.turnEnd);
        AnimateWalkOrTurn(a);
        EXPECT_EQ(a.frame, 200 + c[1]) << "range " << c[0];
    }
}

TEST(AnimationTest, OtherModesAreLeftAlone) {
    // Modes 3 to 6 are neither walking nor turning, so frame and mode stay as set.
    for (const int mode : {3, 4, 5, 6}) {
        Actor a = Facing(DirUp, DirNone);
        a.animMode = mode;
        a.frame = 110;
        AnimateWalkOrTurn(a);
        EXPECT_EQ(a.frame, 110);
        EXPECT_EQ(a.animMode, mode);
    }
}

} // namespace
} // namespace kelmot

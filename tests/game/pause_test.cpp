#include "play_support.h"

#include <gtest/gtest.h>

namespace kelmot::testing {
namespace {

// Money, bottles and toilets all done: one step left to the open exit.
const std::vector<std::string> kOneStepToTheExit = {
    "#AAA#W#", //
    "#vvv#.#", //
    "#$...X@", //
    "#######",
};

void FinishAllButTheExit(Game& g, FakeClock& clock) {
    g.level.bottleBar = 0;
    g.level.moneyBar = g.level.moneyStep;
    for (ToiletEntry& t : g.toilets)
        t.flushed = true;
    g.allFlushed = true;
    clock.now = g.startTime + 125;
}

// While paused the keys are read and the picture is shown again on every sixth pass; so in
// frames counted by flips, P at 0 pauses and P at 4 (after a release) resumes.
TEST(Pause, PStopsTheWorldAndAPausedMinuteAddsNothingToTheTime) {
    PlayRig rig(kOneStepToTheExit, QuickSettings(), "Level03.ZQT");
    rig.commandLine = "ZQ03";
    rig.beforeFirstTick = [&](Game& g) { FinishAllButTheExit(g, rig.clock); };
    rig.keys = [](int64_t f) {
        if (f == 0 || f == 4)
            return KeySet{VkPause};
        return f < 4 ? KeySet{} : KeySet{VkLeft};
    };
    std::vector<int16_t> heroXWhilePaused;
    rig.afterFrame = [&](int64_t flips) {
        if (flips == 1)
            rig.clock.now += 60; // a minute away from the keyboard
        if (flips <= 4)
            heroXWhilePaused.push_back(rig.g().hero.tileX);
    };
    rig.Run();

    EXPECT_EQ(heroXWhilePaused, (std::vector<int16_t>{6, 6, 6, 6}));
    ASSERT_EQ(rig.g().endState, EndCompleted);
    EXPECT_EQ(rig.window.labelText.substr(0, 15), "Za čas 02:05\r\n");
    const auto notices = rig.device.CallsNamed("DrawNotice");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "PAUZA");
    const auto sounds = rig.device.CallsNamed("PauseSounds");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].args, (std::vector<int64_t>{1}));
    EXPECT_EQ(sounds[1].args, (std::vector<int64_t>{0}));
    EXPECT_EQ(rig.device.waits(), 4 * 5); // four looks at the keys, each after five passes without a frame
}

TEST(Pause, LosingTheFocusPausesUntilItComesBackAndEscapeStillQuits) {
    {
        SCOPED_TRACE("focus");
        PlayRig rig(kOneStepToTheExit, QuickSettings(), "Level03.ZQT");
        rig.commandLine = "ZQ03";
        rig.keys = [](int64_t f) { return f >= 3 ? KeySet{VkLeft} : KeySet{}; };
        rig.device.activeScript = [](int64_t flips) { return flips < 1 || flips >= 3; };
        rig.Run();
        EXPECT_EQ(rig.g().endState, EndCompleted); // the game went on by itself
        EXPECT_EQ(rig.device.CallsNamed("DrawNotice").size(), 1u);
        // A frame, the pause's picture, one look that finds the focus back, the step to the exit.
        EXPECT_EQ(rig.device.flips(), 4);
    }
    {
        SCOPED_TRACE("escape");
        PlayRig rig(kOneStepToTheExit, QuickSettings(), "Level03.ZQT");
        rig.commandLine = "ZQ03";
        const std::string before = rig.dir.Read(kSettingsFileName);
        rig.keys = [](int64_t f) { return f == 0 ? KeySet{VkPause} : KeySet{}; };
        rig.escapeFrame = 2;
        rig.Run();
        EXPECT_EQ(rig.g().endState, EndQuit);
        EXPECT_TRUE(rig.window.closed);
        EXPECT_EQ(rig.dir.Read(kSettingsFileName), before);
        EXPECT_EQ(rig.device.CallNames().back(), "EndSound");
    }
}

} // namespace
} // namespace kelmot::testing

#include "play_support.h"

#include <gtest/gtest.h>

namespace kelmot::testing {
namespace {

// The notices of play drawn in each frame: frame number (flips before it) and text.
struct Shown {
    int64_t frame;
    std::string text;
    bool operator==(const Shown&) const = default;
};

// Runs the rig and returns every notice drawn, with the frame it was drawn in.
std::vector<Shown> RunAndCollectNotices(PlayRig& rig) {
    std::vector<Shown> shown;
    size_t seen = 0;
    rig.device.onFlip = nullptr;
    const auto previous = rig.afterFrame;
    rig.afterFrame = [&](int64_t flips) {
        const auto& calls = rig.device.calls();
        for (; seen < calls.size(); ++seen)
            if (calls[seen].name == "DrawNotice") {
                EXPECT_EQ(calls[seen].args, (std::vector<int64_t>{static_cast<int64_t>(NoticeKind::Play)}));
                shown.push_back({flips - 1, calls[seen].text});
            }
        if (previous)
            previous(flips);
    };
    rig.Run();
    return shown;
}

// Frames from `first` on, `count` of them in a row, all showing `text`.
std::vector<Shown> Span(int64_t first, int64_t count, std::string_view text) {
    std::vector<Shown> out;
    for (int64_t f = first; f < first + count; ++f)
        out.push_back({f, std::string(text)});
    return out;
}

TEST(Notices, ATeleportIsToldForTwoSecondsAtEverySpeedWhilePlayGoesOn) {
    for (int16_t speed : {0, 2}) {
        SCOPED_TRACE(speed);
        SettingsRecord s = QuickSettings();
        s.gameSpeed = speed;
        s.teleportCharge = 32;
        PlayRig rig({"#########", "#.......#", "#...@...#", "#.......#", "#########"}, s);
        rig.keys = [](int64_t f) { return f == 0 ? KeySet{VkReturn} : KeySet{}; };
        rig.escapeFrame = 300;
        const std::vector<Shown> shown = RunAndCollectNotices(rig);
        // 120 passes of the pace, however many passes a frame takes.
        const int64_t frames = kNoticePasses / rig.g().frameDiv;
        EXPECT_EQ(shown, Span(0, frames, kNoticeTeleport));
        EXPECT_EQ(rig.g().settings.teleportCharge, 16); // one teleport, the game ran on to ESC
        EXPECT_EQ(rig.g().endState, EndQuit);
    }
}

TEST(Notices, TheClosedExitIsToldOncePerArrivalNotWhileStandingOnIt) {
    // A bottle spot still empty; the hero steps onto the exit, waits there, steps off and back.
    PlayRig rig({"#A####", "#*.@X.", "######"});
    rig.keys = [](int64_t f) {
        if (f < 2)
            return KeySet{VkRight};
        if (f >= 200 && f < 202)
            return KeySet{VkLeft};
        if (f >= 230 && f < 232)
            return KeySet{VkRight};
        return KeySet{};
    };
    rig.escapeFrame = 400;
    const std::vector<Shown> shown = RunAndCollectNotices(rig);
    std::vector<Shown> expected = Span(0, 120, kNoticeExitClosed);
    const std::vector<Shown> again = Span(230, 120, kNoticeExitClosed);
    expected.insert(expected.end(), again.begin(), again.end());
    EXPECT_EQ(shown, expected);
}

TEST(Notices, TheLastBottleAndALostLifeAreTold) {
    {
        SCOPED_TRACE("bottles");
        PlayRig rig({"#AA##", "#**@#", "#..X#", "#####"});
        int64_t lastPlaced = -1;
        rig.keys = [&](int64_t) {
            Game& g = rig.g();
            if (g.hero.animMode == ModePlacingBottle || g.level.bottleBar == 0)
                return KeySet{};
            if (g.level.cells.At(g.hero.tileX, g.hero.tileY) == TileBottle)
                return g.hero.facing == DirUp ? KeySet{VkSpace} : KeySet{VkUp};
            return KeySet{VkLeft};
        };
        rig.afterFrame = [&](int64_t flips) {
            if (lastPlaced < 0 && rig.g().level.bottleBar == 0)
                lastPlaced = flips - 1;
        };
        rig.escapeFrame = 400;
        const std::vector<Shown> shown = RunAndCollectNotices(rig);
        ASSERT_GT(lastPlaced, 0);
        // Nothing for the first bottle; the last one is told from its frame on.
        EXPECT_EQ(shown, Span(lastPlaced, 120, kNoticeAllBottles));
    }
    {
        SCOPED_TRACE("life");
        SettingsRecord s = QuickSettings();
        s.lifeCharge = 16;
        // A guard right next to the hero: caught, a life lost, caught again for good.
        PlayRig rig({"#####", "#.@3#", "#####"}, s);
        int64_t respawned = -1;
        rig.afterFrame = [&](int64_t flips) {
            if (respawned < 0 && rig.g().settings.lifeCharge == 0)
                respawned = flips - 1;
        };
        rig.escapeFrame = 1000;
        const std::vector<Shown> shown = RunAndCollectNotices(rig);
        ASSERT_GE(respawned, 0);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), (Shown{respawned, std::string(kNoticeLifeLost)}));
        EXPECT_EQ(rig.g().endState, EndCaught);
    }
}

} // namespace
} // namespace kelmot::testing

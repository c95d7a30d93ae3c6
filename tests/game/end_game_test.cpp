/*
 * Plays short levels through PlayRig until the hero steps onto the exit or is caught. It then
 * checks what the end shows and stores: the end picture and its label text, the best score and
 * levels done written to the settings file, and the message and exit code when that file cannot be
 * read or written. FinishAllButTheExit runs in beforeFirstTick, so a single step left wins the
 * level. KeyClosesTheEndScreen stands in for the key loop run after the game.
 */
#include "play_support.h"

#include <gtest/gtest.h>

namespace kelmot::testing {
namespace {

// Four money cells, three bottle spots and two toilets; the hero stands next to the exit.
const std::vector<std::string> kScoredLevel = {
    "#AAA#WW#", //
    "#***#..#", //
    "#$$$$X@#", //
    "########",
};

// Everything done but the last step: money collected, bottles placed, toilets flushed, and
// the clock at 2 minutes 5 seconds after the start.
void FinishAllButTheExit(Game& g, FakeClock& clock) {
    // Row 1 holds the three '*' bottle spots, and marking them placed matches bottleBar 0: no
    // bottle is left to place.
    for (int x = 1; x <= 3; ++x)
        g.level.cells(x, 1) = TileBottlePlaced;
    g.level.bottleBar = 0;
    // Four times moneyStep, as for all four money cells collected.
    g.level.moneyBar = 4 * g.level.moneyStep;
    for (ToiletEntry& t : g.toilets)
        t.flushed = true;
    g.allFlushed = true;
    // 125 seconds after the start, which the end text shows as 02:05.
    clock.now = g.startTime + 125;
}

TEST(EndOfGame, ScoreExampleGivesItsTextRecordAndSavedProgress) {
    struct Case {
        int16_t oldBest;
        int16_t levelsDone;
        const char* tail; // the text after "Váš rekord:"
        int16_t bestAfter;
        int16_t levelsDoneAfter;
    };
    // A time of 02:05 scores 920 here. A best of 900 is beaten by 20 and a best of 0 by 920, and
    // the new best is stored; a best of 920 or more stays. levelsDone becomes the level number 3
    // when it was lower and stays when it was higher.
    const Case cases[] = {
        {0, 1, "0\r\nPřekonal jste rekord o\r\n920", 920, 3},
        {900, 2, "900\r\nPřekonal jste rekord o\r\n20", 920, 3},
        {920, 5, "920", 920, 5}, // equal is not a record
        {1000, 3, "1000", 1000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldBest);
        SettingsRecord s = QuickSettings();
        s.bestScore[3] = c.oldBest;
        s.levelsDone = c.levelsDone;
        s.lifeCharge = 32;
        PlayRig rig(kScoredLevel, s, "Level03.ZQT");
        rig.commandLine = "ZQ03";
        rig.beforeFirstTick = [&](Game& g) { FinishAllButTheExit(g, rig.clock); };
        // Every frame asks for a step left, from '@' onto the exit 'X'.
        rig.keys = [](int64_t) { return KeySet{VkLeft}; };
        rig.Run();
        EXPECT_EQ(rig.g().endState, EndCompleted);
        EXPECT_EQ(rig.window.picture, "success.bmp");
        EXPECT_TRUE(rig.window.labelVisible);
        EXPECT_EQ(rig.window.labelText,
                  std::string("Za čas 02:05\r\nJste dosáhl score:\r\n920.\r\n\r\nVáš rekord:\r\n") + c.tail);
        SettingsRecord expected = s;
        expected.bestScore[3] = c.bestAfter;
        expected.levelsDone = c.levelsDoneAfter;
        EXPECT_EQ(ReadSettingsFile(rig.dir / kSettingsFileName), expected);
        EXPECT_TRUE(rig.g().endScreenReady);
        // The end waits one second exactly once.
        EXPECT_EQ(rig.clock.oneSecondWaits, 1);
    }
}

TEST(EndOfGame, SavedProgressHoldsTheReservesAsTheyStandAfterPlay) {
    SettingsRecord s = QuickSettings();
    s.lifeCharge = 16;
    s.teleportCharge = 32;
    // Walking left, the hero takes the life 'L' on the way to 'X', so the stored lifeCharge is 16
    // + 16 = 32, while teleportCharge is stored as it stands.
    PlayRig rig({"######", "#XL.@#", "######"}, s, "Level04.ZQT");
    rig.commandLine = "ZQ04";
    rig.keys = [](int64_t) { return KeySet{VkLeft}; };
    // The clock advances one thirtieth of a second per frame of play.
    rig.afterFrame = [&](int64_t) { rig.clock.now += 1.0 / 30; };
    rig.Run();
    ASSERT_EQ(rig.g().endState, EndCompleted);
    const SettingsRecord saved = ReadSettingsFile(rig.dir / kSettingsFileName);
    EXPECT_EQ(saved.levelsDone, 4);
    EXPECT_EQ(saved.lifeCharge, 32);
    EXPECT_EQ(saved.teleportCharge, 32);
    EXPECT_GT(saved.bestScore[4], 0);
    EXPECT_EQ(saved.bestScore[4], rig.g().settings.bestScore[4]);
    // The rewritten file keeps the fixed record size.
    EXPECT_EQ(rig.dir.Read(kSettingsFileName).size(), kSettingsRecordSize);
}

TEST(EndOfGame, LastLevelAndUserLevelEndings) {
    {
        // Level 10 shows final.bmp with no label, yet still stores levelsDone 10 and a best score.
        PlayRig rig({"####", "#.X@", "####"}, QuickSettings(), "Level10.ZQT");
        rig.commandLine = "ZQ10";
        rig.keys = [](int64_t) { return KeySet{VkLeft}; };
        rig.Run();
        EXPECT_EQ(rig.window.picture, "final.bmp");
        EXPECT_FALSE(rig.window.labelVisible);
        const SettingsRecord saved = ReadSettingsFile(rig.dir / kSettingsFileName);
        EXPECT_EQ(saved.levelsDone, 10);
        EXPECT_GT(saved.bestScore[10], 0);
    }
    {
        SettingsRecord s = QuickSettings();
        s.lifeCharge = 16;
        // Level 99 shows success.bmp with an empty label and leaves the settings file unchanged
        // byte for byte, even though a life was picked up.
        PlayRig rig({"####", "#LX@", "####"}, s, "Level99.ZQT");
        rig.commandLine = "ZQ99";
        rig.keys = [](int64_t) { return KeySet{VkLeft}; };
        const std::string before = rig.dir.Read(kSettingsFileName);
        rig.Run();
        EXPECT_EQ(rig.g().endState, EndCompleted);
        EXPECT_EQ(rig.window.picture, "success.bmp");
        EXPECT_EQ(rig.window.labelText, "");
        EXPECT_EQ(rig.dir.Read(kSettingsFileName), before);
        EXPECT_TRUE(rig.g().endScreenReady);
    }
}

// Progress is never written over a settings file that could not be read, and a failed write
// is told and never claimed as a record.
TEST(EndOfGame, ProgressThatCannotBeStoredIsToldAndNoRecordIsClaimed) {
    struct Case {
        const char* name;
        bool unreadableAtStart;   // nastaveni.dat is a folder from the start
        const char* messageStart; // the message box the player sees
    };
    const Case cases[] = {
        {"unreadable file", true, "Soubor s nastavením a postupem nastaveni.dat nelze přečíst"},
        {"failed write", false, "Postup nelze uložit do souboru nastaveni.dat: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord s = QuickSettings();
        PlayRig rig(kScoredLevel, s, "Level03.ZQT");
        rig.commandLine = "ZQ03";
        // A directory in place of the settings file makes both reading and writing it fail.
        const auto blockSettings = [&rig] {
            std::filesystem::remove(rig.dir / kSettingsFileName);
            std::filesystem::create_directories(rig.dir / kSettingsFileName / "progress");
        };
        if (c.unreadableAtStart)
            blockSettings();
        rig.beforeFirstTick = [&](Game& g) {
            FinishAllButTheExit(g, rig.clock);
            if (!c.unreadableAtStart)
                blockSettings(); // read at the start, gone by the time of the win
        };
        rig.keys = [](int64_t) { return KeySet{VkLeft}; };
        rig.Run();
        ASSERT_EQ(rig.g().endState, EndCompleted);
        ASSERT_EQ(rig.window.messages.size(), 1u);
        // rfind from position 0 can match only at the start, so a result of 0 means the message
        // begins with the expected text.
        EXPECT_EQ(rig.window.messages[0].text.rfind(c.messageStart, 0), 0u) << rig.window.messages[0].text;
        EXPECT_EQ(
            rig.window.labelText,
            "Za čas 02:05\r\nJste dosáhl score:\r\n920.\r\n\r\nPostup a rekord\r\nse nepodařilo uložit.");
        // The blocking directory is still there, so nothing was written over it.
        EXPECT_TRUE(std::filesystem::is_directory(rig.dir / kSettingsFileName / "progress"));
        EXPECT_TRUE(rig.g().endScreenReady);
        EXPECT_EQ(rig.g().ExitCode(), c.unreadableAtStart ? 0 : 1); // a failed save is an error
    }
}

TEST(EndOfGame, EscapeClosesAtOnceAndWritesNothing) {
    SettingsRecord s = QuickSettings();
    PlayRig rig({"#####", "#L@.#", "#####"}, s);
    rig.keys = [](int64_t f) { return f == 0 ? KeySet{VkLeft} : KeySet{}; };
    rig.escapeFrame = 8; // after a life was picked up
    const std::string before = rig.dir.Read(kSettingsFileName);
    rig.Run();
    // The life picked up shows in memory, but escape leaves the file as it was, shows no end
    // picture and skips the one-second wait.
    EXPECT_EQ(rig.g().settings.lifeCharge, 16);
    EXPECT_EQ(rig.g().endState, EndQuit);
    EXPECT_TRUE(rig.window.closed);
    EXPECT_EQ(rig.window.picture, "");
    EXPECT_EQ(rig.clock.oneSecondWaits, 0);
    EXPECT_EQ(rig.dir.Read(kSettingsFileName), before);
}

// The program's last loop: key presses go to Form_KeyPress until the window closes.
bool KeyClosesTheEndScreen(PlayRig& rig) {
    const int key = rig.window.NextKeyPress();
    // A negative key means no key press is left to read.
    if (key < 0)
        return false;
    rig.g().Form_KeyPress(key);
    return rig.g().WindowClosed();
}

TEST(EndOfGame, KeysWaitingFromPlayAreConsumedAfterASuccessButNotAfterACapture) {
    {
        PlayRig rig({"####", "#.X@", "####"});
        rig.keys = [](int64_t) { return KeySet{VkLeft}; };
        rig.window.waitingKeys = {32};
        rig.Run();
        // After the win, the space waiting from play does not close the end screen; only the Enter
        // pressed afterwards does.
        EXPECT_FALSE(KeyClosesTheEndScreen(rig));
        rig.window.keyPresses = {13};
        EXPECT_TRUE(KeyClosesTheEndScreen(rig));
    }
    {
        // With no keys pressed, the hero is caught by the '3' beside him, and the space still
        // waiting then closes the end screen at once.
        PlayRig rig({"#####", "#.@3#", "#####"});
        rig.window.waitingKeys = {32};
        rig.Run();
        ASSERT_EQ(rig.g().endState, EndCaught);
        EXPECT_TRUE(KeyClosesTheEndScreen(rig));
    }
}

} // namespace
} // namespace kelmot::testing

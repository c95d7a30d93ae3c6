/*
 * Tests the menu's pure logic without a window: key handling within a page, which level items are
 * enabled, conversion between the settings record and list positions, the score text, reading a
 * level's briefing, cheat codes, unscrambling and the scene scale. Each test builds its inputs
 * directly, calls one function and compares the result, mostly from a table of cases traced with
 * SCOPED_TRACE. Briefing tests write the file into a fresh TempDir first, so every ReadBriefing
 * call sees only that file. Briefing files are written as Windows-1250 bytes through Utf8ToCp1250
 * while the expected texts are UTF-8 literals, so the checks also cover the conversion on reading.
 */
#include "common/cp1250.h"
#include "menu/menu_layout.h"
#include "menu/menu_logic.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelmot::menu {
namespace {

// Each case gives a key, the highlighted item and the page's range; the expected value is where
// the highlight lands, or -1 for Enter and Escape, which do not move it. Down on a page's last
// item wraps to its first, and Up on the first wraps to its last: on the levels page Down from
// Back lands on the first level, and Up from Story lands on Quit.
TEST(MenuLogic, ArrowsMoveTheHighlightAndWrapRoundWithinThePage) {
    struct Case {
        int key;
        int current;
        PageRange page;
        int expected;
    };
    const Case cases[] = {
        {KeyDown, ItemQuit, kMainPage, ItemStory},
        {KeyUp, ItemStory, kMainPage, ItemQuit},
        {KeyDown, ItemPlay, kMainPage, ItemSettings},
        {KeyUp, ItemScore, kMainPage, ItemSettings},
        {KeyDown, ItemFirstLevel, kLevelsPage, ItemFirstLevel + 1}, // greyed levels are not skipped
        {KeyDown, ItemLevelsBack, kLevelsPage, ItemFirstLevel},
        {KeyUp, ItemSettingsBack, kSettingsPage, ItemControls},
        {KeyDown, ItemScoreBack, kScorePage, ItemScoreText},
        {KeyEnter, ItemPlay, kMainPage, -1},
        {KeyEscape, ItemPlay, kMainPage, -1},
    };
    for (const Case& c : cases) {
        // The trace names the key code and the starting item, so a failing row can be found in the
        // table.
        SCOPED_TRACE(std::to_string(c.key) + " at " + std::to_string(c.current));
        EXPECT_EQ(HighlightAfterKey(c.key, c.current, c.page), c.expected);
    }
}

// Pairs are (levelsDone, last enabled item). With 0 done only item 6, the first level, is enabled;
// 3 done gives 6 + 3 = 9; the sum stops at 15, the last level item, for 9, 10 and 32767; negative
// values count as 0.
TEST(MenuLogic, LevelsDoneMakesTheNextLevelSelectableAndStrayValuesStayInRange) {
    const std::pair<int, int> cases[] = {{0, 6},  {3, 9},      {9, 15},    {10, 15},
                                         {-1, 6}, {-32768, 6}, {32767, 15}};
    for (auto [levelsDone, last] : cases)
        EXPECT_EQ(LastEnabledLevelItem(levelsDone), last) << levelsDone;
    // Level numbers follow item order from 1; the own-level item gives 99 and the back item 0,
    // which is no level.
    EXPECT_EQ(LevelOfItem(ItemFirstLevel), 1);
    EXPECT_EQ(LevelOfItem(ItemLastLevel), 10);
    EXPECT_EQ(LevelOfItem(ItemOwnLevel), 99);
    EXPECT_EQ(LevelOfItem(ItemLevelsBack), 0);
}

// Out-of-range fields show the clamping: gameSpeed 7 gives position 3, enemyIq -2 gives 0,
// colourDepth 5 gives 1, music 4 gives 3, and any non-zero soundOn reads as checked. The progress
// fields get odd values to prove StoreChoice leaves them alone.
TEST(MenuLogic, SettingsShowTheNearestEntryAndStoreOnlyValidValues) {
    SettingsRecord record;
    record.gameSpeed = 7;
    record.enemyIq = -2;
    record.enemySpeed = 1;
    record.colourDepth = 5;
    record.soundOn = 1;
    record.music = 4;
    record.levelsDone = 99;
    record.teleportCharge = -16;
    record.lifeCharge = 512;
    record.bestScore[3] = -7;
    const SettingsChoice choice = ChoiceFromRecord(record);
    EXPECT_EQ(choice, (SettingsChoice{{3, 0, 1, 1, 3}, true}));

    // StoreChoice writes only the list fields and the sound flag, each from its shown position, so
    // the expected record differs from the input only there; enemySpeed is already 1 and stays.
    SettingsRecord stored = record;
    StoreChoice(choice, stored);
    SettingsRecord expected = record; // progress fields exactly as they were
    expected.gameSpeed = 3;
    expected.enemyIq = 0;
    expected.colourDepth = 1;
    // The flag is stored as kTrue, not as the 1 that was read.
    expected.soundOn = kTrue;
    expected.music = 3;
    EXPECT_EQ(stored, expected);

    // An unchecked box stores kFalse whatever the positions are.
    StoreChoice(SettingsChoice{{0, 0, 0, 0, 0}, false}, stored);
    EXPECT_EQ(stored.soundOn, kFalse);
    EXPECT_EQ(DefaultChoice(), (SettingsChoice{{2, 2, 1, 1, 3}, true}));
}

// An all-zero record lists each of the ten levels with 0, then a blank line and the total; lines
// end in CR LF, with none after the total.
TEST(MenuLogic, ScoreTextListsEveryLevelAndAWideTotal) {
    SettingsRecord zero;
    EXPECT_EQ(BuildScoreText(zero), "Dosažené score:\r\n"
                                    "Sklepení: 0\r\n"
                                    "Skladiště: 0\r\n"
                                    "Vedlejší pracoviště: 0\r\n"
                                    "Sněmovna: 0\r\n"
                                    "Hlavní pracoviště: 0\r\n"
                                    "Inventář: 0\r\n"
                                    "Komunikační sekce: 0\r\n"
                                    "Prezídium: 0\r\n"
                                    "Podstřešní prostory: 0\r\n"
                                    "Finální zúčtování: 0\r\n"
                                    "\r\n"
                                    "Celkem: 0");
    // Index 0 is ignored: ten levels at 32767 add to 327670, beyond 16 bits, so the total is
    // summed in a wider type.
    SettingsRecord full;
    full.bestScore.fill(32767);
    full.bestScore[0] = 5; // not a level: not counted
    EXPECT_NE(BuildScoreText(full).find("Sklepení: 32767\r\n"), std::string::npos);
    EXPECT_TRUE(BuildScoreText(full).ends_with("\r\n\r\nCelkem: 327670"));
    // Two levels at -32768 plus 920 at level 10 give -65536 + 920 = -64616, below the 16-bit range
    // as well.
    SettingsRecord mixed;
    mixed.bestScore[1] = -32768;
    mixed.bestScore[2] = -32768;
    mixed.bestScore[10] = 920;
    EXPECT_NE(BuildScoreText(mixed).find("Skladiště: -32768\r\n"), std::string::npos);
    EXPECT_TRUE(BuildScoreText(mixed).ends_with("Celkem: -64616"));
}

// The file has an untitled first line, headers 1, 2, 3 and 10, a text line starting with 3, and a
// last block with no closing empty line. A block is the lines after the level's header up to and
// including the first empty line.
TEST(MenuLogic, BriefingIsTheBlockAfterTheLevelsHeader) {
    kelmot::testing::TempDir dir;
    const std::string file = Utf8ToCp1250("Úvod bez čísla\r\n"
                                          "1\r\n"
                                          "První řádek.\r\n"
                                          "3 bedny hned u vchodu.\r\n"
                                          "\r\n"
                                          "2\r\n"
                                          "Druhý level.\r\n"
                                          "\r\n"
                                          "3\r\n"
                                          "Třetí.\r\n"
                                          "10\r\n"
                                          "Poslední blok\r\n"
                                          "bez prázdného řádku");
    dir.Write("BRIEFING.zqt", file); // letter case does not matter
    EXPECT_EQ(ReadBriefing(dir.path(), 1).text, "První řádek.\r\n3 bedny hned u vchodu.\r\n\r\n");
    EXPECT_TRUE(ReadBriefing(dir.path(), 1).found);
    EXPECT_EQ(ReadBriefing(dir.path(), 2).text, "Druhý level.\r\n\r\n");
    // A text line starting with 3 comes before the real header of level 3.
    EXPECT_EQ(ReadBriefing(dir.path(), 3).text, "\r\n");
    // The last block runs to the end of the file and still gets a closing CR LF.
    EXPECT_EQ(ReadBriefing(dir.path(), 10).text, "Poslední blok\r\nbez prázdného řádku\r\n");
}

// Each case must give found false and exactly kBriefingMissingNote: no file, no header for the
// level, a header with nothing after it with or without a line end, an empty file, and numbers far
// too large for 16 bits, which are not taken as a header for level 2.
TEST(MenuLogic, MissingBriefingGivesANoteInsteadOfReadingPastTheEnd) {
    struct Case {
        const char* name;
        const char* file; // nullptr: no file
        int level;
    };
    const Case cases[] = {
        {"no file", nullptr, 1},
        {"no header for the level", "1\r\nText.\r\n\r\n", 4},
        {"header on the last line", "1\r\nText.\r\n\r\n4\r\n", 4},
        {"header on the last line without CR LF", "1\r\nText.\r\n\r\n4", 4},
        {"empty file", "", 1},
        {"numbers far beyond 16 bits", "99999999999999999999999999999 x\r\n-1e400\r\n70000\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kelmot::testing::TempDir dir;
        if (c.file != nullptr)
            dir.Write(kBriefingFileName, c.file);
        const Briefing briefing = ReadBriefing(dir.path(), c.level);
        EXPECT_FALSE(briefing.found);
        EXPECT_EQ(briefing.text, kBriefingMissingNote);
    }
    // A huge number on the line before a real header is passed over, and the header of level 2 is
    // still found.
    kelmot::testing::TempDir dir;
    dir.Write(kBriefingFileName, Utf8ToCp1250("99999999999999999999999999999\r\n2\r\nDruhý.\r\n\r\n"));
    EXPECT_EQ(ReadBriefing(dir.path(), 2).text, "Druhý.\r\n\r\n");
}

// A briefing file that cannot be used says so on the briefing picture, at once: a pipe is
// never waited on and no more than the bound is read.
TEST(MenuLogic, RefusedBriefingFileGivesANoteThatSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* note; // nullptr: the level's text
    };
    // A valid level 1 briefing; the padding after it brings the file to the exact sizes tested.
    const std::string block = "1\r\nText.\r\n\r\n";
    // A pipe, a link to a device and a folder are refused as not regular files; the size bound is
    // inclusive, so exactly kMaxBriefingBytes loads and one byte more is refused.
    const Case cases[] = {
        {"pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "Instrukce nelze načíst: soubor briefing.ZQT není obyčejný soubor."},
        {"link to /dev/zero", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "Instrukce nelze načíst: soubor briefing.ZQT není obyčejný soubor."},
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); },
         "Instrukce nelze načíst: soubor briefing.ZQT není obyčejný soubor."},
        {"one byte over 1 MB",
         [&](const auto& p) {
             // The padding follows the block, so when the file is accepted the level 1 text still
             // ends at its empty line.
             std::ofstream(p, std::ios::binary)
                 << block << std::string(kMaxBriefingBytes + 1 - block.size(), 'x');
         },
         "Instrukce nelze načíst: soubor briefing.ZQT je větší než 1 MB."},
        {"exactly 1 MB",
         [&](const auto& p) {
             std::ofstream(p, std::ios::binary)
                 << block << std::string(kMaxBriefingBytes - block.size(), 'x');
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kelmot::testing::TempDir dir;
        // make creates the entry at the briefing file's name inside the fresh folder.
        c.make(dir / kBriefingFileName);
        const Briefing briefing = ReadBriefing(dir.path(), 1);
        if (c.note == nullptr) {
            EXPECT_TRUE(briefing.found);
            EXPECT_EQ(briefing.text, "Text.\r\n\r\n");
        } else {
            EXPECT_FALSE(briefing.found);
            EXPECT_EQ(briefing.text, c.note);
        }
    }
}

// Each code is tried on a record with levelsDone 2, teleportCharge 16 and lifeCharge 32. A
// matching code returns true and changes one field, levels to 10 or a charge to 512; lower case, a
// trailing space, the empty text and two codes joined return false and change nothing.
TEST(MenuLogic, CheatCodesMatchExactly) {
    struct Case {
        const char* code;
        bool applies;
        int16_t levelsDone;
        int16_t teleportCharge;
        int16_t lifeCharge;
    };
    const Case cases[] = {
        {"ZIRPEK", true, 10, 16, 32},       {"QWMOTA", true, 2, 16, 512},  {"XUNDAV", true, 2, 512, 32},
        {"zirpek", false, 2, 16, 32},       {"ZIRPEK ", false, 2, 16, 32}, {"", false, 2, 16, 32},
        {"XUNDAVQWMOTA", false, 2, 16, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SettingsRecord record;
        record.levelsDone = 2;
        record.teleportCharge = 16;
        record.lifeCharge = 32;
        EXPECT_EQ(ApplyCheat(c.code, record), c.applies);
        EXPECT_EQ(record.levelsDone, c.levelsDone);
        EXPECT_EQ(record.teleportCharge, c.teleportCharge);
        EXPECT_EQ(record.lifeCharge, c.lifeCharge);
    }
}

// Unscramble subtracts 5 from each byte modulo 256 and converts the Windows-1250 result to UTF-8,
// so "M" becomes "H" and a byte below 5 wraps to the top of the byte range.
TEST(MenuLogic, UnscrambleLowersEveryCharacterCodeByFive) {
    EXPECT_EQ(Unscramble("Mjqqt"), "Hello");
    // Windows-1250 codes: "ý" (FD) is stored as 02 after the wrap round a byte.
    EXPECT_EQ(Unscramble(std::string("y\x02r\xED", 4)), "tým" + Cp1250ToUtf8("\xE8"));
    // The authors text is checked for one known line, then scrambled again by converting back to
    // Windows-1250 and adding 5 to each byte; getting the stored bytes back shows the round trip
    // loses nothing.
    const std::string authors = Unscramble(ScrambledAuthors());
    EXPECT_NE(authors.find("Program, grafika, zvuky a levely:\r\ntým KelmotMan"), std::string::npos);
    // Scrambling the plain text again gives the stored bytes.
    std::string scrambled;
    for (char c : Utf8ToCp1250(authors))
        scrambled += static_cast<char>(static_cast<unsigned char>(c) + 5);
    EXPECT_EQ(scrambled, ScrambledAuthors());
}

// Below a factor of 2 the exact fit min(width / 640, height / 480) is used, e.g. 1024 × 768 gives
// 1.6 and 1279 × 960 gives 1279 / 640; from 2 upwards it is rounded down to a whole number, e.g.
// 1920 × 1080 gives min(3, 2.25) → 2 and 3840 × 2160 gives min(6, 4.5) → 4.
TEST(MenuLogic, SceneScaleIsWholeWhereTheScreenAllows) {
    struct Case {
        int width;
        int height;
        double scale;
    };
    const Case cases[] = {
        {640, 480, 1.0},           {1280, 960, 2.0}, {1920, 1080, 2.0}, {2560, 1440, 3.0}, {3840, 2160, 4.0},
        {1279, 960, 1279.0 / 640}, {1024, 768, 1.6}, {800, 600, 1.25},  {320, 240, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SceneScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

} // namespace
} // namespace kelmot::menu

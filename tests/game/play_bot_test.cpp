/*
 * Plays small picture levels and every shipped level file with the test player, and checks that
 * each game is won and that the settings file afterwards holds the progress, best score and
 * reserves. Each level goes into a temporary folder next to a settings record, PlayLevelWithBot
 * runs it through the real game loop, and the score is read back from the end label's text so it
 * can be compared with the saved best. The shipped-level run keeps one folder for all levels, so
 * each level's expectations are taken against the settings read just before it.
 */
#include "common/file_io.h"
#include "play_bot.h"
#include "play_support.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>

namespace kelmot::testing {
namespace {

// Generous: a cell takes 16 frames at the menu's default speed.
constexpr int64_t kTickLimit = 200000;

// The score as the label writes it on its third line.
int ScoreOf(const std::string& label) {
    std::smatch m;
    // Matches "score:", a CRLF, an optional minus, digits and a period; with no match the function
    // gives -1, so the later EXPECT_GT(score, 0) fails instead of passing quietly.
    static const std::regex kScoreLine("score:\r\n(-?[0-9]+)\\.");
    return std::regex_search(label, m, kScoreLine) ? std::stoi(m[1]) : -1;
}

// bottleSpots is the number of '*' cells in the picture, compared with the bottles the player
// placed.
struct BotLevel {
    const char* name;
    int bottleSpots;
    std::vector<std::string> picture;
};

TEST(PlayBot, WinsTheTestLevels) {
    const BotLevel levels[] = {
        {"two rooms",
         2,
         {
             "############", //
             "#AAA....AAA#", //
             "#A*A..@.A*A#", //
             "#..........#", //
             "#...$..X...#", //
             "############",
         }},
        {"a guard on the way",
         2,
         {
             "################", //
             "#AAA.......AAAA#", //
             "#A*A....@..A*AA#", //
             "#..............#", //
             "#.....####.....#", //
             "#..............#", //
             "#3............X#", //
             "################",
         }},
        {"a chair in the doorway",
         1,
         {
             "##########", //
             "#AA#######", //
             "#A*#.....#", //
             "#@.c.....#", //
             "####....X#", //
             "##########",
         }},
    };
    for (const BotLevel& level : levels) {
        SCOPED_TRACE(level.name);
        TempDir dir;
        // The picture is written as level 2 and played as level 2, so after the win levelsDone
        // must rise from 1 to 2.
        dir.Write("Level02.ZQT", LevelBytes(PictureRows(level.picture)));
        SettingsRecord s = MenuDefaultSettings();
        s.levelsDone = 1;
        const auto bytes = EncodeSettings(s);
        dir.Write(kSettingsFileName, std::string(bytes.begin(), bytes.end()));

        const BotResult result = PlayLevelWithBot(dir.path(), 2, kTickLimit);
        ASSERT_TRUE(result.won()) << "endState " << result.endState << " after " << result.ticks << " ticks, "
                                  << result.lastWaitReason;
        EXPECT_EQ(result.captures, 0);
        EXPECT_EQ(result.bottlesPlaced, level.bottleSpots);
        const SettingsRecord saved = ReadSettingsFile(dir / kSettingsFileName);
        EXPECT_EQ(saved.levelsDone, 2);
        EXPECT_GT(ScoreOf(result.labelText), 0);
        // bestScore is indexed by level number; the record saved for level 2 must equal the score
        // shown on the label.
        EXPECT_EQ(saved.bestScore[2], ScoreOf(result.labelText));
    }
}

// The repository's shipped level files.
std::filesystem::path ShippedLevelFolder() {
    // Three parents up from the test data folder, then assets/levels.
    return std::filesystem::path(KELMOT_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "assets" /
           "levels";
}

TEST(PlayBot, WinsEveryShippedLevelInTurnAtTheMenuDefaults) {
    const std::filesystem::path source = ShippedLevelFolder();
    // std::map keeps the numbers sorted, so the levels are played in ascending order.
    std::map<int, std::filesystem::path> files; // by level number
    // Case-insensitive so both "Level02.ZQT" and "level02.zqt" match; exactly two digits are taken
    // as the level number.
    static const std::regex kLevelName("level([0-9][0-9])\\.zqt", std::regex::icase);
    if (std::filesystem::is_directory(source)) {
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            std::smatch m;
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, m, kLevelName))
                files[std::stoi(m[1])] = entry.path();
        }
    }
    if (files.empty())
        GTEST_SKIP() << "no level files in " << source;

    // One player folder for the whole run, as the menu and the game share it.
    TempDir dir;
    for (const auto& [number, path] : files)
        std::filesystem::copy_file(path, dir / path.filename().string());
    const auto defaults = EncodeSettings(MenuDefaultSettings());
    dir.Write(kSettingsFileName, std::string(defaults.begin(), defaults.end()));

    for (const auto& [number, path] : files) {
        SCOPED_TRACE(path.filename().string());
        // Read afresh each time, because every earlier win may have rewritten the file.
        const SettingsRecord before = ReadSettingsFile(dir / kSettingsFileName);
        const BotResult result = PlayLevelWithBot(dir.path(), number, kTickLimit);
        EXPECT_TRUE(result.won()) << "level " << number << ": endState " << result.endState << " after "
                                  << result.ticks << " ticks, " << result.captures << " captures, "
                                  << result.bottlesPlaced << " bottles placed; " << result.lastWaitReason;
        // A lost level skips the settings checks but the run goes on with the next level.
        if (!result.won())
            continue;
        const SettingsRecord after = ReadSettingsFile(dir / kSettingsFileName);
        if (number == 99) {
            EXPECT_EQ(after, before); // the player's own level is never saved
            std::printf("level 99: won in %lld ticks, nothing saved\n", static_cast<long long>(result.ticks));
            continue;
        }
        const int score = ScoreOf(result.labelText);
        EXPECT_GT(score, 0);
        // A win never lowers the progress: with 5 levels done, winning level 3 leaves 5; winning
        // level 7 makes it 7.
        EXPECT_EQ(after.levelsDone, std::max<int>(before.levelsDone, number));
        EXPECT_EQ(after.bestScore[static_cast<size_t>(number)],
                  std::max<int>(before.bestScore[static_cast<size_t>(number)], score));
        // The reserves the game ends with are the ones saved for the next level.
        EXPECT_EQ(after.lifeCharge, result.lifeCharge);
        EXPECT_EQ(after.teleportCharge, result.teleportCharge);
        std::printf("level %02d: won in %lld ticks, score %d, lives %d, teleports %d\n", number,
                    static_cast<long long>(result.ticks), score, after.lifeCharge / 16,
                    after.teleportCharge / 16);
    }
}

} // namespace
} // namespace kelmot::testing

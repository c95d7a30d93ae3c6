/*
 * Tests of CheckLevel, which judges level file data and returns issues, each with a severity, a
 * file cell and a text, plus counts such as bottle spots and pushes needed. Levels are drawn as
 * rows of legend symbols and turned into file data by FileOf. HasIssue shifts the editor cells
 * given in each case by kLevelFrame to the file cells the report uses, so the cases can name cells
 * as they are drawn. Some tests then edit file rows directly to put raw tile codes in place.
 */
#include "common/tiles.h"
#include "tests/tools/level_test_util.h"
#include "tools/leveltools/level_check.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kelmot::leveltools {
namespace {

// A small level that keeps every rule: a room, its spot, the exit, the hero.
const std::vector<std::string> kGood = {
    "..........", ".########.", ".#AAA...#.", ".#AAA...#.", ".#AAA...#.",
    ".#A*A..X#.", ".#@.....#.", ".########.", "..........",
};

// The issue at a file cell (editor cell + 7), or with no cell when x is -1.
bool HasIssue(const LevelCheckReport& report, Severity severity, int editorX, int editorY,
              const std::string& words) {
    // With the frame of 7, editor cell (3, 5) becomes file cell (10, 12); -1 stays -1 so that
    // issues without a place can match.
    const int x = editorX < 0 ? -1 : editorX + kLevelFrame;
    const int y = editorY < 0 ? -1 : editorY + kLevelFrame;
    // Severity, place and a piece of the text must all match one and the same issue; the text only
    // has to contain the words.
    return std::any_of(report.issues.begin(), report.issues.end(), [&](const LevelIssue& i) {
        return i.severity == severity && i.x == x && i.y == y && i.text.find(words) != std::string::npos;
    });
}

std::string Dump(const LevelCheckReport& report) {
    std::string out;
    for (const LevelIssue& i : report.issues)
        out += FormatIssue(i) + "\n";
    return out;
}

TEST(LevelCheck, AGoodLevelHasNoIssues) {
    const LevelCheckReport report = CheckLevel(FileOf(kGood));
    EXPECT_TRUE(report.issues.empty()) << Dump(report);
    // kGood has one spot, the '*' inside the A room, and the hero reaches it and the exit without
    // moving anything.
    EXPECT_EQ(report.bottleSpots, 1);
    EXPECT_EQ(report.pushesNeeded, 0);
}

struct BrokenCase {
    const char* what;
    std::vector<std::string> picture;
    Severity severity;
    int x, y; // editor cell of the report, -1 for none
    const char* words;
};

TEST(LevelCheck, RejectsBrokenLevels) {
    // Each case names one issue the report must contain; other issues are allowed. In "two heroes"
    // the second '@' stands in row 2, column 6, hence (6, 2). In "enemy walled in" the 1 at (7, 2)
    // has walls on all four sides. In the crate case the crate at (3, 7) sits under the one-cell
    // gap (3, 6), so pushing it north fills the way to the spot (3, 5), and the report names the
    // spot.
    const BrokenCase cases[] = {
        {"no hero",
         {"..........", ".########.", ".#AAA...#.", ".#AAA...#.", ".#AAA...#.", ".#A*A..X#.", ".#......#.",
          ".########.", ".........."},
         Severity::Error,
         -1,
         -1,
         "no hero start"},
        {"two heroes",
         {"..........", ".########.", ".#AAA.@.#.", ".#AAA...#.", ".#AAA...#.", ".#A*A..X#.", ".#@.....#.",
          ".########.", ".........."},
         Severity::Error,
         6,
         2,
         "more than one hero start"},
        {"no exit",
         {"..........", ".########.", ".#AAA...#.", ".#AAA...#.", ".#AAA...#.", ".#A*A...#.", ".#@.....#.",
          ".########.", ".........."},
         Severity::Error,
         -1,
         -1,
         "no exit"},
        {"exit walled off",
         {"..........", ".########.", ".#AAA...#.", ".#AAA.###.", ".#AAA.#X#.", ".#A*A.###.", ".#@.....#.",
          ".########.", ".........."},
         Severity::Error,
         7,
         4,
         "exit cannot be reached"},
        {"bottle spot walled in",
         {"..........", ".########.", ".#AAA...#.", ".#AAA...#.", ".#AAA...#.", ".#A*A..X#.", ".#@#....#.",
          ".########.", ".........."},
         Severity::Error,
         3,
         5,
         "bottle spot cannot be reached"},
        {"crate pushed towards the spot jams in front of it",
         {"..........", ".########.", ".#AAA####.", ".#AAA####.", ".#AAA####.", ".#A*A####.", ".##.#####.",
          ".##x#####.", ".#.@...X#.", ".########.", ".........."},
         Severity::Error,
         3,
         5,
         "bottle spot cannot be reached"},
        {"enemy walled in",
         {"..........", ".########.", ".#AAA.#1#.", ".#AAA..##.", ".#AAA...#.", ".#A*A..X#.", ".#@.....#.",
          ".########.", ".........."},
         Severity::Error,
         7,
         2,
         "walled in"},
        {"enemy next to the start",
         {"..........", ".########.", ".#AAA...#.", ".#AAA...#.", ".#AAA...#.", ".#A*A..X#.", ".#@...1.#.",
          ".########.", ".........."},
         Severity::Warning,
         6,
         6,
         "chases him from the first moment"},
        {"enemy waiting in the only way to the spot",
         {"..........", ".########.", ".#AAA####.", ".#AAA####.", ".#AAA####.", ".#A*A####.", ".##1#####.",
          ".#.@...X#.", ".########.", ".........."},
         Severity::Warning,
         3,
         6,
         "only way to a bottle spot"},
        {"sealed floor pocket",
         {"..........", ".########.", ".#AAA.#.#.", ".#AAA.###.", ".#AAA...#.", ".#A*A..X#.", ".#@.....#.",
          ".########.", ".........."},
         Severity::Error,
         7,
         2,
         "sealed pocket"},
    };
    for (const BrokenCase& c : cases) {
        // All cases are checked, even after one fails, and each failure prints its name and the
        // full report.
        const LevelCheckReport report = CheckLevel(FileOf(c.picture));
        EXPECT_TRUE(HasIssue(report, c.severity, c.x, c.y, c.words)) << c.what << "\n" << Dump(report);
    }
}

TEST(LevelCheck, PushingACrateAsideOpensTheWay) {
    // The crate under the spot can go right into the niche; the search finds that push.
    const std::vector<std::string> picture = {
        "..........", ".########.", ".#AAA####.", ".#AAA####.", ".#AAA####.", ".#A*A####.",
        ".##.#####.", ".#.x.####.", ".#.@...X#.", ".########.", "..........",
    };
    const LevelCheckReport report = CheckLevel(FileOf(picture));
    EXPECT_TRUE(report.issues.empty()) << Dump(report);
    EXPECT_EQ(report.pushesNeeded, 1);
}

TEST(LevelCheck, GoalsOpenOnlyInDifferentArrangementsFail) {
    // The crate stands where the spot's corridor (north) meets the exit's corridor (east).
    // Pushed north from below it opens the exit and jams in front of the spot; pushed east
    // it opens the spot and jams in front of the exit.
    const std::vector<std::string> picture = {
        "..........", ".########.", ".#AAA####.", ".#AAA####.", ".#AAA####.", ".#A*A####.",
        ".##.#####.", ".#@x..X##.", ".#..#####.", ".########.", "..........",
    };
    const LevelCheckReport report = CheckLevel(FileOf(picture));
    // The report has an issue without a place; the spot is not called unreachable, because in one
    // of the arrangements it can be reached.
    EXPECT_TRUE(HasIssue(report, Severity::Error, -1, -1, "no single furniture arrangement")) << Dump(report);
    EXPECT_FALSE(HasIssue(report, Severity::Error, 3, 5, "cannot be reached")) << Dump(report);
}

TEST(LevelCheck, UnknownCodesAndCellsNearTheEdge) {
    LevelFileData level = FileOf(kGood);
    // Code 118 is a hole of the room sheet, 115 a placed bottle: no file holds them.
    level.rows[9][10] = static_cast<char>(118 + kTileByteOffset);
    level.rows[9][11] = static_cast<char>(TileBottlePlaced + kTileByteOffset);
    LevelCheckReport report = CheckLevel(level);
    EXPECT_TRUE(HasIssue(report, Severity::Error, 3, 2, "unknown tile code 118")) << Dump(report);
    EXPECT_TRUE(HasIssue(report, Severity::Error, 4, 2, "unknown tile code 115")) << Dump(report);

    // The same map without the editor's frame: the hero stands 2 cells from the left edge.
    LevelFileData bare;
    bare.formatMark = 1;
    bare.width = level.width - 2 * kLevelFrame;
    bare.height = level.height - 2 * kLevelFrame;
    const LevelFileData good = FileOf(kGood);
    for (int y = 0; y < bare.height; ++y)
        bare.rows.push_back(good.rows[static_cast<size_t>(y + kLevelFrame)].substr(kLevelFrame, bare.width));
    report = CheckLevel(bare);
    EXPECT_TRUE(std::any_of(report.issues.begin(), report.issues.end(), [](const LevelIssue& i) {
        return i.x == 2 && i.y == 6 && i.text.find("too near the map's edge") != std::string::npos;
    })) << Dump(report);
    EXPECT_TRUE(std::any_of(report.issues.begin(), report.issues.end(), [](const LevelIssue& i) {
        return i.text.find("smaller than 17") != std::string::npos;
    })) << Dump(report);
}

TEST(LevelCheck, SpotWithoutARoomAboveCannotBeUsed) {
    LevelFileData level = FileOf(kGood);
    // The room cell above the spot (editor 3, 4) becomes floor.
    level.rows[11][10] = static_cast<char>(TileFloor + kTileByteOffset);
    const LevelCheckReport report = CheckLevel(level);
    EXPECT_TRUE(HasIssue(report, Severity::Error, 3, 5, "without a room picture above")) << Dump(report);
}

} // namespace
} // namespace kelmot::leveltools

/*
 * Tests the levels that ship with the game against the checker and against their text sources,
 * reading every file from KELMOT_LEVELS_DIR. Each test walks the whole kShipped table. The first
 * test parses each level file and requires no checker issue and exactly one exit. The second
 * rebuilds each level from its source under src/ and compares the bytes, the declared name and the
 * map size. The third pins down the ends of the difficulty curve.
 */
#include "common/file_io.h"
#include "common/level_file.h"
#include "common/tiles.h"
#include "tools/leveltools/level_check.h"
#include "tools/leveltools/level_source.h"

#include <gtest/gtest.h>
#include <set>

namespace kelmot::leveltools {
namespace {

// One shipped level: its file name in the levels folder, its text source under src/, and the name
// that source must declare.
struct Shipped {
    const char* file;
    const char* source;
    const char* name; // as the menu names the level
};

// Every test loops over all entries, so a level added here is checked by all three tests.
const Shipped kShipped[] = {
    {"Level01.ZQT", "level01.txt", "Sklepení"},
    {"Level02.ZQT", "level02.txt", "Skladiště"},
    {"Level03.ZQT", "level03.txt", "Vedlejší pracoviště"},
    {"Level04.ZQT", "level04.txt", "Sněmovna"},
    {"Level05.ZQT", "level05.txt", "Hlavní pracoviště"},
    {"Level06.ZQT", "level06.txt", "Inventář"},
    {"Level07.ZQT", "level07.txt", "Komunikační sekce"},
    {"Level08.ZQT", "level08.txt", "Prezídium"},
    {"Level09.ZQT", "level09.txt", "Podstřešní prostory"},
    {"Level10.ZQT", "level10.txt", "Finální zúčtování"},
    {"level99.ZQT", "level99.txt", "Váš Level"},
};

const std::string kDir = KELMOT_LEVELS_DIR;

// Any issue fails the test, warnings included. Each issue is reported through ADD_FAILURE, so one
// run lists them all instead of stopping at the first.
TEST(ShippedLevels, EveryLevelPassesTheChecker) {
    for (const Shipped& s : kShipped) {
        const auto bytes = ReadWholeFile(kDir + "/" + s.file);
        ASSERT_TRUE(bytes) << s.file;
        const LevelReadResult read = ParseLevelFile(*bytes, s.file);
        ASSERT_TRUE(read.ok()) << s.file << ": " << read.message;
        const LevelCheckReport report = CheckLevel(read.data);
        for (const LevelIssue& issue : report.issues)
            ADD_FAILURE() << s.file << ": " << FormatIssue(issue);
        EXPECT_EQ(report.exits, 1) << s.file;
    }
}

TEST(ShippedLevels, CommittedFilesMatchTheirSources) {
    for (const Shipped& s : kShipped) {
        const auto text = ReadWholeFile(kDir + "/src/" + s.source);
        const auto committed = ReadWholeFile(kDir + "/" + s.file);
        ASSERT_TRUE(text && committed) << s.file;
        const LevelSourceResult parsed = ParseLevelSource(*text);
        ASSERT_TRUE(parsed.ok()) << s.source << ": " << FormatSourceError(parsed.errors.front());
        EXPECT_EQ(parsed.source.name, s.name) << s.source;
        // The encoded source must equal the committed file byte for byte. EXPECT_TRUE prints only
        // the message below, not the two byte strings.
        EXPECT_TRUE(EncodeEditorLevel(parsed.source.map) == *committed)
            << s.file << " is stale: rebuild it with the kelmot_levels_rebuild target";
        const EditorMap& map = parsed.source.map;
        // Both sides must lie in 20..40 inclusive, so a 41-wide picture fails here even when the
        // checker passes it.
        EXPECT_GE(map.width, 20) << s.file;
        EXPECT_LE(map.width, 40) << s.file;
        EXPECT_GE(map.height, 20) << s.file;
        EXPECT_LE(map.height, 40) << s.file;
    }
}

// The curve's ends: the first level is one room and one slow enemy, the later levels bring
// the other kinds, and the last is the largest building.
TEST(ShippedLevels, TheCurveStartsGentlyAndEndsLarge) {
    // When a file is missing, the parser gets an empty string and its data is used whatever ok()
    // says; the EXPECT above records the failure.
    auto load = [](const char* file) {
        const auto bytes = ReadWholeFile(kDir + "/" + file);
        EXPECT_TRUE(bytes) << file;
        return ParseLevelFile(bytes ? *bytes : std::string(), file).data;
    };
    // Enemy codes are the range TileBoss through TileSecret inclusive, the same range the checker
    // counts as enemies.
    auto enemyKinds = [](const LevelFileData& level) {
        std::set<int> kinds;
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x)
                if (level.CodeAt(x, y) >= TileBoss && level.CodeAt(x, y) <= TileSecret)
                    kinds.insert(level.CodeAt(x, y));
        return kinds;
    };
    const LevelFileData first = load("Level01.ZQT");
    const LevelCheckReport firstReport = CheckLevel(first);
    EXPECT_EQ(firstReport.bottleSpots, 1);
    EXPECT_EQ(firstReport.enemies, 1);
    EXPECT_EQ(enemyKinds(first), std::set<int>{TileBoss});
    // Level 2 must need at least one push. A count of 0, or any negative count, fails.
    EXPECT_EQ(CheckLevel(load("Level02.ZQT")).pushesNeeded > 0, true);

    const LevelFileData last = load("Level10.ZQT");
    EXPECT_EQ(enemyKinds(last), (std::set<int>{TileBoss, TileGuard, TileSecret}));
    for (const Shipped& s : kShipped) {
        const LevelFileData level = load(s.file);
        // Each level's area, width × height, must not exceed level 10's; a tie passes.
        EXPECT_LE(level.width * level.height, last.width * last.height) << s.file;
    }
}

} // namespace
} // namespace kelmot::leveltools

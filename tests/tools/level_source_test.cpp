/*
 * Tests of the level source parser and of the wall tiling it applies. ParseLevelSource reads
 * header keys and a map picture, checks the symbols, the room blocks, the wall ring and the floor
 * margin, and reports each error with its source line and column. In the resulting map each symbol
 * becomes a tile code, and walls become pieces chosen by EditorWallAt neighbours through
 * ChooseWallPiece and TileAllWalls, with looks drawn from a WallLookSource, so the seed in the
 * header makes the result repeatable. SourceOf wraps a picture in the header lines the parser
 * needs.
 */
#include "common/map_legend.h"
#include "common/tiles.h"
#include "common/wall_tiling.h"
#include "tests/tools/level_test_util.h"
#include "tools/leveltools/level_source.h"

#include <gtest/gtest.h>

namespace kelmot::leveltools {
namespace {

TEST(WallTiling, LoneWallAndAPairGetTheEditorsPieces) {
    WallLookSource looks(1);
    EditorMap map(6, 6);
    map.at(2, 2) = TileWallFirst;
    // A wall with no wall neighbour gets piece 14; once a second wall stands east of it,
    // TileAllWalls gives the two their one-sided pieces.
    EXPECT_EQ(ChooseWallPiece(map, 2, 2, looks), 14);
    map.at(3, 2) = TileWallFirst;
    TileAllWalls(map, looks);
    EXPECT_EQ(map.at(2, 2), 18); // joins east only
    EXPECT_EQ(map.at(3, 2), 17); // joins west only
}

TEST(WallTiling, RowZeroAndColumnZeroNeverCountAsWalls) {
    WallLookSource looks(1);
    EditorMap map(6, 6);
    map.at(0, 2) = TileWallFirst; // column 0
    map.at(1, 2) = TileWallFirst;
    map.at(1, 0) = TileWallFirst; // row 0
    EXPECT_FALSE(EditorWallAt(map, 0, 2));
    EXPECT_FALSE(EditorWallAt(map, 1, 0));
    // x 6 lies outside a map 6 wide, whose columns run from 0 to 5.
    EXPECT_FALSE(EditorWallAt(map, 6, 2)); // outside
    // The only wall next to (1, 2) is in column 0, which does not count, so it stays the lone
    // piece 14.
    EXPECT_EQ(ChooseWallPiece(map, 1, 2, looks), 14);
    map.at(1, 1) = TileWallFirst;
    EXPECT_EQ(ChooseWallPiece(map, 1, 1, looks), 15); // joins south; row 0 above is ignored
}

TEST(WallTiling, TheRingGetsCornersAndStraightRuns) {
    const LevelSourceResult ring = ParseLevelSource(SourceOf({
        "........",
        ".######.",
        ".#....#.",
        ".#....#.",
        ".#.@X.#.",
        ".######.",
        "........",
    }));
    ASSERT_TRUE(ring.ok()) << FormatSourceError(ring.errors.front());
    const EditorMap& map = ring.source.map;
    const int w = map.width;
    const int h = map.height;
    // The ring's corners, one cell in from the margin: top left 21, top right 20, bottom left 22,
    // bottom right 19.
    EXPECT_EQ(map.at(1, 1), 21);
    EXPECT_EQ(map.at(w - 2, 1), 20);
    EXPECT_EQ(map.at(1, h - 2), 22);
    EXPECT_EQ(map.at(w - 2, h - 2), 19);
    // Straight runs may take any of several looks, so only their direction is checked.
    for (int x = 2; x <= w - 3; ++x) {
        EXPECT_TRUE(IsStraightWestEast(map.at(x, 1))) << x;
        EXPECT_TRUE(IsStraightWestEast(map.at(x, h - 2))) << x;
    }
    for (int y = 2; y <= h - 3; ++y) {
        EXPECT_TRUE(IsStraightNorthSouth(map.at(1, y))) << y;
        EXPECT_TRUE(IsStraightNorthSouth(map.at(w - 2, y))) << y;
    }
}

TEST(WallTiling, AWallAgainstTheRingMakesAJunction) {
    const LevelSourceResult good = ParseLevelSource(SourceOf({
        ".......",
        ".#####.",
        ".#.#.#.",
        ".#@.X#.",
        ".#####.",
        ".......",
    }));
    ASSERT_TRUE(good.ok());
    // (3, 1) is the ring's top cell, directly above the inner wall at (3, 2).
    EXPECT_EQ(good.source.map.at(3, 1), 10); // west, south, east
    EXPECT_EQ(good.source.map.at(3, 2), 16); // end piece joining north
}

TEST(WallTiling, LooksAreDeterministicAndFollowTheEditorsOdds) {
    WallLookSource a(7), b(7);
    int plain = 0;
    // Both sources use seed 7 and so must draw the same sequence, step by step.
    for (int i = 0; i < 4000; ++i) {
        const int h = a.HorizontalWall();
        EXPECT_EQ(h, b.HorizontalWall());
        ASSERT_GE(h, 1);
        ASSERT_LE(h, 4);
        plain += h == 1;
        const int v = a.VerticalWall();
        EXPECT_EQ(v, b.VerticalWall());
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 8);
    }
    // Over 4000 draws a tolerance of 0.05 allows 200 draws either way around the 2000 expected
    // plain pieces.
    EXPECT_NEAR(plain / 4000.0, 0.5, 0.05);
}

TEST(LevelSource, LegendAndRoomBlocks) {
    const LevelSourceResult parsed = ParseLevelSource(SourceOf({
        "..........",
        ".########.",
        ".#GGGG.W#.",
        ".#GGGG..#.",
        ".#GG*G~$#.",
        ".#ctxfkK#.",
        ".#@134TL#.",
        ".#.....X#.",
        ".########.",
        "..........",
    }));
    ASSERT_TRUE(parsed.ok()) << FormatSourceError(parsed.errors.front());
    const EditorMap& m = parsed.source.map;
    // The G block spans columns 2 to 5 and rows 2 to 4; the codes of its cells differ by position,
    // and the '*' at (4, 4) becomes TileBottle.
    EXPECT_EQ(m.at(2, 2), 96);
    EXPECT_EQ(m.at(5, 3), 109);
    EXPECT_EQ(m.at(4, 4), TileBottle); // G has its spot in the third column
    EXPECT_EQ(m.at(3, 4), 117);
    // Row 5 of the picture reads c t x f k K and row 6 reads @ 1 3 4 T L, one tile for each
    // symbol.
    const int row5[] = {TileChair, TileTable, TileCrate, TileFlowerpot, TileBinA, TileBinB};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.at(2 + i, 5), row5[i]);
    const int row6[] = {TileHeroStart, TileBoss, TileGuard, TileSecret, TileTeleport, TileLife};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.at(2 + i, 6), row6[i]);
    EXPECT_EQ(m.at(6, 4), TilePuddle);
    EXPECT_EQ(m.at(7, 4), TileMoney);
    EXPECT_EQ(m.at(7, 2), TileToilet);
    EXPECT_EQ(m.at(7, 7), TileExit);
    // Every code maps back to its symbol.
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            EXPECT_NE(LegendSymbol(m.at(x, y)), '?') << x << "," << y;
}

TEST(LevelSource, ReportsFaultsWithTheirPlace) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        int line; // line of the source: 3 header lines, then the picture from line 4
        int column;
        const char* words;
    };
    const Case cases[] = {
        {"unknown symbol", {".......", ".#####.", ".#@?X#.", ".#####.", "......."}, 6, 4, "unknown symbol"},
        {"ragged row", {".......", ".#####.", ".#@X#.", ".#####.", "......."}, 6, 0, "cells long"},
        {"room block cut short",
         {"........", ".######.", ".#AAA.#.", ".#AAA.#.", ".#AA..#.", ".#A*A.#.", ".#@.X.#.", ".######.",
          "........"},
         8,
         5,
         "room A"},
        {"spot outside a room",
         {".......", ".#####.", ".#@*X#.", ".#####.", "......."},
         6,
         4,
         "only inside a room"},
        {"hole in the ring", {".......", ".##.##.", ".#@.X#.", ".#####.", "......."}, 5, 4, "ring"},
        {"margin not floor", {"...#...", ".#####.", ".#@.X#.", ".#####.", "......."}, 4, 4, "margin"},
    };
    for (const Case& c : cases) {
        const LevelSourceResult parsed = ParseLevelSource(SourceOf(c.picture));
        ASSERT_FALSE(parsed.ok()) << c.what;
        const SourceError& e = parsed.errors.front();
        EXPECT_EQ(e.line, c.line) << c.what;
        EXPECT_EQ(e.column, c.column) << c.what;
        EXPECT_NE(e.text.find(c.words), std::string::npos) << c.what << ": " << e.text;
    }
    // A broken block is reported once, not once per letter.
    const LevelSourceResult cut = ParseLevelSource(SourceOf(cases[2].picture));
    EXPECT_EQ(cut.errors.size(), 1u);
}

TEST(LevelSource, HeaderKeys) {
    // An unknown key, a seed that is not a number and a header with no map picture each make the
    // parse fail.
    EXPECT_FALSE(ParseLevelSource("colour = red\nmap\n.\n").ok());
    EXPECT_FALSE(ParseLevelSource("seed = x\nmap\n.\n").ok());
    EXPECT_FALSE(ParseLevelSource("name = no picture\n").ok());
    const LevelSourceResult a =
        ParseLevelSource(SourceOf({".......", ".#####.", ".#@.X#.", ".#####.", "......."}, 5));
    const LevelSourceResult b =
        ParseLevelSource(SourceOf({".......", ".#####.", ".#@.X#.", ".#####.", "......."}, 5));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.source.seed, 5u);
    EXPECT_EQ(a.source.name, "fixture");
    // Equal seeds give equal cells, including the wall looks drawn at random.
    EXPECT_EQ(a.source.map.cells, b.source.map.cells);
}

} // namespace
} // namespace kelmot::leveltools

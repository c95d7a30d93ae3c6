/*
 * Exercises MapDocument without a window: wall tiling, room stamps, hero placement, palette codes,
 * cell-change signals and the random straight wall looks. StartWithMap rings the map with a wall
 * one cell in and keeps an extra column and row beyond it, so an 8 × 8 map edits 9 × 9 cells.
 * Drawing goes through selectedObject and PlaceObject, which re-tiles neighbours, while SetCell
 * writes one code. Picture renders a document as text rows, with straight pieces as '-' and '|',
 * rooms by letter, '*' for the bottle spot and other wall pieces by code. The table cases compare
 * those rows with Rows.
 */
#include "common/tiles.h"
#include "editor/map_model.h"
#include "map_picture.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace kelmot::editor::testing {
namespace {

// One table case: a map size, the marks to draw and the expected Picture rows.
struct DrawCase {
    const char* name;
    int width;
    int height;
    // Cells marked '#' or 'f' get a wall, in reading order; then cells marked 'f' get floor.
    std::vector<std::string> strokes;
    // Expected Picture rows, one per edit-map row, the extra row and column included.
    std::vector<std::string> after;
};

// Lets GoogleTest print a failing case by its name instead of its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class WallTiling : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WallTiling, JoinsWallsToTheirNeighbours) {
    const DrawCase& c = GetParam();
    MapDocument doc;
    // No hero start is given, so the map starts with just the ring.
    doc.StartWithMap(EditorMap(c.width, c.height), std::nullopt);
    // Both marks become walls first, so an 'f' cell is joined by its neighbours before the second
    // pass turns it to floor and re-tiles them.
    DrawMarks(doc, c.strokes, "#f", kObjectWall);
    DrawMarks(doc, c.strokes, "f", kObjectFloor);
    EXPECT_EQ(Picture(doc), Rows(c.after));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, WallTiling,
    ::testing::Values(
        DrawCase{"NewMapGetsAClosedRing", 7, 6, {}, {
            ". .  . . .  . .",
            ". 21 - - - 20 .",
            ". |  . . .  | .",
            ". |  . . .  | .",
            ". 22 - - - 19 .",
            ". .  . . .  . .",
        }},
        DrawCase{"LonePillarThenTwoEnds", 9, 7,
            {".........",
             ".........",
             ".........",
             "...##...."},
            {
            ". .  . .  .  . . .  .",
            ". 21 - -  -  - - 20 .",
            ". |  . .  .  . . |  .",
            ". |  . 18 17 . . |  .",
            ". |  . .  .  . . |  .",
            ". 22 - -  -  - - 19 .",
            ". .  . .  .  . . .  .",
        }},
        DrawCase{"WallTouchingTheRingMakesTJunctions", 8, 8,
            {"........",
             "........",
             "...#....",
             "...#....",
             "....##.."},
            {
            ". .  . .  .  . .  .",
            ". 21 - 10 -  - 20 .",
            ". |  . |  .  . |  .",
            ". |  . 16 .  . |  .",
            ". |  . .  18 - 11 .",
            ". |  . .  .  . |  .",
            ". 22 - -  -  - 19 .",
            ". .  . .  .  . .  .",
        }},
        DrawCase{"WallOnTheBottomRingMakesTheLastJunction", 7, 7,
            {".......",
             ".......",
             ".......",
             ".......",
             "...#..."},
            {
            ". .  . .  . .  .",
            ". 21 - -  - 20 .",
            ". |  . .  . |  .",
            ". |  . .  . |  .",
            ". |  . 15 . |  .",
            ". 22 - 9  - 19 .",
            ". .  . .  . .  .",
        }},
        DrawCase{"CrossingCornerAndEnds", 10, 10,
            {"..........",
             "..........",
             "..........",
             "....#.....",
             "...###....",
             "....#.....",
             "....##...."},
            {
            ". .  . .  .  .  . . .  .",
            ". 21 - -  -  -  - - 20 .",
            ". |  . .  .  .  . . |  .",
            ". |  . .  15 .  . . |  .",
            ". |  . 18 13 17 . . |  .",
            ". |  . .  |  .  . . |  .",
            ". |  . .  22 17 . . |  .",
            ". |  . .  .  .  . . |  .",
            ". 22 - -  -  -  - - 19 .",
            ". .  . .  .  .  . . .  .",
        }},
        DrawCase{"FloorOnAWallReTilesItsNeighbours", 9, 7,
            {".........",
             ".........",
             ".........",
             "..##f##.."},
            {
            ". .  . .  . .  . .  .",
            ". 21 - -  - -  - 20 .",
            ". |  . .  . .  . |  .",
            ". 12 - 17 . 18 - 11 .",
            ". |  . .  . .  . |  .",
            ". 22 - -  - -  - 19 .",
            ". .  . .  . .  . .  .",
        }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MapModel, CornerTableOfTheRingAndStraightLooks) {
    MapDocument doc;
    doc.StartWithMap(EditorMap(20, 20), std::nullopt);
    // Ring corners of a 20 × 20 map at (1, 1), (18, 1), (1, 18) and (18, 18).
    EXPECT_EQ(doc.CellAt(1, 1), 21);
    EXPECT_EQ(doc.CellAt(18, 1), 20);
    EXPECT_EQ(doc.CellAt(1, 18), 22);
    EXPECT_EQ(doc.CellAt(18, 18), 19);
    // Counts the looks of the 64 straight ring cells between the corners, 16 per side. Each must
    // be a straight piece, and at least four distinct looks show the random choice.
    std::map<int, int> looks;
    for (int i = 2; i <= 17; ++i) {
        ++looks[doc.CellAt(i, 1)];
        ++looks[doc.CellAt(i, 18)];
        ++looks[doc.CellAt(1, i)];
        ++looks[doc.CellAt(18, i)];
    }
    for (const auto& [code, count] : looks)
        EXPECT_TRUE(IsStraightWestEast(code) || IsStraightNorthSouth(code)) << code;
    EXPECT_GE(looks.size(), 4u) << "straight runs show more than their plain look";
    // The edit map is one column and one row larger than the 20 × 20 map.
    EXPECT_EQ(doc.EditMap().width, 21);
    EXPECT_EQ(doc.EditMap().height, 21);
}

TEST(MapModel, WallTestIgnoresRowZeroColumnZeroAndTheExtraColumnAndRow) {
    EditorMap inner(8, 8);
    // Wall codes are put in column 0 and row 0 before the map is started.
    inner.at(0, 4) = 5;
    inner.at(4, 0) = 1;
    MapDocument doc;
    doc.StartWithMap(inner, std::nullopt);
    // Row 0 and column 0 never count as wall, whatever code they hold.
    EXPECT_FALSE(doc.IsWallAt(0, 4));
    EXPECT_FALSE(doc.IsWallAt(4, 0));
    EXPECT_TRUE(doc.IsWallAt(1, 4));
    // The last column of a room block may land in the extra column: a wall code there
    // (room codes never are) still does not count.
    doc.SetCell(8, 4, 1);
    EXPECT_EQ(doc.CellAt(8, 4), 1);
    // x = 8 is the extra column of an 8-wide map and x = −1 lies outside; neither counts.
    EXPECT_FALSE(doc.IsWallAt(8, 4));
    EXPECT_FALSE(doc.IsWallAt(-1, 4));
    // The ring piece beside row 0 and column 0 is a plain ring piece.
    EXPECT_TRUE(IsStraightNorthSouth(doc.CellAt(1, 4)));
    EXPECT_TRUE(IsStraightWestEast(doc.CellAt(4, 1)));
}

TEST(MapModel, RoomStampsFollowTheRoomTable) {
    // Row by row, as the room table lists them.
    const std::vector<std::vector<int>> rooms[8] = {
        {{30, 31, 32}, {40, 41, 42}, {50, 51, 52}, {60, 114, 62}},
        {{33, 34, 35}, {43, 44, 45}, {53, 54, 55}, {63, 114, 65}},
        {{70, 71, 72}, {80, 81, 82}, {90, 91, 92}, {100, 114, 102}},
        {{73, 74, 75}, {83, 84, 85}, {93, 94, 95}, {103, 114, 105}},
        {{36, 37, 38, 39}, {46, 47, 48, 49}, {56, 114, 58, 59}},
        {{66, 67, 68, 69}, {76, 77, 78, 79}, {86, 114, 88, 89}},
        {{96, 97, 98, 99}, {106, 107, 108, 109}, {116, 117, 114, 119}},
        {{110, 111, 112, 113}, {120, 121, 122, 123}, {130, 114, 132, 133}},
    };
    for (int room = 0; room < 8; ++room) {
        SCOPED_TRACE(room);
        MapDocument doc;
        doc.StartWithMap(EditorMap(10, 10), std::nullopt);
        doc.selectedObject = kObjectRoomFirst + room;
        // The room's top-left cell is the clicked cell (3, 3).
        doc.PlaceObject(3, 3);
        const auto& table = rooms[room];
        for (size_t r = 0; r < table.size(); ++r)
            for (size_t c = 0; c < table[r].size(); ++c)
                EXPECT_EQ(doc.CellAt(3 + static_cast<int>(c), 3 + static_cast<int>(r)), table[r][c]);
    }
    MapDocument doc;
    doc.StartWithMap(EditorMap(10, 10), std::nullopt);
    const auto before = doc.EditMap().cells;
    // StampRoom takes a room number 0..7, not a palette object.
    doc.StampRoom(3, 3, 8);
    doc.StampRoom(3, 3, -1);
    EXPECT_EQ(doc.EditMap().cells, before) << "a room number outside 0..7 writes nothing";
}

TEST(MapModel, RoomAtTheLargestAnchorReachesTheExtraColumnOnlyAndOnlyFourNeighboursReTile) {
    MapDocument doc;
    doc.StartWithMap(EditorMap(10, 8), std::nullopt);
    // Room E (4 × 3) at the largest anchor (7, 5): its fourth column is x = 10.
    doc.selectedObject = kObjectRoomFirst + 4;
    doc.PlaceObject(7, 5);
    // Room E covers x = 7..10 and y = 5..7: its fourth column falls in the extra column and its
    // bottom row in the map's last row, 7.
    EXPECT_EQ(Picture(doc), Rows({
                                ". .  . . . . . . .  .",
                                ". 21 - - - - - - 20 .",
                                ". |  . . . . . . |  .",
                                ". |  . . . . . . |  .",
                                ". |  . . . . . . |  .",
                                ". |  . . . . . E E  E",
                                ". 22 - - - - - E E  E",
                                ". .  . . . . . E *  E",
                            }));
    // 39 and 59 are the fourth entries of room E's first and third table rows.
    EXPECT_EQ(doc.CellAt(10, 5), 39);
    // SavedMap drops the extra column, so the cells at x = 10 are never written to a file.
    EXPECT_EQ(doc.SavedMap().width, 10);
    EXPECT_EQ(doc.CellAt(10, 7), 59);
    // Only the anchor's four neighbours are re-tiled: the ring cells beside the block's other
    // cells keep their straight pieces although they no longer join the cells the block took.
    EXPECT_TRUE(IsStraightNorthSouth(doc.CellAt(8, 4)));
    EXPECT_TRUE(IsStraightWestEast(doc.CellAt(6, 6)));
}

TEST(MapModel, HeroMovesAndOnlyAStillStandingHeroIsCleared) {
    MapDocument doc;
    doc.StartWithMap(EditorMap(10, 10), std::nullopt);
    doc.selectedObject = TileHeroStart;
    doc.PlaceObject(3, 3);
    // Placing the hero again moves it: the old cell, still holding the hero, turns to floor.
    doc.PlaceObject(5, 6);
    EXPECT_EQ(doc.CellAt(3, 3), TileFloor);
    EXPECT_EQ(doc.CellAt(5, 6), TileHeroStart);
    EXPECT_EQ(doc.heroStartX(), 5);
    EXPECT_EQ(doc.heroStartY(), 6);
    // Drawn over, the remembered cell keeps what it holds when the hero moves on.
    doc.selectedObject = TileCrate;
    doc.PlaceObject(5, 6);
    doc.selectedObject = TileHeroStart;
    doc.PlaceObject(4, 4);
    // The crate at (5, 6) survives the move because the hero no longer stands there.
    EXPECT_EQ(doc.CellAt(5, 6), TileCrate);
    EXPECT_EQ(doc.CellAt(4, 4), TileHeroStart);
}

TEST(MapModel, EveryPaletteObjectPlacesItsCode) {
    // Palette object numbers paired with the code PlaceObject writes for each.
    const std::vector<std::pair<int, int>> singles = {
        {0, TileFloor},      {23, TileChair},   {24, TileTable},     {25, TileCrate},
        {26, TileFlowerpot}, {134, TileToilet}, {27, TileBinA},      {28, TileBinB},
        {29, TilePuddle},    {124, TileMoney},  {125, TileTeleport}, {126, TileLife},
        {127, TileExit},     {136, TileBoss},   {137, TileGuard},    {138, TileSecret}};
    for (const auto& [object, code] : singles) {
        MapDocument doc;
        doc.StartWithMap(EditorMap(8, 8), std::nullopt);
        // A non-floor code is set first, so placing floor (object 0) shows as a change.
        doc.SetCell(3, 3, 7);
        doc.selectedObject = object;
        doc.PlaceObject(3, 3);
        EXPECT_EQ(doc.CellAt(3, 3), code) << object;
    }
    MapDocument doc;
    doc.StartWithMap(EditorMap(8, 8), std::nullopt);
    doc.selectedObject = 115; // no button has it
    doc.PlaceObject(3, 3);
    // An object with no code writes floor.
    EXPECT_EQ(doc.CellAt(3, 3), TileFloor);
}

TEST(MapModel, SetCellReportsEveryCellItWritesAndIgnoresCellsOutside) {
    MapDocument doc;
    doc.StartWithMap(EditorMap(8, 8), std::nullopt);
    std::vector<std::tuple<int, int, int>> reported;
    // Records each cellChanged emission in order.
    QObject::connect(&doc, &MapDocument::cellChanged,
                     [&](int x, int y, int code) { reported.emplace_back(x, y, code); });
    // x = −1, x = 9 and y = 9 lie outside the 9 × 9 edit map of an 8 × 8 map, so nothing is
    // written or reported.
    doc.SetCell(-1, 2, 5);
    doc.SetCell(9, 2, 5);
    doc.SetCell(2, 9, 5);
    EXPECT_TRUE(reported.empty());
    doc.SetCell(8, 8, 124); // the corner of the extra column and row
    EXPECT_EQ(reported, (std::vector<std::tuple<int, int, int>>{{8, 8, 124}}));
    reported.clear();
    // A wall east of the ring's west side: the new cell, then the ring cell west of it.
    doc.selectedObject = kObjectWall;
    // Placing a wall emits first for the placed cell, then for the re-tiled ring cell (1, 3),
    // which becomes 12.
    doc.PlaceObject(2, 3);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(std::get<0>(reported[0]), 2);
    EXPECT_EQ(reported[1], std::make_tuple(1, 3, 12));
}

TEST(MapModel, StraightLooksComeFromOneFixedUniformSequence) {
    // Two fresh documents draw identical looks, so each starts its sequence from the same state.
    MapDocument a;
    MapDocument b;
    std::map<int, int> counts;
    // 6000 draws of each kind. Horizontal looks must be 1..4, with 1 about half and 2..4 about a
    // sixth each; vertical looks stay in 5..8.
    for (int i = 0; i < 6000; ++i) {
        const int h = a.RandomHorizontalWall();
        EXPECT_EQ(h, b.RandomHorizontalWall());
        ++counts[h];
        const int v = a.RandomVerticalWall();
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 8);
        // b takes its vertical look too, so it consumes the same draws as a before the next
        // horizontal comparison.
        b.RandomVerticalWall();
    }
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_NEAR(counts[1], 3000, 200);
    for (int look = 2; look <= 4; ++look)
        EXPECT_NEAR(counts[look], 1000, 150);
}

} // namespace
} // namespace kelmot::editor::testing

#include "common/sprite_sheet.h"
#include "common/tiles.h"
#include "play_support.h"

#include <gtest/gtest.h>
#include <map>

namespace kelmot::testing {
namespace {

// A 20 × 16 level whose every cell holds its own code, (x + 20·y) mod 100, so each drawn
// tile tells which cell was read.
int CodeOf(int x, int y) {
    return (x + 20 * y) % 100;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> rows;
        for (int y = 0; y < 16; ++y) {
            std::string row;
            for (int x = 0; x < 20; ++x)
                row.push_back(CodeByte(CodeOf(x, y)));
            rows.push_back(row);
        }
        rig.WriteLevel("Level01.ZQT", rows);
        rig.game->Form_Load("ZQ01");
        ASSERT_TRUE(rig.game->LoadLevel());
    }
    GameRig rig;
};

TEST_F(DrawingTest, MapAtViewOffsetsDrawsTheRightCellsAtTheRightPlaces) {
    struct Case {
        int16_t viewX, viewY;
        int firstCol, firstRow, offX, offY;
    };
    const Case cases[] = {
        {-192, -64, 3, 1, 64, 64}, // hero resting on (7, 4)
        {-200, -64, 3, 1, 56, 64}, // 8 pixels into a step to the right
        {-184, -64, 2, 1, 8, 64},  // 8 pixels into a step to the left
        {-448, -456, 7, 7, 64, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.viewX << "," << c.viewY);
        rig.device.ClearBuffer(0);
        rig.game->DrawMap(c.viewX, c.viewY);
        const auto& draws = rig.device.pendingDraws();
        ASSERT_EQ(draws.size(), 99u);
        size_t k = 0;
        for (int i = 0; i <= 10; ++i) {
            for (int j = 0; j <= 8; ++j, ++k) {
                const int col = c.firstCol + i, row = c.firstRow + j;
                const int code = col < 20 && row < 16 ? CodeOf(col, row) : 0;
                EXPECT_EQ(draws[k], (SpriteDraw{2, code, c.offX + 64 * i - 64, c.offY + 64 * j - 64}))
                    << "i " << i << " j " << j;
                // The cell sits where the view offset puts it.
                EXPECT_EQ(draws[k].x, 64 * col + c.viewX);
                EXPECT_EQ(draws[k].y, 64 * row + c.viewY);
            }
        }
    }
    // The hero's cell (7, 4) at rest lies at the hero's place (256, 192).
    rig.device.ClearBuffer(0);
    rig.game->DrawMap(-192, -64);
    EXPECT_EQ(rig.device.pendingDraws()[4 * 9 + 3], (SpriteDraw{2, CodeOf(7, 4), 256, 192}));
    EXPECT_EQ(rig.device.pendingDraws()[0], (SpriteDraw{2, CodeOf(3, 1), 0, 0}));
}

TEST_F(DrawingTest, EnemyHeldCellsShowFloorAndFlushingToiletsTheirFrames) {
    rig.game->level.cells(3, 1) = TileEnemyHeld;
    rig.game->level.cells(4, 1) = 140;
    rig.game->level.cells(5, 1) = TileFlushLast;
    rig.device.ClearBuffer(0);
    rig.game->DrawMap(-192, -64);
    const auto& draws = rig.device.pendingDraws();
    EXPECT_EQ(draws[0], (SpriteDraw{2, 0, 0, 0}));
    EXPECT_EQ(draws[9], (SpriteDraw{2, 140, 64, 0}));
    EXPECT_EQ(draws[18], (SpriteDraw{2, 153, 128, 0}));
}

TEST_F(DrawingTest, CellsOutsideTheMapAreDrawnAsFloor) {
    // The hero on (0, 0) of a map without a frame: the view reads 4 columns and 3 rows
    // before the map and past its right edge.
    for (auto [vx, vy] : {std::pair<int16_t, int16_t>{256, 192}, {-1024, -832}, {-1016, -840}}) {
        rig.device.ClearBuffer(0);
        rig.game->DrawMap(vx, vy);
        const auto& draws = rig.device.pendingDraws();
        ASSERT_EQ(draws.size(), 99u);
        for (const SpriteDraw& d : draws) {
            const int col = (d.x - vx) / 64, row = (d.y - vy) / 64;
            const bool inside = col >= 0 && row >= 0 && col < 20 && row < 16;
            EXPECT_EQ(d.frame, inside ? CodeOf(col, row) : 0) << col << "," << row;
        }
    }
}

TEST_F(DrawingTest, StatusMarkersWithTheirCountsBeside) {
    rig.game->level.moneyBar = 0;
    rig.game->level.moneyStep = 80;
    rig.game->level.bottleBar = 318; // 3 spots × 106
    rig.game->level.bottleStep = 106;
    rig.game->settings.lifeCharge = 32;
    rig.game->settings.teleportCharge = 48;
    rig.device.ClearBuffer(0);
    rig.game->DrawStatus();
    // The markers, then the figures 28 pixels right of each: 0 money, 2 lives, 3 teleports,
    // 3 bottles still to place.
    EXPECT_EQ(rig.device.pendingDraws(), (std::vector<SpriteDraw>{{8, 0, 0, 16},
                                                                  {5, 0, 0, 0},
                                                                  {7, 0, 32, 16},
                                                                  {6, 0, 48, 32},
                                                                  {9, 0, 2, 48},
                                                                  {SpriteFigures, 0, 28, 0},
                                                                  {SpriteFigures, 2, 60, 16},
                                                                  {SpriteFigures, 3, 76, 32},
                                                                  {SpriteFigures, 3, 30, 48}}));

    // Later: money of 3 cells, 10 lives (two figures 9 pixels apart), every bottle placed;
    // a level without money cells counts none.
    rig.game->level.moneyBar = 240;
    rig.game->level.bottleBar = 0;
    rig.game->settings.lifeCharge = 160;
    rig.game->settings.teleportCharge = 0;
    rig.device.ClearBuffer(0);
    rig.game->DrawStatus();
    const std::vector<SpriteDraw> figures(rig.device.pendingDraws().begin() + 5,
                                          rig.device.pendingDraws().end());
    EXPECT_EQ(figures, (std::vector<SpriteDraw>{{SpriteFigures, 3, 268, 0},
                                                {SpriteFigures, 1, 188, 16},
                                                {SpriteFigures, 0, 197, 16},
                                                {SpriteFigures, 0, 28, 32},
                                                {SpriteFigures, 0, 348, 48}}));
    rig.game->level.moneyStep = 0;
    rig.device.ClearBuffer(0);
    rig.game->DrawStatus();
    EXPECT_EQ(rig.device.pendingDraws()[5], (SpriteDraw{SpriteFigures, 0, 268, 0}));
}

// The outside of the building: a closed outer wall with a frame of floor round it, a piece of
// furniture and a pillar in the frame, an inner wall meeting the outer one, and a door-less gap
// nowhere. The walls get the pieces their neighbours call for.
TEST(DrawingOutside, FloorReachedFromTheEdgeIsOutsideUnlessTheHeroStandsThere) {
    const std::vector<std::string> building = {
        "..........", //
        ".c........", //
        "..######..", //
        "..#..#.#..", //
        "..#.@..#..", //
        "..######.#", //
        "..........", //
    };
    // The quarters of each wall piece that face the outside (bits 1 << WallQuarter: NW 1, NE 2,
    // SW 4, SE 8): the pavement runs on over them up to the wall.
    struct Quarters {
        int x, y, bits;
    };
    const Quarters quarters[] = {
        {2, 2, 1 | 2 | 4}, // top-left corner: all but the corner inside
        {4, 2, 1 | 2},     // top run: its north side
        {5, 2, 1 | 2},     // the inner wall meets it: the corners either side of it are inside
        {7, 2, 1 | 2 | 8}, // top-right corner
        {2, 3, 1 | 4},     // left run: its west side
        {7, 4, 2 | 8},     // right run: its east side
        {5, 3, 0},         // the inner wall's end, all inside
        {4, 5, 4 | 8},     // bottom run: its south side
        {7, 5, 2 | 4 | 8}, // bottom-right corner
        {9, 5, 0},         // a pillar keeps the floor round it
    };
    struct Case {
        std::string name;
        int gapX, gapY; // a cell of the wall opened to floor, or -1
        bool outside;   // the level has an outside
    };
    const Case cases[] = {{"closed", -1, -1, true}, {"open wall", 6, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> picture = building;
        if (c.gapX >= 0)
            picture[static_cast<size_t>(c.gapY)][static_cast<size_t>(c.gapX)] = '.';
        GameRig rig;
        rig.WriteLevel("Level01.ZQT", PictureRows(picture));
        rig.game->Form_Load("ZQ01");
        ASSERT_TRUE(rig.game->LoadLevel());
        Game& g = *rig.game;
        const auto wallAt = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < 10 && y < 7 &&
                   picture[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#';
        };
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 10; ++x)
                if (wallAt(x, y))
                    g.level.cells(x, y) = WallPieceForJoins(
                        (wallAt(x - 1, y) ? JoinWest : 0u) | (wallAt(x + 1, y) ? JoinEast : 0u) |
                        (wallAt(x, y - 1) ? JoinNorth : 0u) | (wallAt(x, y + 1) ? JoinSouth : 0u));
        // Pictures hang on the lit face (south, east): on the outer face they are not shown.
        g.level.cells(4, 5) = 1 + kWallPictureLook; // bottom run, south face outside: plain
        g.level.cells(3, 2) = 1 + kWallPictureLook; // top run, south face inside: kept
        g.level.cells(7, 3) = 5 + kWallPictureLook; // right run, east face outside: plain
        g.level.cells(2, 4) = 5 + kWallPictureLook; // left run, east face inside: kept
        g.MarkOutside();
        EXPECT_EQ(g.hasOutside, c.outside);
        for (const Quarters& q : quarters)
            EXPECT_EQ(g.wallOutside.At(q.x, q.y), c.outside ? q.bits : 0) << q.x << "," << q.y;
        // Hero at (4, 4) at rest: the view shows columns 0..10 and rows 1..9.
        rig.device.ClearBuffer(0);
        g.DrawMap(static_cast<int16_t>(256 - 64 * 4), static_cast<int16_t>(192 - 64 * 4));
        std::map<std::pair<int, int>, int> edges; // quarters drawn over each wall piece
        for (const SpriteDraw& d : rig.device.pendingDraws()) {
            const int col = (d.x - (256 - 64 * 4)) / 64, row = (d.y - (192 - 64 * 4)) / 64;
            const bool inMap = col < 10 && row < 7;
            const char cell = inMap ? picture[static_cast<size_t>(row)][static_cast<size_t>(col)] : '.';
            const bool inBuilding = inMap && col >= 3 && col <= 6 && row >= 3 && row <= 4;
            if (d.sprite == SpriteWallEdgeTop || d.sprite == SpriteWallEdgeBottom) {
                const int quarter = (d.y % 64 != 0 ? 2 : 0) + (d.x % 64 != 0 ? 1 : 0);
                EXPECT_EQ(d.sprite, WallEdgeSprite(quarter));
                EXPECT_EQ(d.frame, WallEdgeFrame(quarter, WallJoins(g.level.cells.At(col, row))));
                edges[{col, row}] |= 1 << quarter;
            } else if (c.outside && cell == '.' && !inBuilding) {
                EXPECT_EQ(d, (SpriteDraw{SpriteOutside, (col + row) & 1, d.x, d.y})) << col << "," << row;
            } else {
                EXPECT_EQ(d.sprite, SpriteTiles) << col << "," << row;
            }
        }
        for (const Quarters& q : quarters)
            EXPECT_EQ(edges[std::make_pair(q.x, q.y)], c.outside ? q.bits : 0) << q.x << "," << q.y;
        const auto frameAt = [&](int x, int y) {
            for (const SpriteDraw& d : rig.device.pendingDraws())
                if (d.sprite == SpriteTiles && d.x == 64 * x && d.y == 64 * (y - 1))
                    return d.frame;
            return -1;
        };
        EXPECT_EQ(frameAt(4, 5), c.outside ? 1 : 1 + kWallPictureLook);
        EXPECT_EQ(frameAt(3, 2), 1 + kWallPictureLook);
        EXPECT_EQ(frameAt(7, 3), c.outside ? 5 : 5 + kWallPictureLook);
        EXPECT_EQ(frameAt(2, 4), 5 + kWallPictureLook);
    }
}

TEST_F(DrawingTest, EnemiesAreDrawnOnlyWhilePartlyOnTheScreen) {
    rig.game->hero.pixelX = 0;
    rig.game->hero.pixelY = 0;
    struct Case {
        int16_t x, y;
        bool drawn;
    };
    const Case cases[] = {
        {-63, 0, true}, {-64, 0, false}, {639, 479, true}, {640, 0, false}, {0, -64, false}};
    for (const Case& c : cases) {
        rig.game->enemies.assign(1, Actor{});
        rig.game->AddEnemy(0, 0, 3);
        rig.game->enemies[1].pixelX = c.x;
        rig.game->enemies[1].pixelY = c.y;
        rig.device.ClearBuffer(0);
        rig.game->DrawEnemies();
        if (c.drawn)
            EXPECT_EQ(rig.device.pendingDraws(), (std::vector<SpriteDraw>{{3, 72, c.x, c.y}}));
        else
            EXPECT_TRUE(rig.device.pendingDraws().empty()) << c.x << "," << c.y;
    }
}

} // namespace
} // namespace kelmot::testing

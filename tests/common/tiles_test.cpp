/*
 * Checks the tile code tables: each room stamp's cells in placement order and RoomOfCode, which
 * maps them back. It also checks the wall piece chosen for each set of neighbour joins and the
 * joins of each piece, the tile names and the number of codes a file may hold. Last comes the rule
 * for which codes the hero walks on, pushes or is stopped by.
 */
#include "common/tiles.h"

#include <gtest/gtest.h>
#include <set>

namespace kelmot {
namespace {

TEST(Tiles, RoomStampsMatchTheSheetBlocks) {
    // Rows of each stamp as the editor places them; 114 is the bottle spot.
    const std::vector<std::vector<int>> expected = {
        {30, 31, 32, 40, 41, 42, 50, 51, 52, 60, 114, 62},
        {33, 34, 35, 43, 44, 45, 53, 54, 55, 63, 114, 65},
        {70, 71, 72, 80, 81, 82, 90, 91, 92, 100, 114, 102},
        {73, 74, 75, 83, 84, 85, 93, 94, 95, 103, 114, 105},
        {36, 37, 38, 39, 46, 47, 48, 49, 56, 114, 58, 59},
        {66, 67, 68, 69, 76, 77, 78, 79, 86, 114, 88, 89},
        {96, 97, 98, 99, 106, 107, 108, 109, 116, 117, 114, 119},
        {110, 111, 112, 113, 120, 121, 122, 123, 130, 114, 132, 133},
    };
    std::set<int> roomCodes;
    for (int room = 0; room < kRoomCount; ++room) {
        const RoomStamp& s = kRoomStamps[room];
        std::vector<int> got;
        for (int row = 0; row < s.height; ++row)
            for (int col = 0; col < s.width; ++col)
                got.push_back(RoomStampCode(room, col, row));
        EXPECT_EQ(got, expected[room]) << "room " << s.letter;
        for (int code : got)
            if (code != TileBottle) {
                roomCodes.insert(code);
                EXPECT_EQ(RoomOfCode(code), room);
            }
    }
    // 8 rooms of 12 cells, less one bottle spot each, give 88 codes, so no code belongs to two
    // rooms.
    EXPECT_EQ(roomCodes.size(), 88u);
    // Codes outside every room: the bottle codes, 118, 124 to 129, and 61 and 131, whose places in
    // rooms 0 and 7 are taken by the bottle spot.
    for (int code : {114, 115, 118, 124, 125, 126, 127, 128, 129, 61, 131})
        EXPECT_EQ(RoomOfCode(code), -1) << code;
    // Room 8 is past the last room and column 3 is past room 0's width of 3, so both give −1.
    EXPECT_EQ(RoomStampCode(8, 0, 0), -1);
    EXPECT_EQ(RoomStampCode(0, 3, 0), -1);
}

TEST(Tiles, WallPieceTableCoversEveryNeighbourKey) {
    // Key digits in the order west, south, east, north, as the autotiling table lists them.
    const std::pair<const char*, int> table[] = {{"0000", 14}, {"1000", 17}, {"0100", 15}, {"0010", 18},
                                                 {"0001", 16}, {"1010", 1},  {"0101", 5},  {"1100", 20},
                                                 {"1001", 19}, {"0110", 21}, {"0011", 22}, {"1110", 10},
                                                 {"1101", 11}, {"1011", 9},  {"0111", 12}, {"1111", 13}};
    for (const auto& [key, code] : table) {
        // Builds the join mask from the key digits in west, south, east, north order.
        unsigned joins = 0;
        if (key[0] == '1')
            joins |= JoinWest;
        if (key[1] == '1')
            joins |= JoinSouth;
        if (key[2] == '1')
            joins |= JoinEast;
        if (key[3] == '1')
            joins |= JoinNorth;
        // The table maps each of the 16 masks to a piece, and WallJoins maps each of those pieces
        // back.
        EXPECT_EQ(WallPieceForJoins(joins), code) << key;
        EXPECT_EQ(WallJoins(code), joins) << key;
    }
    // Codes 1 to 4 all join west and east, and 5 to 8 join north and south, while the table picks
    // 1 and 5 for those masks.
    for (int look = 1; look <= 4; ++look) {
        EXPECT_EQ(WallJoins(look), JoinWest | JoinEast);
        EXPECT_EQ(WallJoins(look + 4), JoinNorth | JoinSouth);
    }
    // Floor 0 and chair 23 are no wall pieces and join nothing.
    EXPECT_EQ(WallJoins(0), 0u);
    EXPECT_EQ(WallJoins(23), 0u);
}

TEST(Tiles, NamesAndKnownCodes) {
    const std::pair<int, const char*> names[] = {{0, "TileFloor"},
                                                 {1, "TileWall"},
                                                 {22, "TileWall"},
                                                 {23, "TileChair"},
                                                 {29, "TilePuddle"},
                                                 {30, "TileRoom"},
                                                 {133, "TileRoom"},
                                                 {114, "TileBottle"},
                                                 {115, "TileBottlePlaced"},
                                                 {124, "TileMoney"},
                                                 {127, "TileExit"},
                                                 {134, "TileToilet"},
                                                 {135, "TileHeroStart"},
                                                 {138, "TileSecret"},
                                                 {255, "TileEnemyHeld"},
                                                 {118, ""},
                                                 {139, ""}};
    // Every wall piece from 1 to 22 shares one name, as do room cells such as 30 and 133, while
    // 118 and 139 have none.
    for (const auto& [code, name] : names)
        EXPECT_EQ(TileName(code), name) << code;
    // Counts the known file codes over the whole byte range, which comes to 128.
    int known = 0;
    for (int code = 0; code < 256; ++code)
        known += IsKnownFileCode(code) ? 1 : 0;
    // Floor, 22 walls, 7 pieces of furniture, 88 room cells, the bottle spot, 4 items, 5 of 134..138.
    EXPECT_EQ(known, 1 + 22 + 7 + 88 + 1 + 4 + 5);
}

// The hero walks on floor, puddle 29, bottle spot 114 and items 124 to 127, and pushes 23 to 28.
// Every other byte value stops him.
TEST(Tiles, HeroStepRuleFollowsTheWalkingTable) {
    for (int code = 0; code < 256; ++code) {
        HeroStep expected = HeroStep::Block;
        if (code == 0 || code == 29 || code == 114 || (code >= 124 && code <= 127))
            expected = HeroStep::Walk;
        else if (code >= 23 && code <= 28)
            expected = HeroStep::Push;
        EXPECT_EQ(HeroStepRule(code), expected) << code;
    }
    // Unlike the hero, enemies may not enter a puddle, nor a cell marked 255.
    EXPECT_TRUE(EnemyMayEnter(TileFloor));
    EXPECT_FALSE(EnemyMayEnter(TilePuddle));
    EXPECT_FALSE(EnemyMayEnter(TileEnemyHeld));
}

} // namespace
} // namespace kelmot

#include "common/map_legend.h"
#include "common/tiles.h"

#include <gtest/gtest.h>
#include <string>

namespace kelmot {
namespace {

TEST(MapLegend, EverySymbolReadsBackAndEveryEditorCodeHasOne) {
    for (const char c : std::string(".#ctxfkK~$TLXW@134*vABCDEFGH")) {
        const int code = LegendCode(c);
        ASSERT_GE(code, 0) << c;
        EXPECT_EQ(LegendSymbol(code), c) << c;
    }
    // Everything the editor can place has a symbol: its items and every cell of its room blocks.
    for (int room = 0; room < kRoomCount; ++room)
        for (int row = 0; row < kRoomStamps[room].height; ++row)
            for (int col = 0; col < kRoomStamps[room].width; ++col)
                EXPECT_NE(LegendSymbol(RoomStampCode(room, col, row)), '?')
                    << room << " " << col << " " << row;
    EXPECT_EQ(LegendSymbol(TileEnemyHeld), '?');
    for (const char c : std::string("?ZIb0 "))
        EXPECT_EQ(LegendCode(c), -1) << c;
}

TEST(MapLegend, WallsAndRoomsShowAsOneSymbolEach) {
    for (int piece = TileWallFirst; piece <= TileWallLast; ++piece)
        EXPECT_EQ(LegendSymbol(piece), '#');
    EXPECT_EQ(LegendSymbol(RoomStampCode(6, 3, 2)), 'G');
    EXPECT_EQ(LegendSymbol(RoomStampCode(6, 2, 2)), '*'); // room G's bottle spot
    EXPECT_EQ(LegendCode('G'), kRoomStamps[6].origin);
}

} // namespace
} // namespace kelmot

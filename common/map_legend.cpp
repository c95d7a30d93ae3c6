/*
 * Maps one-character symbols of text map pictures to tile codes and back, through a fixed table
 * and the room stamps.
 */
#include "common/map_legend.h"

#include "common/tiles.h"

namespace kelmot {

namespace {

struct LegendEntry {
    char symbol;
    int code;
};

constexpr LegendEntry kLegend[] = {
    {'.', TileFloor},     {'#', TileWallFirst}, {'c', TileChair},  {'t', TileTable},  {'x', TileCrate},
    {'f', TileFlowerpot}, {'k', TileBinA},      {'K', TileBinB},   {'~', TilePuddle}, {'$', TileMoney},
    {'T', TileTeleport},  {'L', TileLife},      {'X', TileExit},   {'W', TileToilet}, {'@', TileHeroStart},
    {'1', TileBoss},      {'3', TileGuard},     {'4', TileSecret}, {'*', TileBottle}, {'v', TileBottlePlaced},
};

} // namespace

bool IsRoomSymbol(char symbol) {
    // The letters from 'A', kRoomCount of them; each indexes kRoomStamps.
    return symbol >= 'A' && symbol < 'A' + kRoomCount;
}

int LegendCode(char symbol) {
    for (const LegendEntry& e : kLegend)
        if (e.symbol == symbol)
            return e.code;
    if (IsRoomSymbol(symbol))
        return kRoomStamps[static_cast<size_t>(symbol - 'A')].origin;
    return -1;
}

char LegendSymbol(int code) {
    // Tested before the table, so every wall piece, not only TileWallFirst, gives '#'.
    if (IsWallCode(code))
        return '#';
    for (const LegendEntry& e : kLegend)
        if (e.code == code)
            return e.symbol;
    const int room = RoomOfCode(code);
    if (room >= 0)
        return kRoomStamps[static_cast<size_t>(room)].letter;
    return '?';
}

} // namespace kelmot

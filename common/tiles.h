// Tile codes of the level map, shared by the game, the editor and the tools.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelmot {

// Codes stored in the level map. A file byte is the code plus 48.
enum TileCode : int {
    TileFloor = 0,
    TileWallFirst = 1,
    TileWallLast = 22,
    TileChair = 23,
    TileTable = 24,
    TileCrate = 25,
    TileFlowerpot = 26,
    TileBinA = 27,
    TileBinB = 28,
    TilePuddle = 29,
    TileRoomFirst = 30,
    TileRoomLast = 133,
    TileBottle = 114,
    TileBottlePlaced = 115,
    TileMoney = 124,
    TileTeleport = 125,
    TileLife = 126,
    TileExit = 127,
    TileToilet = 134,
    TileHeroStart = 135,
    TileBoss = 136,
    TileGuard = 137,
    TileSecret = 138,
    TileFlushLast = 153, // 135..153: a toilet while it flushes (only in play)
    TileEnemyHeld = 255, // a cell held by an enemy (only in play)
};

// Highest code a level file or the editor may hold.
inline constexpr int kMaxFileTileCode = TileSecret;

// Byte offset between a tile code and its byte in a level file.
inline constexpr int kTileByteOffset = 48;

inline constexpr bool IsWallCode(int code) {
    return code >= TileWallFirst && code <= TileWallLast;
}
inline constexpr bool IsFurnitureCode(int code) {
    return code >= TileChair && code <= TileBinB;
}

// Name of a code as the code and the tools spell it ("TileFloor", "TileWall", "TileRoom", ...).
// Codes that no file holds give "".
std::string_view TileName(int code);

// True for the codes a level file may hold with a meaning (0..138 except the codes
// that are only holes in the room sheet, 115 and 118 included).
bool IsKnownFileCode(int code);

// How the hero meets a cell when he tries to step onto it.
enum class HeroStep {
    Walk,  // floor, puddle, bottle spot, money, teleport charge, life, exit
    Push,  // movable furniture: pushed when the cell beyond is floor, else blocked
    Block, // walls, room pictures, placed bottles, toilets, enemy-held cells, anything else
};
HeroStep HeroStepRule(int code);

// Enemies step only onto floor (code 0).
inline constexpr bool EnemyMayEnter(int code) {
    return code == TileFloor;
}

// ---- Room stamps ----------------------------------------------------------------------------

struct RoomStamp {
    char letter;   // 'A'..'H'
    int origin;    // code of the top-left cell; a row of the sheet is 10 codes
    int width;     // cells
    int height;    // cells
    int bottleCol; // column of the bottle spot in the last row
};

inline constexpr int kRoomCount = 8;
inline constexpr std::array<RoomStamp, kRoomCount> kRoomStamps{{
    {'A', 30, 3, 4, 1},
    {'B', 33, 3, 4, 1},
    {'C', 70, 3, 4, 1},
    {'D', 73, 3, 4, 1},
    {'E', 36, 4, 3, 1},
    {'F', 66, 4, 3, 1},
    {'G', 96, 4, 3, 2},
    {'H', 110, 4, 3, 1},
}};

// Code of cell (col, row) of room stamp `room` (0..7): origin + 10*row + col, or the bottle
// spot. Returns -1 when room, col or row lie outside the stamp.
int RoomStampCode(int room, int col, int row);

// Which room stamp a code belongs to (0..7), or -1. The bottle spot 114 belongs to none.
int RoomOfCode(int code);

// ---- Wall pieces ------------------------------------------------------------------------------

// Directions a wall piece joins towards, as bits.
enum WallJoin : unsigned {
    JoinWest = 1u << 0,
    JoinSouth = 1u << 1,
    JoinEast = 1u << 2,
    JoinNorth = 1u << 3,
};

// Joins of wall code 1..22; 0 for any other code.
unsigned WallJoins(int code);

// The wall piece for a set of joining neighbours. Straight runs give the plain look
// (1 east-west, 5 north-south); the other looks are 1..3 above it.
int WallPieceForJoins(unsigned joins);

inline constexpr int kWallLooks = 4;
inline constexpr bool IsStraightWestEast(int code) {
    return code >= 1 && code <= 4;
}
inline constexpr bool IsStraightNorthSouth(int code) {
    return code >= 5 && code <= 8;
}
// The look of a straight run (0..3 above its plain piece) that hangs a picture on the wall's
// lit face: the south face of a west-east run, the east face of a north-south run.
inline constexpr int kWallPictureLook = 2;

} // namespace kelmot

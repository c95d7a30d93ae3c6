/*
 * Answers questions about level-map tile codes: their names, whether a level file may hold them,
 * how the hero meets them, and which room-stamp cell or wall piece they stand for. IsKnownFileCode
 * is built on TileName. RoomStampCode and RoomOfCode work from the same stamp table in opposite
 * directions. A table links wall codes 1..22 to the directions they join, and WallPieceForJoins
 * reverses that lookup.
 */
#include "common/tiles.h"

namespace kelmot {

std::string_view TileName(int code) {
    if (code == TileFloor)
        return "TileFloor";
    // All wall codes 1..22 share one name, and this test comes before the switch.
    if (IsWallCode(code))
        return "TileWall";
    // The named codes are checked before the room test, because 114 and 124..127 lie inside the
    // room range 30..133 but have names of their own.
    switch (code) {
    case TileChair:
        return "TileChair";
    case TileTable:
        return "TileTable";
    case TileCrate:
        return "TileCrate";
    case TileFlowerpot:
        return "TileFlowerpot";
    case TileBinA:
        return "TileBinA";
    case TileBinB:
        return "TileBinB";
    case TilePuddle:
        return "TilePuddle";
    case TileBottle:
        return "TileBottle";
    case TileBottlePlaced:
        return "TileBottlePlaced";
    case TileMoney:
        return "TileMoney";
    case TileTeleport:
        return "TileTeleport";
    case TileLife:
        return "TileLife";
    case TileExit:
        return "TileExit";
    case TileToilet:
        return "TileToilet";
    case TileHeroStart:
        return "TileHeroStart";
    case TileBoss:
        return "TileBoss";
    case TileGuard:
        return "TileGuard";
    case TileSecret:
        return "TileSecret";
    case TileEnemyHeld:
        return "TileEnemyHeld";
    default:
        break;
    }
    // Only codes that are real cells of some stamp count as rooms; gaps in 30..133 fall through to
    // "".
    if (RoomOfCode(code) >= 0)
        return "TileRoom";
    return "";
}

bool IsKnownFileCode(int code) {
    // 115 has a name but is excluded here; codes above 138, such as 255, also fail.
    if (code < 0 || code > kMaxFileTileCode || code == TileBottlePlaced)
        return false;
    return !TileName(code).empty();
}

HeroStep HeroStepRule(int code) {
    // 124..127 covers money, teleport, life and exit.
    if (code == TileFloor || code == TilePuddle || code == TileBottle ||
        (code >= TileMoney && code <= TileExit))
        return HeroStep::Walk;
    if (IsFurnitureCode(code))
        return HeroStep::Push;
    return HeroStep::Block;
}

int RoomStampCode(int room, int col, int row) {
    if (room < 0 || room >= kRoomCount)
        return -1;
    const RoomStamp& s = kRoomStamps[room];
    if (col < 0 || row < 0 || col >= s.width || row >= s.height)
        return -1;
    // In the last row the bottle spot takes the place of the sheet code. For example, room G
    // (origin 96, bottleCol 2) gives 114 at (2, 2) instead of 96 + 20 + 2 = 118.
    if (row == s.height - 1 && col == s.bottleCol)
        return TileBottle;
    // For example, cell (2, 1) of room A is 30 + 10 + 2 = 42.
    return s.origin + 10 * row + col;
}

int RoomOfCode(int code) {
    for (int room = 0; room < kRoomCount; ++room) {
        const RoomStamp& s = kRoomStamps[room];
        const int rel = code - s.origin;
        if (rel < 0)
            continue;
        const int row = rel / 10;
        const int col = rel % 10;
        // The RoomStampCode check rejects the sheet code under a bottle spot. For example, 118
        // lies inside room G's bounds but maps to 114, so RoomOfCode gives -1.
        if (row < s.height && col < s.width && RoomStampCode(room, col, row) == code)
            return room;
    }
    return -1;
}

namespace {
// Indexed by code 1..22 (index 0 unused).
constexpr std::array<unsigned, 23> kWallJoins{
    0u,
    JoinWest | JoinEast,
    JoinWest | JoinEast,
    JoinWest | JoinEast,
    JoinWest | JoinEast, // 1..4
    JoinNorth | JoinSouth,
    JoinNorth | JoinSouth,
    JoinNorth | JoinSouth,
    JoinNorth | JoinSouth,                       // 5..8
    JoinWest | JoinEast | JoinNorth,             // 9
    JoinWest | JoinSouth | JoinEast,             // 10
    JoinWest | JoinSouth | JoinNorth,            // 11
    JoinSouth | JoinEast | JoinNorth,            // 12
    JoinWest | JoinSouth | JoinEast | JoinNorth, // 13
    0u,                                          // 14
    JoinSouth,
    JoinNorth,
    JoinWest,
    JoinEast, // 15..18
    JoinWest | JoinNorth,
    JoinWest | JoinSouth,
    JoinSouth | JoinEast,
    JoinEast | JoinNorth, // 19..22
};
} // namespace

unsigned WallJoins(int code) {
    // The range check keeps the table index within 1..22.
    return IsWallCode(code) ? kWallJoins[code] : 0u;
}

int WallPieceForJoins(unsigned joins) {
    // Bits outside the four directions are dropped before matching.
    joins &= JoinWest | JoinSouth | JoinEast | JoinNorth;
    // Straight runs return their plain piece directly. The search below starts at 9, past the
    // looks 2..4 and 6..8 that share these joins.
    if (joins == (JoinWest | JoinEast))
        return 1;
    if (joins == (JoinNorth | JoinSouth))
        return 5;
    // Codes 9..22 cover each of the remaining 14 join sets once, with 14 for no joins. For
    // example, West|South (value 3) gives 20.
    for (int code = 9; code <= TileWallLast; ++code)
        if (kWallJoins[code] == joins)
            return code;
    return 14; // unreachable: every combination has a piece
}

} // namespace kelmot

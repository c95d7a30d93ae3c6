/*
 * Reproduces the editor's choice of wall pieces for maps built outside it. WallLookSource is a
 * seeded generator whose draws pick among the four looks of a straight run. ChooseWallPiece tests
 * the four neighbours with EditorWallAt, turns the joins into a piece and, for straight runs only,
 * draws a look. Draws are consumed in scan order, so the same map and seed give the same pieces.
 */
#include "common/wall_tiling.h"

#include "common/tiles.h"

#include <vector>

namespace kelmot {

WallLookSource::WallLookSource(std::uint32_t seed) : state_(seed) {}

float WallLookSource::Next() {
    // splitmix64: small, well mixed and the same on every platform.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits divided by 2^24 give a value in [0, 1) that a float holds exactly.
    return static_cast<float>(z >> 40) / 16777216.0f;
}

int WallLookSource::HorizontalWall() {
    // A straight run uses one draw for the plain look, or two when another look is chosen. For
    // example, draws of 0.7 then 0.5 give 2 + 1 = 3.
    const float r = Next() * 1000.0f;
    if (r < 500.0f)
        return 1;
    return 2 + static_cast<int>(Next() * 3.0f);
}

int WallLookSource::VerticalWall() {
    const float r = Next() * 1000.0f;
    if (r < 500.0f)
        return 5;
    return 6 + static_cast<int>(Next() * 3.0f);
}

bool EditorWallAt(const EditorMap& map, int x, int y, int width, int height) {
    if (x <= 0 || y <= 0 || x >= width || y >= height || x >= map.width || y >= map.height)
        return false;
    return IsWallCode(map.at(x, y));
}

bool EditorWallAt(const EditorMap& map, int x, int y) {
    return EditorWallAt(map, x, y, map.width, map.height);
}

int ChooseWallPiece(const EditorMap& map, int x, int y, int width, int height, WallLookSource& looks) {
    unsigned joins = 0;
    // South is y + 1 and north is y − 1, because rows grow downwards.
    if (EditorWallAt(map, x - 1, y, width, height))
        joins |= JoinWest;
    if (EditorWallAt(map, x, y + 1, width, height))
        joins |= JoinSouth;
    if (EditorWallAt(map, x + 1, y, width, height))
        joins |= JoinEast;
    if (EditorWallAt(map, x, y - 1, width, height))
        joins |= JoinNorth;
    const int piece = WallPieceForJoins(joins);
    // Only straight runs draw from looks, so corners and ends leave the sequence untouched.
    if (IsStraightWestEast(piece))
        return looks.HorizontalWall();
    if (IsStraightNorthSouth(piece))
        return looks.VerticalWall();
    return piece;
}

int ChooseWallPiece(const EditorMap& map, int x, int y, WallLookSource& looks) {
    return ChooseWallPiece(map, x, y, map.width, map.height, looks);
}

void TileAllWalls(EditorMap& map, WallLookSource& looks) {
    // Pieces depend only on which cells are walls, not on which piece they hold, so the
    // cells can be rewritten in place.
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (IsWallCode(map.at(x, y)))
                map.at(x, y) = ChooseWallPiece(map, x, y, looks);
}

} // namespace kelmot

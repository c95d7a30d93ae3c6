// Wall pieces as the level editor chooses them, for maps built outside the editor.
#pragma once

#include "common/level_file.h"

#include <cstdint>

namespace kelmot {

// The uniform source of the straight wall looks. Seeded explicitly, so that a level source
// always builds to the same bytes.
class WallLookSource {
public:
    explicit WallLookSource(std::uint32_t seed);
    // A value in [0, 1) with 24 bits of precision.
    float Next();
    // 1 with probability 1/2, else 2, 3 or 4 (the editor's RandomHorizontalWall).
    int HorizontalWall();
    // 5 with probability 1/2, else 6, 7 or 8 (the editor's RandomVerticalWall).
    int VerticalWall();

private:
    std::uint64_t state_;
};

// The editor's wall test: 1..22 at a cell with 0 < x < width and 0 < y < height. Row 0,
// column 0 and everything outside never count, whatever they hold.
bool EditorWallAt(const EditorMap& map, int x, int y);

// The piece the editor's ChooseWallPiece gives cell (x, y) for its current neighbours.
int ChooseWallPiece(const EditorMap& map, int x, int y, WallLookSource& looks);

// Gives every wall cell (any code 1..22) of the map its piece, row by row from the top, each
// row left to right; the looks of straight runs come from `looks` in that order.
void TileAllWalls(EditorMap& map, WallLookSource& looks);

} // namespace kelmot

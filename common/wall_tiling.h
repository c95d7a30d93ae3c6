// Wall pieces as the level editor chooses them, for maps built outside the editor.
#pragma once

#include "common/level_file.h"

#include <cstdint>

namespace kelmot {

// The uniform source of the straight wall looks. Seeded explicitly, so that a level source
// always builds to the same bytes; the editor makes one with kEditorWallSeed and never
// seeds it again, so every run of the editor draws the same sequence.
inline constexpr std::uint32_t kEditorWallSeed = 0;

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

// The editor's wall test: 1..22 at a cell with 0 < x < width and 0 < y < height, where
// width × height is the shown map. Row 0, column 0 and everything outside never count,
// whatever they hold. The editor's own map has one column and one row more than it shows,
// so it passes its shown size; without it the map's own size is the bound.
bool EditorWallAt(const EditorMap& map, int x, int y, int width, int height);
bool EditorWallAt(const EditorMap& map, int x, int y);

// The piece the editor's ChooseWallPiece gives cell (x, y) for its current neighbours,
// with the walls counted inside the shown width × height (or the map's own size).
int ChooseWallPiece(const EditorMap& map, int x, int y, int width, int height, WallLookSource& looks);
int ChooseWallPiece(const EditorMap& map, int x, int y, WallLookSource& looks);

// Gives every wall cell (any code 1..22) of the map its piece, row by row from the top, each
// row left to right; the looks of straight runs come from `looks` in that order.
void TileAllWalls(EditorMap& map, WallLookSource& looks);

} // namespace kelmot

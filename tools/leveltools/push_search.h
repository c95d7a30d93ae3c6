// Where the hero can walk when he may push furniture as the game lets him: a piece moves one
// cell onward when the cell beyond it is floor, and stays put otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmot::leveltools {

enum class CellKind : std::uint8_t {
    Blocked, // the hero never enters (walls, room pictures, toilets, ...)
    Floor,   // code 0: the hero walks on and a pushed piece may enter
    Walk,    // walkable but no floor: puddle, bottle spot, items, exit
};

struct PushGrid {
    int width = 0;
    int height = 0;
    std::vector<CellKind> kind; // per cell, index x + y·width; furniture cells are Floor
    std::vector<int> furniture; // cells that hold a movable piece at the start
};

struct PushSearchResult {
    // Some arrangement reached by pushes lets the hero walk to every `allOf` cell and to at
    // least one `anyOf` cell without pushing again.
    bool together = false;
    int pushes = 0;            // pushes to that arrangement (fewest, breadth first)
    std::vector<bool> reached; // cells walked on in any arrangement examined
    std::size_t arrangements = 0;
    bool complete = false; // every arrangement was examined (the limit was not hit)
};

// Best-first search over the hero's walking area and the furniture positions, up to
// `maxArrangements` distinct arrangements: arrangements that open more goals are explored
// first, then those with fewer pushes. It stops at the first arrangement that holds all goals
// together. Sound: a positive answer is always a real way; an arrangement that needs
// one goal visited before a later push cuts it off is not looked for, so such a level is
// reported as not winnable.
PushSearchResult SearchPushes(const PushGrid& grid, int heroCell, const std::vector<int>& allOf,
                              const std::vector<int>& anyOf, std::size_t maxArrangements);

} // namespace kelmot::leveltools

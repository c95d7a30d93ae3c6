// The rules every level file must keep for the game to be playable and fair.
#pragma once

#include "common/level_file.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kelmot::leveltools {

enum class Severity { Error, Warning };

struct LevelIssue {
    Severity severity = Severity::Error;
    int x = -1; // cell of the file's map, -1 when the issue has no cell
    int y = -1;
    std::string text;
};

struct CheckOptions {
    // Chase depth of the menu's default enemy IQ: enemies this close (plus 2) wake at once.
    int chaseDepth = 10;
    // Limit of the furniture arrangements the reachability search examines.
    std::size_t maxArrangements = 20000;
};

struct LevelCheckReport {
    std::vector<LevelIssue> issues;
    // What was found, for a summary line.
    int bottleSpots = 0;
    int exits = 0;
    int money = 0;
    int toilets = 0;
    int enemies = 0;
    int furniture = 0;
    int pushesNeeded = -1;        // fewest pushes before every goal lies open, -1 when unknown
    int spotsUnreachable = 0;     // bottle spots no walk and push from the hero start reaches
    bool exitUnreachable = false; // there are exits, and none of them can be reached
    std::size_t arrangements = 0;

    int Count(Severity severity) const;
};

// Cells the view may read round the hero's cell: 4 columns left and 6 right, 3 rows up and
// 5 down, and look-around shifts the view 3 cells further in any direction.
inline constexpr int kViewLeft = 4 + 3;
inline constexpr int kViewRight = 6 + 3;
inline constexpr int kViewUp = 3 + 3;
inline constexpr int kViewDown = 5 + 3;
// A teleport or a respawn lands on a random floor cell at least this far from every edge.
inline constexpr int kRandomCellMargin = 8;

LevelCheckReport CheckLevel(const LevelFileData& level, const CheckOptions& options = {});

// "error at x 12, y 9 (editor 5, 2): text"; the editor's cell assumes the 7-cell frame.
std::string FormatIssue(const LevelIssue& issue);

} // namespace kelmot::leveltools

// The readable source of a level: a few header lines and a text picture of the editor's map.
//
//   ; comment lines start with a semicolon
//   name = Sklepení          the level's name (for reports)
//   seed = 101               seed of the straight wall looks
//   map                      the picture follows, one text line per map row
//
// The picture is the whole editor map: the one-cell floor margin, the wall ring at distance 1
// from the edge and the drawable area inside it, in the legend of common/map_legend.h.
#pragma once

#include "common/level_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmot::leveltools {

struct SourceError {
    int line = 0;   // 1-based line of the source file
    int column = 0; // 1-based column, 0 when the error concerns the whole line
    std::string text;
};

struct LevelSource {
    std::string name;
    std::uint32_t seed = 1;
    EditorMap map; // codes as the editor holds them, wall pieces already chosen
};

struct LevelSourceResult {
    LevelSource source;
    std::vector<SourceError> errors;
    bool ok() const { return errors.empty(); }
};

// Reads a level source and builds the editor's map from it, walls pieced as the editor's
// autotiling pieces them (straight looks from the source's seed).
LevelSourceResult ParseLevelSource(std::string_view text);

// "line 12, column 5: text"
std::string FormatSourceError(const SourceError& error);

} // namespace kelmot::leveltools

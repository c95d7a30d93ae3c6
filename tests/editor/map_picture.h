// Text pictures of the editor's map for the tests: one token per cell, separated by blanks.
// Walls show their piece: "-" a straight east-west piece (any of its four looks), "|" a
// straight north-south piece, the code for every other piece (9..22). Every other cell shows
// the map legend's symbol ('.' floor, '@' hero, room letters, '*' bottle spot, ...).
#pragma once

#include "common/map_legend.h"
#include "common/tiles.h"
#include "editor/map_model.h"

#include <sstream>
#include <string>
#include <vector>

namespace kelmot::editor::testing {

inline std::string CellToken(int code) {
    if (IsStraightWestEast(code))
        return "-";
    if (IsStraightNorthSouth(code))
        return "|";
    if (IsWallCode(code))
        return std::to_string(code);
    return std::string(1, LegendSymbol(code));
}

// The shown map (mapWidth × mapHeight) as rows of tokens joined by one blank.
inline std::vector<std::string> Picture(const MapDocument& doc) {
    std::vector<std::string> rows;
    for (int y = 0; y < doc.mapHeight(); ++y) {
        std::string row;
        for (int x = 0; x < doc.mapWidth(); ++x)
            row += (x > 0 ? " " : "") + CellToken(doc.CellAt(x, y));
        rows.push_back(row);
    }
    return rows;
}

// Rows written with any blanks between tokens, as Picture writes them.
inline std::vector<std::string> Rows(const std::vector<std::string>& written) {
    std::vector<std::string> rows;
    for (const std::string& line : written) {
        std::istringstream in(line);
        std::string token, row;
        while (in >> token)
            row += (row.empty() ? "" : " ") + token;
        rows.push_back(row);
    }
    return rows;
}

// Places `object` on every cell of `picture` that holds one of `marks`, row by row, left to right.
inline void DrawMarks(MapDocument& doc, const std::vector<std::string>& picture, const std::string& marks,
                      int object) {
    doc.selectedObject = object;
    for (int y = 0; y < static_cast<int>(picture.size()); ++y)
        for (int x = 0; x < static_cast<int>(picture[static_cast<size_t>(y)].size()); ++x)
            if (marks.find(picture[static_cast<size_t>(y)][static_cast<size_t>(x)]) != std::string::npos)
                doc.PlaceObject(x, y);
}

} // namespace kelmot::editor::testing

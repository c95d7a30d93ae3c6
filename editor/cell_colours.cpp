/*
 * Maps a map cell code to its mini-map colour by range tests. The plain cell colour uses the same
 * ranges and gives light grey to floor and to codes outside 1..138.
 */
#include "editor/cell_colours.h"

namespace kelmot::editor {

std::optional<QColor> MiniMapColour(int code) {
    // Tested in this order: the room range includes the item codes 124..127.
    if (code == 0)
        return kMiniMapBackground;
    if (code >= 23 && code <= 29)
        return QColor(128, 0, 0);
    // Example: code 125 matches 124..127 and is blue before the 30..133 test could make it green.
    if (code >= 124 && code <= 127)
        return QColor(0, 0, 255);
    if (code >= 30 && code <= 133)
        return QColor(0, 128, 0);
    if (code == 134)
        return QColor(0, 128, 128);
    if (code >= 1 && code <= 22)
        return QColor(0, 0, 0);
    if (code >= 135 && code <= 138)
        return QColor(255, 0, 0);
    return std::nullopt;
}

QColor PlainCellColour(int code) {
    if (code <= 0 || code > 138)
        return QColor(204, 204, 204);
    return MiniMapColour(code).value_or(QColor(204, 204, 204));
}

} // namespace kelmot::editor

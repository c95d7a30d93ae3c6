// Colours of the map's code classes: the mini-map's dots, and the plain cells the canvas and
// the palette show when the tile pictures are missing.
#pragma once

#include <QColor>
#include <optional>

namespace kelmot::editor {

inline const QColor kMiniMapBackground(184, 221, 239);

// The mini-map pen of a code: floor gives the background (the dot erases); a code outside
// every class gives none, and the pen keeps its colour.
std::optional<QColor> MiniMapColour(int code);

// A plain cell for a code when there is no tile picture: floor light grey, the rest by class.
QColor PlainCellColour(int code);

} // namespace kelmot::editor

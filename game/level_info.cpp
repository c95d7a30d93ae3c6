/*
 * Sizes a CellGrid with inclusive bounds; a negative side leaves that side empty.
 */
#include "game/level_info.h"

namespace kelmot {

void CellGrid::Reset(int width, int height) {
    upperX_ = width < 0 ? -1 : width;
    upperY_ = height < 0 ? -1 : height;
    data_.assign(static_cast<size_t>(upperX_ + 1) * static_cast<size_t>(upperY_ + 1), 0);
}

} // namespace kelmot

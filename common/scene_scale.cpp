/*
 * Computes the scene's scale factor for an area. For example, 1920 × 1080 gives min(3, 2.25) =
 * 2.25, which is then floored to 2.
 */
#include "common/scene_scale.h"

#include "common/sprite_sheet.h"

#include <algorithm>
#include <cmath>

namespace kelmot {

double SceneScaleFor(int width, int height) {
    if (width <= 0 || height <= 0)
        return 1.0;
    const double fit =
        std::min(static_cast<double>(width) / kScreenWidth, static_cast<double>(height) / kScreenHeight);
    return fit >= 2.0 ? std::floor(fit) : fit;
}

} // namespace kelmot

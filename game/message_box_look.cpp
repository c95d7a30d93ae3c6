/*
 * Scales the default message-box measures by the scene factor for the screen. Each one is rounded
 * and kept at least 1 pixel.
 */
#include "game/message_box_look.h"

#include "common/scene_scale.h"

#include <algorithm>
#include <cmath>

namespace kelmot {

namespace {
constexpr int kSmallestFont = 10;
} // namespace

MessageBoxLook MessageBoxLookFor(int width, int height) {
    const double scale = SceneScaleFor(width, height);
    const auto scaled = [scale](int pixels) {
        return std::max(1, static_cast<int>(std::lround(pixels * scale)));
    };
    const MessageBoxLook one;
    MessageBoxLook look;
    // At scale 0.5 the font would round 7.5 to 8, so it is raised to 10.
    look.fontPixels = std::max(kSmallestFont, scaled(one.fontPixels));
    look.padding = scaled(one.padding);
    look.top = scaled(one.top);
    look.minWidth = scaled(one.minWidth);
    look.buttonWidth = scaled(one.buttonWidth);
    // The button stays at least 4 pixels taller than the letters. At scale 0.5 this gives max(14,
    // 14) = 14; at scale 2 it gives 56.
    look.buttonHeight = std::max(scaled(one.buttonHeight), look.fontPixels + 4);
    look.buttonBottom = scaled(one.buttonBottom);
    look.below = scaled(one.below);
    look.sign = scaled(one.sign);
    look.signGap = scaled(one.signGap);
    look.signRoom = scaled(one.signRoom);
    return look;
}

} // namespace kelmot

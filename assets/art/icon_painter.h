// The application icon: the hero seen from above on a floor tile, at any of the icon sizes of
// the desktop's icon theme.
#pragma once

#include <QImage>
#include <array>

namespace kelmot::art {

// Sizes of the hicolor icon theme that the installation fills.
inline constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon, `size` x `size` pixels, transparent outside its rounded tile.
QImage PaintHeroIcon(int size);

} // namespace kelmot::art

#include "assets/art/icon_painter.h"

#include <gtest/gtest.h>

namespace kelmot::art {
namespace {

// Opaque pixels where green clearly leads: the hero's shirt in all its shades.
int CountGreen(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++n;
        }
    return n;
}

TEST(HeroIcon, EverySizeIsARoundedTileWithTheHeroAndPaintsTheSameTwice) {
    for (const int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = PaintHeroIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << "the corners are cut round";
        EXPECT_EQ(icon.pixelColor(size - 1, size - 1).alpha(), 0);
        EXPECT_EQ(icon.pixelColor(size / 2, size / 2).alpha(), 255);
        // The hero's green shirt takes a visible part of the tile.
        EXPECT_GT(CountGreen(icon), size * size / 64);
        EXPECT_EQ(icon, PaintHeroIcon(size));
    }
}

} // namespace
} // namespace kelmot::art

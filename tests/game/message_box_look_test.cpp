/*
 * Checks the scale the scene takes at each window size and the message box measures built from it.
 * The first test pairs window sizes with the expected SceneScaleFor value and font size. The
 * second checks that every box measure at a factor of three is exactly three times its measure at
 * factor one.
 */
#include "common/scene_scale.h"
#include "game/message_box_look.h"

#include <gtest/gtest.h>

namespace kelmot {
namespace {

TEST(MessageBoxLook, GrowsWithTheSceneByWholeFactorsFromTwiceTheScene) {
    struct Case {
        int width, height;
        double scale;
        int fontPixels;
    };
    // Below twice the base scene the scale follows the tighter side: 1080 x 1920 gives 1080/640 =
    // 1.6875 and a font of 25. From 2 on, only whole factors are used: 1920 x 1080 would reach
    // 2.25 and stays at 2.0. At 320 x 240 the font stays at 10 rather than the 7.5 that 15 × 0.5
    // would give. Zero and negative sizes fall back to 1.0.
    const Case cases[] = {
        {640, 480, 1.0, 15},   {800, 600, 1.25, 19},  {1024, 768, 1.6, 24},     {1279, 959, 959.0 / 480, 30},
        {1280, 960, 2.0, 30},  {1280, 1024, 2.0, 30}, {1920, 1080, 2.0, 30},    {1920, 1440, 3.0, 45},
        {2560, 1440, 3.0, 45}, {3840, 2160, 4.0, 60}, {1080, 1920, 1.6875, 25}, {320, 240, 0.5, 10},
        {0, 0, 1.0, 15},       {-5, 480, 1.0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_DOUBLE_EQ(SceneScaleFor(c.width, c.height), c.scale);
        EXPECT_EQ(MessageBoxLookFor(c.width, c.height).fontPixels, c.fontPixels);
    }
}

TEST(MessageBoxLook, EveryMeasureFollowsAWholeFactorExactly) {
    const MessageBoxLook one = MessageBoxLookFor(640, 480);
    const MessageBoxLook three = MessageBoxLookFor(2560, 1440);
    const int ones[] = {one.fontPixels,  one.padding,      one.top,          one.minWidth,
                        one.buttonWidth, one.buttonHeight, one.buttonBottom, one.below,
                        one.sign,        one.signGap,      one.signRoom};
    const int threes[] = {three.fontPixels,  three.padding,      three.top,          three.minWidth,
                          three.buttonWidth, three.buttonHeight, three.buttonBottom, three.below,
                          three.sign,        three.signGap,      three.signRoom};
    // The arrays are compared index by index, so both must list the measures in the same order.
    for (size_t i = 0; i < std::size(ones); ++i)
        EXPECT_EQ(threes[i], 3 * ones[i]) << "measure " << i;
    // The button still holds its letters where the screen is small.
    const MessageBoxLook tiny = MessageBoxLookFor(320, 240);
    // At scale 0.5 the button must still be at least four pixels taller than its font.
    EXPECT_GE(tiny.buttonHeight, tiny.fontPixels + 4);
}

} // namespace
} // namespace kelmot

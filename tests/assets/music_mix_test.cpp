#include "assets/sound/music.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kelmot::sound {
namespace {

double Rms(const Mono& x, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += x[i] * x[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

constexpr std::size_t kStep = kSamplesPerStep;

// A pad chord held across the loop point of a one-bar tune: what rings past the end must
// come back at the start, and the last frame must run smoothly into the first.
TEST(MusicMixTest, SoundHeldOverTheEndGoesOnAtTheStart) {
    Score score;
    score.bars = 1;
    for (int pitch : {57, 60, 64}) {
        score.pad.push_back({12, 8, pitch, 1.0});
    }
    const Stereo loop = RenderMusic(score);
    ASSERT_EQ(loop.Frames(), 16 * kStep);
    for (const Mono* channel : {&loop.left, &loop.right}) {
        const Mono& x = *channel;
        const double held = Rms(x, 13 * kStep, 3 * kStep);
        ASSERT_GT(held, 0.01);
        EXPECT_GT(Rms(x, 0, 3 * kStep), 0.5 * held);
        // Between the end of the note and its next start only the room's echo is left.
        EXPECT_LT(Rms(x, 8 * kStep, 3 * kStep), 0.2 * held);

        double largestStep = 0.0;
        for (std::size_t i = 1; i < 64; ++i) {
            largestStep = std::max(
                {largestStep, std::abs(x[i] - x[i - 1]), std::abs(x[x.size() - i] - x[x.size() - i - 1])});
        }
        EXPECT_LE(std::abs(x.front() - x.back()), 1.5 * largestStep);
    }
}

TEST(MusicMixTest, AnEmptyScoreIsSilenceOfTheRightLength) {
    Score score;
    score.bars = 2;
    const Stereo loop = RenderMusic(score);
    ASSERT_EQ(loop.Frames(), 32 * kStep);
    EXPECT_EQ(Peak(loop.left), 0.0);
    EXPECT_EQ(Peak(loop.right), 0.0);
}

} // namespace
} // namespace kelmot::sound

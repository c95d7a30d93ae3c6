// Every sound the forge makes, checked as the game will load it: a 16-bit PCM WAVE at
// 44100 Hz of a sensible length, never clipping, with quiet ends (no click when it starts or
// stops), effects at one common loudness, music that loops without a seam at three ordered
// levels, and the same bytes on every run and in the build's data folder.
#include "assets/sound/sound_forge.h"
#include "assets/sound/wav.h"
#include "common/file_io.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace kelmot::sound {
namespace {

constexpr double kFullScale = 32767.0;

struct Expected {
    const char* name;
    int channelsMin;
    int channelsMax;
    double secondsMin;
    double secondsMax;
};

constexpr Expected kExpected[] = {
    {"Flush.ZQW", 1, 1, 1.0, 3.5},      {"laser.ZQW", 1, 1, 0.4, 2.0},
    {"pick.ZQW", 1, 1, 0.1, 0.8},       {"ah.ZQW", 1, 1, 0.25, 1.2},
    {"posun.ZQW", 1, 1, 0.3, 1.2},      {"ne.ZQW", 1, 1, 0.1, 0.6},
    {"lahev.ZQW", 1, 1, 0.2, 1.2},      {"yes.ZQW", 1, 1, 0.6, 2.5},
    {"music1.ZQW", 1, 2, 150.0, 240.0}, {"music2.ZQW", 1, 2, 150.0, 240.0},
    {"music3.ZQW", 1, 2, 150.0, 240.0},
};

bool IsMusic(const std::string& name) {
    return name.rfind("music", 0) == 0;
}

// The forge's output, rendered once per test program.
const std::vector<ForgedFile>& Forged() {
    static const std::vector<ForgedFile> files = ForgeSounds();
    return files;
}

const std::map<std::string, PcmSound>& Decoded() {
    static const std::map<std::string, PcmSound> sounds = [] {
        std::map<std::string, PcmSound> result;
        for (const ForgedFile& file : Forged()) {
            if (std::optional<PcmSound> sound = DecodeWav(file.bytes)) {
                result.emplace(file.name, std::move(*sound));
            }
        }
        return result;
    }();
    return sounds;
}

// One channel as plain numbers.
std::vector<double> Channel(const PcmSound& sound, int channel) {
    std::vector<double> out(sound.Frames());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] =
            sound.samples[i * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(channel)];
    }
    return out;
}

double Rms(const std::vector<double>& x, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += x[i] * x[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

double LoudestWindowDb(const std::vector<double>& x) {
    const std::size_t window = 2205; // 50 ms
    double loudest = 0.0;
    for (std::size_t from = 0; from + window <= x.size(); from += window / 4) {
        loudest = std::max(loudest, Rms(x, from, window));
    }
    return 20.0 * std::log10(loudest / kFullScale);
}

TEST(SoundFilesTest, EveryFileDecodesWithTheExpectedFormatAndLength) {
    ASSERT_EQ(Forged().size(), std::size(kExpected));
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.name);
        const auto found = Decoded().find(expected.name);
        ASSERT_NE(found, Decoded().end()) << "missing or not a 16-bit PCM WAVE";
        const PcmSound& sound = found->second;
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_GE(sound.channels, expected.channelsMin);
        EXPECT_LE(sound.channels, expected.channelsMax);
        const double seconds = static_cast<double>(sound.Frames()) / 44100.0;
        EXPECT_GE(seconds, expected.secondsMin);
        EXPECT_LE(seconds, expected.secondsMax);
    }
}

TEST(SoundFilesTest, NothingClipsAndNothingIsSilent) {
    for (const auto& [name, sound] : Decoded()) {
        SCOPED_TRACE(name);
        int peak = 0;
        for (std::int16_t s : sound.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_LE(peak, 0.95 * kFullScale);
        EXPECT_GE(peak, 0.1 * kFullScale);
    }
}

TEST(SoundFilesTest, EffectsStartAndEndInSilence) {
    for (const auto& [name, sound] : Decoded()) {
        if (IsMusic(name)) {
            continue;
        }
        SCOPED_TRACE(name);
        const std::vector<double> x = Channel(sound, 0);
        ASSERT_GT(x.size(), 441u);
        EXPECT_LE(std::abs(x.front()), 0.01 * kFullScale);
        EXPECT_LE(std::abs(x.back()), 0.01 * kFullScale);
        // The fades: the outermost 8 samples stay small, the last 10 ms has nearly died away.
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_LE(std::abs(x[i]), 0.03 * kFullScale) << "sample " << i;
            EXPECT_LE(std::abs(x[x.size() - 1 - i]), 0.01 * kFullScale) << "sample from the end " << i;
        }
        EXPECT_LE(Rms(x, x.size() - 441, 441), 0.01 * kFullScale);
    }
}

TEST(SoundFilesTest, EffectsShareOneLoudness) {
    std::map<std::string, double> loudness;
    for (const auto& [name, sound] : Decoded()) {
        if (!IsMusic(name)) {
            loudness[name] = LoudestWindowDb(Channel(sound, 0));
        }
    }
    ASSERT_EQ(loudness.size(), 8u);
    for (const auto& [name, db] : loudness) {
        EXPECT_NEAR(db, loudness.at("pick.ZQW"), 1.5) << name;
    }
    // Over its whole length too, no effect is much quieter than the others: a short click
    // with a long quiet tail (the bottle set down, once) sounds weak beside them.
    std::map<std::string, double> whole;
    for (const auto& [name, sound] : Decoded()) {
        if (!IsMusic(name)) {
            const std::vector<double> x = Channel(sound, 0);
            whole[name] = 20.0 * std::log10(Rms(x, 0, x.size()) / kFullScale);
        }
    }
    for (const auto& [name, db] : whole) {
        EXPECT_NEAR(db, whole.at("pick.ZQW"), 4.0) << name;
    }
}

// Playing the tune in a loop puts its first frame right after its last: that step must look
// like any other step nearby, both in size and in how it bends.
TEST(SoundFilesTest, MusicLoopsWithoutASeam) {
    for (const char* name : {"music1.ZQW", "music2.ZQW", "music3.ZQW"}) {
        SCOPED_TRACE(name);
        const PcmSound& sound = Decoded().at(name);
        for (int channel = 0; channel < sound.channels; ++channel) {
            std::vector<double> x = Channel(sound, channel);
            const std::size_t n = x.size();
            ASSERT_GT(n, 1000u);
            // The 64 frames before the seam followed by the 64 after it.
            std::vector<double> around(x.end() - 64, x.end());
            around.insert(around.end(), x.begin(), x.begin() + 64);
            double largestStep = 0.0, largestBend = 0.0;
            for (std::size_t i = 1; i < around.size(); ++i) {
                if (i != 64) {
                    largestStep = std::max(largestStep, std::abs(around[i] - around[i - 1]));
                }
                if (i >= 2 && i != 64 && i != 65) {
                    largestBend =
                        std::max(largestBend, std::abs(around[i] - 2 * around[i - 1] + around[i - 2]));
                }
            }
            const double seamStep = std::abs(around[64] - around[63]);
            const double seamBend = std::max(std::abs(around[64] - 2 * around[63] + around[62]),
                                             std::abs(around[65] - 2 * around[64] + around[63]));
            EXPECT_LE(seamStep, largestStep + 2.0) << "channel " << channel;
            EXPECT_LE(seamBend, largestBend + 2.0) << "channel " << channel;
            // The start carries the echoes of the end: it is not a cold start from silence.
            EXPECT_GT(Rms(x, 0, 441), 0.002 * kFullScale) << "channel " << channel;
        }
    }
}

TEST(SoundFilesTest, MusicLevelsAreTheSameTuneLoudNormalQuiet) {
    const std::vector<double> loud = Channel(Decoded().at("music1.ZQW"), 0);
    const std::vector<double> normal = Channel(Decoded().at("music2.ZQW"), 0);
    const std::vector<double> quiet = Channel(Decoded().at("music3.ZQW"), 0);
    ASSERT_EQ(loud.size(), normal.size());
    ASSERT_EQ(loud.size(), quiet.size());
    const double loudDb = 20.0 * std::log10(Rms(loud, 0, loud.size()));
    const double normalDb = 20.0 * std::log10(Rms(normal, 0, normal.size()));
    const double quietDb = 20.0 * std::log10(Rms(quiet, 0, quiet.size()));
    EXPECT_GT(loudDb - normalDb, 3.0);
    EXPECT_GT(normalDb - quietDb, 3.0);
    // The quieter files are the loud one turned down, not another tune.
    const double ratio = Rms(normal, 0, normal.size()) / Rms(loud, 0, loud.size());
    double worst = 0.0;
    for (std::size_t i = 0; i < loud.size(); i += 97) {
        worst = std::max(worst, std::abs(normal[i] - ratio * loud[i]));
    }
    EXPECT_LE(worst, 2.0);
}

TEST(SoundFilesTest, RenderingAgainGivesTheSameBytes) {
    const std::vector<ForgedFile> again = ForgeSounds();
    ASSERT_EQ(again.size(), Forged().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].name, Forged()[i].name);
        EXPECT_TRUE(again[i].bytes == Forged()[i].bytes) << again[i].name;
    }
}

TEST(SoundFilesTest, TheBuildWroteTheseFilesIntoTheDataFolder) {
    for (const ForgedFile& file : Forged()) {
        const std::optional<std::string> written =
            ReadWholeFile(std::filesystem::path(KELMOT_DIST_DIR) / file.name);
        ASSERT_TRUE(written.has_value()) << file.name;
        EXPECT_TRUE(*written == file.bytes) << file.name << " differs from a fresh render";
    }
}

} // namespace
} // namespace kelmot::sound

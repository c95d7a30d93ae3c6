// RIFF WAVE files with 16-bit PCM samples, the format of every sound the game loads.
#pragma once

#include "assets/sound/dsp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmot::sound {

// Samples of a decoded file, channels interleaved.
struct PcmSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
};

// Converts -1..1 to 16-bit with rounding; values beyond the range are clamped.
std::int16_t ToPcm16(double value);

std::string EncodeWav(const Mono& samples);
std::string EncodeWav(const Stereo& samples);

// Reads a 16-bit PCM RIFF WAVE file, skipping chunks other than "fmt " and "data".
// Empty when the bytes are not such a file.
std::optional<PcmSound> DecodeWav(std::string_view bytes);

} // namespace kelmot::sound

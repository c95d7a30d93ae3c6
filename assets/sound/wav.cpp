/*
 * Writes and reads 16-bit PCM RIFF WAVE data, little-endian throughout. EncodeWav converts samples
 * with ToPcm16, and Encode writes a 44-byte header and then the interleaved samples. DecodeWav
 * walks the chunks, needs a PCM 16-bit fmt chunk before the data chunk, and returns at the first
 * data chunk.
 */
#include "assets/sound/wav.h"

#include <algorithm>
#include <cmath>

namespace kelmot::sound {

namespace {

// Writes the low byte first and keeps only the low 16 bits of value.
void PutU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

std::uint32_t GetU16(std::string_view bytes, std::size_t at) {
    // Each byte goes through uint8_t first, so a char above 0x7F is not sign-extended into the
    // high bits.
    return static_cast<std::uint8_t>(bytes[at]) |
           (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    return GetU16(bytes, at) | (GetU16(bytes, at + 2) << 16);
}

std::string Encode(const std::vector<std::int16_t>& interleaved, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts everything after this field: "WAVE" (4) plus the fmt chunk (24) plus the data header
    // (8) makes 36, plus the samples.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1); // integer PCM
    PutU16(out, static_cast<std::uint32_t>(channels));
    PutU32(out, kSampleRate);
    // Byte rate is rate times channels times two bytes, and the next field is the bytes per frame.
    PutU32(out, static_cast<std::uint32_t>(kSampleRate * channels * 2));
    PutU16(out, static_cast<std::uint32_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (std::int16_t s : interleaved) {
        PutU16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

} // namespace

std::int16_t ToPcm16(double value) {
    // Scaling by 32767 keeps the range symmetric. 0.5 gives 16383.5, and lround rounds it away
    // from zero to 16384.
    const double scaled = std::clamp(value, -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(scaled));
}

std::string EncodeWav(const Mono& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), ToPcm16);
    return Encode(pcm, 1);
}

std::string EncodeWav(const Stereo& samples) {
    std::vector<std::int16_t> pcm(samples.Frames() * 2);
    for (std::size_t i = 0; i < samples.Frames(); ++i) {
        pcm[2 * i] = ToPcm16(samples.left[i]);
        pcm[2 * i + 1] = ToPcm16(samples.right[i]);
    }
    return Encode(pcm, 2);
}

std::optional<PcmSound> DecodeWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    PcmSound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = GetU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compares against the bytes left, because body + size could overflow.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16 || GetU16(bytes, body) != 1 || GetU16(bytes, body + 14) != 16) {
                return std::nullopt;
            }
            sound.channels = static_cast<int>(GetU16(bytes, body + 2));
            sound.sampleRate = static_cast<int>(GetU32(bytes, body + 4));
            haveFormat = sound.channels > 0;
        } else if (id == "data") {
            // A stereo data chunk must be a multiple of 4 bytes, so only whole frames are read.
            if (!haveFormat || size % (2 * static_cast<std::size_t>(sound.channels)) != 0) {
                return std::nullopt;
            }
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                sound.samples[i] = static_cast<std::int16_t>(GetU16(bytes, body + 2 * i));
            }
            return sound;
        }
        // Chunks are padded to even length, so an odd size skips one extra byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace kelmot::sound

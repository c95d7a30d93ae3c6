/*
 * Tests the WAVE codec: EncodeWav writes a 44-byte header followed by 16-bit little-endian
 * samples, DecodeWav parses bytes back into a PcmSound (channels, sample rate, interleaved
 * samples), and ToPcm16 turns one sample in -1..1 into an integer. Round trips check the header
 * tags, the sample values and the channel order. The rejection cases each change one field of a
 * good file.
 */
#include "assets/sound/wav.h"

#include <gtest/gtest.h>

namespace kelmot::sound {
namespace {

TEST(WavTest, MonoRoundTripKeepsHeaderAndSamples) {
    const Mono samples = {0.0, 0.5, -0.5, 1.0, -1.0, 0.25};
    const std::string bytes = EncodeWav(samples);
    // A 44-byte header plus 2 bytes per mono sample: 6 samples give 56 bytes.
    ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");

    const std::optional<PcmSound> sound = DecodeWav(bytes);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 44100);
    // Samples scale by 32767 and round to nearest: 0.5 gives 16383.5, which becomes 16384, and
    // 0.25 gives 8191.75, which becomes 8192; -1.0 gives -32767, never -32768.
    const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 8192};
    EXPECT_EQ(sound->samples, expected);
}

TEST(WavTest, StereoInterleavesLeftThenRight) {
    Stereo samples(2);
    samples.left = {0.5, 0.0};
    samples.right = {-0.5, 1.0};
    const std::optional<PcmSound> sound = DecodeWav(EncodeWav(samples));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->Frames(), 2u);
    // Interleaved frame by frame: frame 0 is (0.5, -0.5), frame 1 is (0.0, 1.0).
    const std::vector<std::int16_t> expected = {16384, -16384, 0, 32767};
    EXPECT_EQ(sound->samples, expected);
    // Byte rate and block align follow the channel count.
    const auto u8 = [&](std::size_t at) {
        // The cast through unsigned char keeps bytes of 0x80 and above from turning negative
        // before they are shifted.
        return static_cast<unsigned>(static_cast<unsigned char>(EncodeWav(samples)[at]));
    };
    // Bytes 28 to 31 hold the byte rate: 44100 × 2 channels × 2 bytes = 176400. That is below
    // 2^24, so three bytes suffice. Byte 32 is the block align, 2 × 2 = 4.
    EXPECT_EQ(u8(28) | (u8(29) << 8) | (u8(30) << 16), 44100u * 4);
    EXPECT_EQ(u8(32), 4u);
}

TEST(WavTest, ConversionRoundsAndClamps) {
    EXPECT_EQ(ToPcm16(0.0), 0);
    EXPECT_EQ(ToPcm16(1.5), 32767);
    EXPECT_EQ(ToPcm16(-3.0), -32767);
    // 0.4/32767 scales to 0.4 and rounds to 0, while 0.6 rounds to 1, so the conversion rounds
    // rather than truncating.
    EXPECT_EQ(ToPcm16(0.4 / 32767.0), 0);
    EXPECT_EQ(ToPcm16(0.6 / 32767.0), 1);
}

TEST(WavTest, DecoderRejectsWhatIsNotPcmWave) {
    const std::string good = EncodeWav(Mono{0.1, 0.2});
    std::string floatFormat = good;
    // Byte 20 is the format code: 3 means floating point instead of PCM. Byte 34 below is the bits
    // per sample.
    floatFormat[20] = 3;
    std::string eightBit = good;
    eightBit[34] = 8;
    std::string oddData = good;
    oddData[40] = 3; // data size no longer a whole number of samples
    std::string overlong = good;
    overlong[41] = 0x7F; // data claims more bytes than the file holds
    for (const std::string& bytes : {std::string(), std::string("RIFF"), good.substr(0, 30), floatFormat,
                                     eightBit, oddData, overlong, std::string("RIFX") + good.substr(4)}) {
        EXPECT_FALSE(DecodeWav(bytes).has_value()) << bytes.size();
    }
}

TEST(WavTest, DecoderSkipsUnknownChunks) {
    const std::string plain = EncodeWav(Mono{0.5, -0.25, 0.125});
    // An odd-sized "LIST" chunk (with its pad byte) between "fmt " and "data".
    std::string withList = plain.substr(0, 36) + std::string("LIST\x03\0\0\0abc\0", 12) + plain.substr(36);
    const std::optional<PcmSound> sound = DecodeWav(withList);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->samples, DecodeWav(plain)->samples);
}

} // namespace
} // namespace kelmot::sound

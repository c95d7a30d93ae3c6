/*
 * Reads a picture's width and height from its header bytes, without decoding it. BMP, PNG and JPEG
 * are recognised. PictureFileSize reads at most the first 64 KiB of a file and hands them to
 * PictureSizeOf. Any other format, a too-short buffer or broken JPEG markers give nullopt.
 */
#include "game/picture_size.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace kelmot {

namespace {

// The callers must check that bytes at..at+3 exist before calling.
uint32_t Le32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint32_t Be32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

uint32_t Be16(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

// Inputs are never negative (unsigned or absolute values), so only the upper cap of one billion
// applies.
int Clamp(int64_t v) {
    return v > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(v);
}

} // namespace

std::optional<PictureSize> PictureSizeOf(std::string_view b) {
    // BMP: "BM", then the info header; a negative height means rows from the top.
    if (b.size() >= 26 && b[0] == 'B' && b[1] == 'M') {
        // 26 bytes cover the header-size field at 14 and the two 32-bit sides at 18 and 22.
        const uint32_t infoSize = Le32(b, 14);
        if (infoSize == 12) // the oldest header: 16-bit sides
            return PictureSize{static_cast<int>(Le32(b, 18) & 0xFFFF), static_cast<int>(Le32(b, 18) >> 16)};
        const auto w = static_cast<int32_t>(Le32(b, 18));
        const auto h = static_cast<int32_t>(Le32(b, 22));
        // Widening before llabs keeps a height of INT32_MIN from overflowing; it becomes
        // 2147483648, then is capped at one billion.
        return PictureSize{Clamp(std::llabs(static_cast<int64_t>(w))),
                           Clamp(std::llabs(static_cast<int64_t>(h)))};
    }
    // PNG: the signature, then the IHDR chunk with width and height.
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
        b.substr(12, 4) == "IHDR")
        return PictureSize{Clamp(Be32(b, 16)), Clamp(Be32(b, 20))};
    // JPEG: markers up to the first start of frame.
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF &&
        static_cast<unsigned char>(b[1]) == 0xD8) {
        size_t at = 2;
        // The bound keeps bytes at..at+8 inside the buffer, which covers the frame's sides read at
        // at+5 and at+7.
        while (at + 9 < b.size()) {
            if (static_cast<unsigned char>(b[at]) != 0xFF)
                return std::nullopt;
            const auto marker = static_cast<unsigned char>(b[at + 1]);
            // Repeated 0xFF fill bytes are skipped one at a time.
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            const uint32_t length = Be16(b, at + 2);
            // C4, C8 and CC share the range but are not frame headers. In a frame, height comes
            // before width, so they are swapped on return.
            const bool startOfFrame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (startOfFrame)
                return PictureSize{static_cast<int>(Be16(b, at + 7)), static_cast<int>(Be16(b, at + 5))};
            // A segment length counts its own two bytes, so a smaller value marks the data as
            // broken.
            if (length < 2)
                return std::nullopt;
            at += 2 + length;
        }
    }
    return std::nullopt;
}

std::optional<PictureSize> PictureFileSize(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload reports a missing path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // A JPEG whose frame marker lies beyond the first 64 KiB yields nullopt.
    std::string head(64 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Trims the buffer to what was actually read, so a short file is never parsed with trailing
    // zeros.
    head.resize(static_cast<size_t>(in.gcount()));
    return PictureSizeOf(head);
}

} // namespace kelmot

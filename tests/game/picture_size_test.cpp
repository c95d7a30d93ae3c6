/*
 * Checks that PictureSizeOf reads width and height from the opening bytes of BMP, PNG and JPEG
 * data. It also checks that AcceptablePicture turns down missing, zero-sized or oversized
 * pictures. The helpers build the smallest headers the reader needs, byte by byte.
 */
#include "game/picture_size.h"

#include <gtest/gtest.h>
#include <string>

namespace kelmot {
namespace {

// Lowest byte first, so 40 becomes the bytes 0x28, 0, 0, 0; Be32 below writes the highest byte
// first.
std::string Le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}
std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// Two and twelve bytes fill the 14-byte file header. Then come the info header size 40, the width
// at offset 18 and the height at offset 22. A negative height is stored as its two's complement.
std::string Bmp(int32_t w, int32_t h) {
    return "BM" + std::string(12, '\0') + Le32(40) + Le32(static_cast<uint32_t>(w)) +
           Le32(static_cast<uint32_t>(h)) + std::string(30, '\0');
}

// The 8-byte signature, the IHDR length 13 and its type put the big-endian width at offset 16 and
// the height at 20.
std::string Png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string(8, '\0');
}

// Start of image, an APP0 segment of 16 bytes, then a baseline start of frame.
std::string Jpeg(uint16_t w, uint16_t h) {
    std::string s = "\xFF\xD8\xFF\xE0";
    // The APP0 length 0x0010 counts its own two bytes, so 14 filler bytes follow.
    s += std::string("\x00\x10", 2) + std::string(14, 'j');
    s += std::string("\xFF\xC0\x00\x11\x08", 5);
    // The baseline frame stores height before width, each big-endian.
    s += {static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8), static_cast<char>(w)};
    return s + std::string(12, '\0');
}

TEST(PictureSize, HeadersOfTheThreeKindsGiveTheirSize) {
    struct Case {
        const char* name;
        std::string head;
        std::optional<PictureSize> size;
    };
    // Both 20-byte cuts end before the size is readable. The BMP one ends inside the width field,
    // and the JPEG one ends just after APP0, before the 0xFFC0 marker.
    const Case cases[] = {
        {"bmp", Bmp(640, 480), PictureSize{640, 480}},
        {"bmp from the top", Bmp(640, -480), PictureSize{640, 480}},
        {"bmp claiming 30000 square", Bmp(30000, 30000), PictureSize{30000, 30000}},
        {"png", Png(640, 4096), PictureSize{640, 4096}},
        {"jpeg", Jpeg(640, 896), PictureSize{640, 896}},
        {"text", "not a picture at all, but long enough to look at", std::nullopt},
        {"short bmp", Bmp(640, 480).substr(0, 20), std::nullopt},
        {"jpeg without a frame", Jpeg(640, 896).substr(0, 20), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = PictureSizeOf(c.head);
        ASSERT_EQ(got.has_value(), c.size.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(got->width, c.size->width) << c.name;
            EXPECT_EQ(got->height, c.size->height) << c.name;
        }
    }
    EXPECT_TRUE(AcceptablePicture(PictureSize{640, 480}));
    // A 30000 square reads correctly above but is not accepted.
    EXPECT_FALSE(AcceptablePicture(PictureSize{30000, 30000}));
    EXPECT_FALSE(AcceptablePicture(PictureSize{0, 480}));
    EXPECT_FALSE(AcceptablePicture(std::nullopt));
    // With limits of 640 by 4096 passed in, a height of 4097 is one over.
    EXPECT_FALSE(AcceptablePicture(PictureSize{640, 4097}, 640, 4096));
}

} // namespace
} // namespace kelmot

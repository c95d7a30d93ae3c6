/*
 * Tests the conversions between Windows-1250 bytes and UTF-8, in both directions. Every byte value
 * must survive a round trip, the Czech letters must land on their code-page bytes, and broken or
 * unmappable UTF-8 must come out as a replacement character, '?' unless another one is passed.
 */
#include "common/cp1250.h"

#include <gtest/gtest.h>

namespace kelmot {
namespace {

TEST(Cp1250, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1250ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1250(utf8), all);
    // Repeated per byte so that a failure names the byte; the whole-string check above only
    // reports a mismatch.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Cp1250, CzechLettersMapToTheirBytes) {
    struct Case {
        const char* utf8;
        unsigned char byte;
    };
    const Case cases[] = {{"ě", 0xEC}, {"š", 0x9A}, {"č", 0xE8}, {"ř", 0xF8}, {"ž", 0x9E}, {"ý", 0xFD},
                          {"á", 0xE1}, {"í", 0xED}, {"é", 0xE9}, {"ú", 0xFA}, {"ů", 0xF9}, {"ť", 0x9D},
                          {"ď", 0xEF}, {"ň", 0xF2}, {"Ě", 0xCC}, {"Š", 0x8A}, {"Č", 0xC8}, {"Ř", 0xD8},
                          {"Ž", 0x8E}, {"Ů", 0xD9}, {"€", 0x80}, {"„", 0x84}, {"“", 0x93}, {"˙", 0xFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1250(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.utf8;
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
    }
    EXPECT_EQ(Cp1250ToUtf8("Zelen\xFD KelmotMan"), "Zelený KelmotMan");
}

TEST(Cp1250, UnmappableAndMalformedInputBecomeTheReplacement) {
    // A sequence cut short after its lead byte yields one replacement for each of its two bytes,
    // and the 'a' before it survives.
    EXPECT_EQ(Utf8ToCp1250("a\xE2\x82"), "a??");    // cut-off sequence: each stray byte
    // Two bytes become a single '?', so an overlong form is dropped as a whole.
    EXPECT_EQ(Utf8ToCp1250("\xC0\xAF"), "?");       // overlong encoding of '/' never becomes '/'
    EXPECT_EQ(Utf8ToCp1250("日本", '_'), "__");     // not in the code page
    // ED A0 80 encodes U+D800. Its three bytes become one '?', and the 'x' after it is kept.
    EXPECT_EQ(Utf8ToCp1250("\xED\xA0\x80x"), "?x"); // a surrogate
}

} // namespace
} // namespace kelmot

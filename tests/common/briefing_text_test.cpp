#include "common/briefing_text.h"
#include "common/cp1250.h"
#include "common/file_io.h"

#include <gtest/gtest.h>

namespace kelmot {
namespace {

TEST(Briefing, LineValueAsTheMenuReadsIt) {
    const std::pair<const char*, long> cases[] = {
        {"3", 3},   {"  10", 10},      {"7 dní", 7}, {"2.5 litru", 2}, {"3.5", 4},
        {"-1", -1}, {"Kelmotovka", 0}, {"", 0},      {"x1", 0},        {".6", 1},
    };
    for (const auto& [line, value] : cases)
        EXPECT_EQ(BriefingLineValue(line), value) << line;
}

TEST(Briefing, ShippedBriefingIsWellFormed) {
    const auto source = ReadWholeFile(std::string(KELMOT_LEVELS_DIR) + "/briefing.txt");
    ASSERT_TRUE(source);
    const BriefingBuild build = BuildBriefing(*source);
    for (const std::string& e : build.errors)
        ADD_FAILURE() << e;
    // Windows-1250 with CR LF: no UTF-8 left, and back to the same text.
    EXPECT_EQ(build.bytes.find("\xC3"), std::string::npos);
    EXPECT_EQ(build.bytes.find("\n\n"), std::string::npos);
    std::string lf = Cp1250ToUtf8(build.bytes);
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.replace(at, 2, "\n");
    EXPECT_EQ(lf, *source);
    for (int level = 1; level <= kBriefingLevels; ++level) {
        const auto text = BriefingTextFor(build.bytes, level);
        ASSERT_TRUE(text) << level;
        // At least one line of text, ended by the empty line that closes the block.
        EXPECT_GT(text->size(), 40u) << level;
        EXPECT_EQ(text->substr(text->size() - 4), "\r\n\r\n") << level;
        EXPECT_EQ(text->find("\r\n\r\n"), text->size() - 4) << level;
    }
}

TEST(Briefing, FaultsTheMenuWouldStumbleOver) {
    std::string good;
    for (int level = 1; level <= kBriefingLevels; ++level)
        good += std::to_string(level) + "\r\nText urovne.\r\n\r\n";
    EXPECT_TRUE(CheckBriefingFile(good).empty());

    auto faulty = [&good](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return CheckBriefingFile(bytes);
    };
    EXPECT_FALSE(faulty("3\r\nText", "3\nText").empty());                     // LF alone
    EXPECT_FALSE(faulty("3\r\nText", "3\r\n3 dny text").empty());             // looks like a header
    EXPECT_FALSE(faulty("4\r\nText urovne.\r\n\r\n", "").empty());            // level 4 missing
    EXPECT_FALSE(faulty("5\r\nText", "5\r\n\x81Text").empty());               // no character of the code page
    EXPECT_FALSE(faulty("6\r\nText urovne.\r\n", "6\r\n").empty());           // a block without text
    EXPECT_FALSE(faulty("10\r\nText urovne.\r\n\r\n", "10\r\nText").empty()); // no closing line

    const BriefingBuild lost = BuildBriefing("1\nTen znak ☺ chybí.\n\n");
    EXPECT_FALSE(lost.errors.empty());
}

} // namespace
} // namespace kelmot

#include "common/file_io.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace kelmot {
namespace {

TEST(FileIo, AtomicWriteCreatesAndReplaces) {
    testing::TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "a.txt", "first"));
    EXPECT_EQ(dir.Read("a.txt"), "first");
    ASSERT_TRUE(WriteFileAtomically(dir / "a.txt", std::string("se\0cond", 7)));
    EXPECT_EQ(dir.Read("a.txt"), std::string("se\0cond", 7));
    EXPECT_EQ(dir.Listing(), "a.txt");
}

TEST(FileIo, FindsNamesWithoutRegardToCase) {
    testing::TempDir dir;
    dir.Write("level99.ZQT", "x");
    dir.Write("Music1.zqw", "y");
    ASSERT_TRUE(FindFileNoCase(dir.path(), "Level99.ZQT"));
    EXPECT_EQ(FindFileNoCase(dir.path(), "Level99.ZQT")->filename(), "level99.ZQT");
    EXPECT_EQ(FindFileNoCase(dir.path(), "MUSIC1.ZQW")->filename(), "Music1.zqw");
    EXPECT_FALSE(FindFileNoCase(dir.path(), "Level01.ZQT"));
    // A write goes to the existing spelling, so no second file appears.
    EXPECT_EQ(ResolveFileName(dir.path(), "LEVEL99.zqt").filename(), "level99.ZQT");
    EXPECT_EQ(ResolveFileName(dir.path(), "new.ZQT").filename(), "new.ZQT");
}

TEST(FileIo, ExactNameWinsOverOtherSpellings) {
    testing::TempDir dir;
    dir.Write("a.txt", "lower");
    dir.Write("A.txt", "upper");
    EXPECT_EQ(FindFileNoCase(dir.path(), "A.txt")->filename(), "A.txt");
    EXPECT_EQ(FindFileNoCase(dir.path(), "a.txt")->filename(), "a.txt");
}

} // namespace
} // namespace kelmot

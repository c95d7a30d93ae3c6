/*
 * Tests the file helpers. WriteFileAtomically replaces a file's content and leaves no other file
 * behind. FindFileNoCase and ResolveFileName match names without regard to letter case.
 * ReadRegularFile reads only regular files up to a byte bound and reports a FileReadStatus, plus
 * an errno value when an open fails.
 */
#include "common/file_io.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmot {
namespace {

TEST(FileIo, AtomicWriteCreatesAndReplaces) {
    testing::TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "a.txt", "first"));
    EXPECT_EQ(dir.Read("a.txt"), "first");
    // The embedded NUL shows the content is written by its length, not up to the first zero byte.
    ASSERT_TRUE(WriteFileAtomically(dir / "a.txt", std::string("se\0cond", 7)));
    EXPECT_EQ(dir.Read("a.txt"), std::string("se\0cond", 7));
    // Only the target remains, so no temporary file is left behind.
    EXPECT_EQ(dir.Listing(), "a.txt");
}

TEST(FileIo, FindsNamesWithoutRegardToCase) {
    testing::TempDir dir;
    dir.Write("level99.ZQT", "x");
    dir.Write("Music1.zqw", "y");
    ASSERT_TRUE(FindFileNoCase(dir.path(), "Level99.ZQT"));
    // The result is the name as spelled on disk.
    EXPECT_EQ(FindFileNoCase(dir.path(), "Level99.ZQT")->filename(), "level99.ZQT");
    EXPECT_EQ(FindFileNoCase(dir.path(), "MUSIC1.ZQW")->filename(), "Music1.zqw");
    EXPECT_FALSE(FindFileNoCase(dir.path(), "Level01.ZQT"));
    // A write goes to the existing spelling, so no second file appears.
    EXPECT_EQ(ResolveFileName(dir.path(), "LEVEL99.zqt").filename(), "level99.ZQT");
    // When no spelling matches, the requested name is used as it is.
    EXPECT_EQ(ResolveFileName(dir.path(), "new.ZQT").filename(), "new.ZQT");
}

// Both files exist, so the file system tells case apart; the exact spelling is chosen over the
// other.
TEST(FileIo, ExactNameWinsOverOtherSpellings) {
    testing::TempDir dir;
    dir.Write("a.txt", "lower");
    dir.Write("A.txt", "upper");
    EXPECT_EQ(FindFileNoCase(dir.path(), "A.txt")->filename(), "A.txt");
    EXPECT_EQ(FindFileNoCase(dir.path(), "a.txt")->filename(), "a.txt");
}

// Whatever stands under the name, the reader returns at once with a bounded amount of memory:
// a pipe with no writer would block a plain open, /dev/zero never ends.
TEST(FileIo, ReadRegularFileRefusesAllButBoundedRegularFiles) {
    // The bound is inclusive: "exact", at exactly 1 MiB, reads Ok, while "over", one byte more, is
    // TooLarge.
    constexpr std::uintmax_t kBound = 1024 * 1024;
    testing::TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The link is followed to a character device, so the result is NotRegular. The link to "exact"
    // below is followed to a regular file and reads normally.
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::filesystem::create_directory(dir / "folder");
    dir.Write("over", std::string(kBound + 1, 'x'));
    dir.Write("exact", std::string(kBound, 'y'));
    dir.Write("empty", "");
    std::filesystem::create_symlink("exact", dir / "link_to_exact");
    struct Case {
        const char* name;
        FileReadStatus status;
        size_t size;
    };
    for (const Case& c :
         {Case{"fifo", FileReadStatus::NotRegular, 0}, Case{"zero", FileReadStatus::NotRegular, 0},
          Case{"folder", FileReadStatus::NotRegular, 0}, Case{"over", FileReadStatus::TooLarge, 0},
          Case{"exact", FileReadStatus::Ok, kBound}, Case{"empty", FileReadStatus::Ok, 0},
          Case{"link_to_exact", FileReadStatus::Ok, kBound}, Case{"missing", FileReadStatus::Missing, 0}}) {
        const FileReadResult r = ReadRegularFile(dir / c.name, kBound);
        EXPECT_EQ(r.status, c.status) << c.name;
        // Every refused case returns no bytes.
        EXPECT_EQ(r.bytes.size(), c.size) << c.name;
    }
    EXPECT_EQ(ReadRegularFile(dir / "exact", kBound).bytes, std::string(kBound, 'y'));
    // A missing file reports ENOENT in error, next to the Missing status.
    EXPECT_EQ(ReadRegularFile(dir / "missing", kBound).error, ENOENT);
}

TEST(FileIo, ReadRegularFileTellsAFileItMayNotOpen) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may open any file";
    testing::TempDir dir;
    dir.Write("secret", "x");
    // With no permission bits set, the open fails with EACCES. That is reported as Unreadable,
    // apart from Missing.
    std::filesystem::permissions(dir / "secret", std::filesystem::perms::none);
    const FileReadResult r = ReadRegularFile(dir / "secret", 100);
    EXPECT_EQ(r.status, FileReadStatus::Unreadable);
    EXPECT_EQ(r.error, EACCES);
}

} // namespace
} // namespace kelmot

// Saving while the program is killed at any moment: the file is always the old or the new
// record, never a torn one, and the temporary files of killed writers do not pile up.
#include "common/level_file.h"
#include "common/settings.h"
#include "tests/support/temp_dir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace kelmot {
namespace {

int StrayTemporaries(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().find(".tmp") != std::string::npos ? 1 : 0;
    return count;
}

// Runs `save(i)` for i = 0, 1, 2, ... in a child process and kills it at random moments,
// `kills` times; after each kill `check` sees the file.
template <typename Save, typename Check>
void KillWhileSaving(int kills, const std::filesystem::path& folder, Save save, Check check) {
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> wait(0, 3000); // microseconds
    for (int k = 0; k < kills; ++k) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i)
                save(i);
        }
        usleep(static_cast<useconds_t>(wait(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        check();
        if (::testing::Test::HasFatalFailure())
            return;
        // At most the one file of the writer just killed is left over.
        ASSERT_LE(StrayTemporaries(folder), 1) << "after kill " << k;
    }
}

TEST(AtomicWrites, KilledSettingsWritersLeaveTheOldOrTheNewRecord) {
    testing::TempDir dir;
    const auto path = dir / kSettingsFileName;
    SettingsRecord a;
    a.levelsDone = 3;
    a.bestScore.fill(111);
    SettingsRecord b = a;
    b.levelsDone = 7;
    b.bestScore.fill(-222);
    ASSERT_TRUE(WriteSettingsFile(path, a));
    KillWhileSaving(
        300, dir.path(), [&](unsigned i) { WriteSettingsFile(path, i % 2 == 0 ? b : a); },
        [&] {
            const std::string bytes = dir.Read(kSettingsFileName);
            ASSERT_EQ(bytes.size(), kSettingsRecordSize);
            const SettingsRecord read = DecodeSettings(bytes);
            EXPECT_TRUE(read == a || read == b);
        });
    // The next save clears what the killed writers left.
    ASSERT_TRUE(WriteSettingsFile(path, a));
    EXPECT_EQ(StrayTemporaries(dir.path()), 0);
}

TEST(AtomicWrites, KilledLevelWritersLeaveTheOldOrTheNewLevel) {
    testing::TempDir dir;
    const auto path = dir / "level99.ZQT";
    EditorMap small(20, 20);
    EditorMap large(120, 90);
    large.at(5, 5) = 135;
    const std::string smallBytes = EncodeEditorLevel(small);
    const std::string largeBytes = EncodeEditorLevel(large);
    ASSERT_TRUE(WriteEditorLevel(path, small));
    KillWhileSaving(
        100, dir.path(), [&](unsigned i) { WriteEditorLevel(path, i % 2 == 0 ? large : small); },
        [&] {
            const std::string bytes = dir.Read("level99.ZQT");
            EXPECT_TRUE(bytes == smallBytes || bytes == largeBytes) << bytes.size() << " bytes";
        });
    ASSERT_TRUE(WriteEditorLevel(path, small));
    EXPECT_EQ(StrayTemporaries(dir.path()), 0);
}

} // namespace
} // namespace kelmot

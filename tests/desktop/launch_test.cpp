/*
 * Checks how a level is started. LevelArgument turns a level number into "ZQ" plus two digits, and
 * GameCommandFor names the program kelmot in the given program folder with that argument and a
 * separate working folder. ProcessGameLauncher::Start runs such a command without waiting for it.
 * When it cannot, it returns false with "Hru nelze spustit: " and a reason.
 */
#include "common/game_launch.h"
#include "desktop/process_launcher.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace kelmot {
namespace {

TEST(GameLaunch, ArgumentIsZqAndTwoDigits) {
    // Numbers are clamped to 0..99, so −3 gives ZQ00 and 123 gives ZQ99.
    const std::pair<int, const char*> cases[] = {
        {1, "ZQ01"}, {9, "ZQ09"}, {10, "ZQ10"}, {99, "ZQ99"}, {0, "ZQ00"}, {-3, "ZQ00"}, {123, "ZQ99"},
    };
    for (const auto& [level, text] : cases)
        EXPECT_EQ(LevelArgument(level), text) << level;
}

TEST(GameLaunch, CommandNamesTheGameBesideTheCallerAndItsWorkingFolder) {
    const GameCommandLine c = GameCommandFor("/opt/kelmot", "/home/hrac/data", 3);
    EXPECT_EQ(c.program, std::filesystem::path("/opt/kelmot/kelmot"));
    EXPECT_EQ(c.arguments, std::vector<std::string>{"ZQ03"});
    EXPECT_EQ(c.workingDir, std::filesystem::path("/home/hrac/data"));
}

// A stand-in game that writes its argument and working folder, then exits.
void WriteFakeGame(const testing::TempDir& dir) {
    // The script writes under a temporary name and then renames the file, so the poll below never
    // sees a half-written file.
    dir.Write("kelmot",
              "#!/bin/sh\necho \"$1 $(pwd)\" > started.txt.tmp && mv started.txt.tmp started.txt\n");
    // owner_all makes the script executable.
    std::filesystem::permissions(dir / "kelmot", std::filesystem::perms::owner_all);
}

TEST(ProcessLauncher, StartsTheGameDetachedInTheWorkingFolder) {
    testing::TempDir programs;
    testing::TempDir data;
    WriteFakeGame(programs);
    ProcessGameLauncher launcher;
    std::string error;
    ASSERT_TRUE(launcher.Start(GameCommandFor(programs.path(), data.path(), 7), &error)) << error;
    // Start does not wait for the game, so the test polls for up to ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(data / "started.txt") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(std::filesystem::exists(data / "started.txt"));
    // The line must hold the argument and the started process's folder, compared in canonical
    // form.
    const std::string expected = "ZQ07 " + std::filesystem::canonical(data.path()).string() + "\n";
    EXPECT_EQ(data.Read("started.txt"), expected);
}

TEST(ProcessLauncher, MissingOrNotExecutableGameIsReportedInCzech) {
    testing::TempDir programs;
    ProcessGameLauncher launcher;
    std::string error;
    // There is no file named kelmot at all.
    EXPECT_FALSE(launcher.Start(GameCommandFor(programs.path(), programs.path(), 1), &error));
    EXPECT_NE(error.find("Hru nelze spustit"), std::string::npos) << error;

    programs.Write("kelmot", "not a program");
    // The file is readable but not executable, and the message must name the program.
    std::filesystem::permissions(programs / "kelmot", std::filesystem::perms::owner_read);
    error.clear();
    EXPECT_FALSE(launcher.Start(GameCommandFor(programs.path(), programs.path(), 1), &error));
    EXPECT_NE(error.find("kelmot"), std::string::npos) << error;
}

// Failures that only the start itself finds come in the system's words; the common ones in Czech.
TEST(ProcessLauncher, FailedStartTellsTheReasonInCzech) {
    struct Case {
        const char* name;
        const char* content; // of the game's file
        bool dataFolderThere;
        const char* reason;
    } cases[] = {
        {"no such working folder", "#!/bin/sh\nexit 0\n", false, "soubor nebo složka neexistuje"},
        {"not a program",
         "\x7f"
         "ELF but nothing more",
         true, "není to spustitelný program"},
    };
    for (const Case& c : cases) {
        testing::TempDir programs;
        testing::TempDir data;
        programs.Write("kelmot", c.content);
        std::filesystem::permissions(programs / "kelmot", std::filesystem::perms::owner_all);
        // "gone" is never created, so the working folder does not exist.
        const std::filesystem::path folder = c.dataFolderThere ? data.path() : data / "gone";
        std::string error;
        EXPECT_FALSE(ProcessGameLauncher().Start(GameCommandFor(programs.path(), folder, 1), &error))
            << c.name;
        // The message must begin with this prefix, followed by the reason.
        EXPECT_EQ(error.rfind("Hru nelze spustit: ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
} // namespace kelmot

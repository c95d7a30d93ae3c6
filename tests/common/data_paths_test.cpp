/*
 * Tests how DataPaths::ForProgramFolder chooses between a portable run and an installation, and
 * where it puts the shared data and the player's files. The choice rests on whether
 * share/kelmotman exists beside the program's bin folder and whether the program folder is
 * writable. PreparePlayerFolder then creates the player folder and copies the shipped files into
 * it. PlayerFile and DataFile find names without regard to letter case. Installation builds a
 * temporary prefix and home folder for these cases.
 */
#include "common/data_paths.h"
#include "common/file_io.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kelmot {
namespace {

using testing::TempDir;

// A folder laid out like an installation: prefix/bin with prefix/share/kelmotman.
struct Installation {
    // Declared first: members are initialized in declaration order, and bin, share and home are
    // built from root.
    TempDir root;
    fs::path bin = root / "prefix/bin";
    fs::path share = root / "prefix/share/kelmotman";
    fs::path home = root / "home";
    Installation() {
        fs::create_directories(bin);
        fs::create_directories(share);
        fs::create_directories(home);
    }
    // An empty xdg path stands for an unset XDG_DATA_HOME, as the first case below relies on.
    UserEnvironment Env(fs::path xdg = {}) const { return UserEnvironment{home, std::move(xdg)}; }
    // Without an XDG_DATA_HOME, the player folder becomes home/.local/share/kelmotman.
    DataPaths Paths() const { return DataPaths::ForProgramFolder(bin, Env()); }
};

// A writable program folder with no share/kelmotman beside it holds both the data and the player's
// files.
TEST(DataPaths, WritableFolderWithoutSharedDataIsPortable) {
    TempDir dist;
    const TempDir home;
    const DataPaths paths = DataPaths::ForProgramFolder(dist.path(), UserEnvironment{home.path(), {}});
    EXPECT_FALSE(paths.installed());
    EXPECT_EQ(paths.dataFolder(), dist.path());
    EXPECT_EQ(paths.playerFolder(), dist.path());
    dist.Write("NASTAVENI.DAT", "x");
    // The lookup returns the spelling on disk, not the one asked for.
    EXPECT_EQ(paths.PlayerFile("nastaveni.dat"), dist / "NASTAVENI.DAT");
    ASSERT_TRUE(paths.PreparePlayerFolder());
    EXPECT_EQ(home.Listing(), "") << "a portable run leaves the home folder alone";
}

TEST(DataPaths, SharedDataBesideTheProgramsMeansInstalled) {
    const Installation inst;
    struct Case {
        const char* name;
        fs::path xdg;
        fs::path player;
    };
    const Case cases[] = {
        {"no XDG_DATA_HOME", {}, inst.home / ".local/share/kelmotman"},
        {"absolute XDG_DATA_HOME", inst.root / "xdg", inst.root / "xdg/kelmotman"},
        {"relative XDG_DATA_HOME is ignored", "rel/xdg", inst.home / ".local/share/kelmotman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataPaths paths = DataPaths::ForProgramFolder(inst.bin, inst.Env(c.xdg));
        EXPECT_TRUE(paths.installed());
        EXPECT_EQ(paths.programFolder(), inst.bin);
        // The data folder is found beside bin, under its parent.
        EXPECT_EQ(paths.dataFolder(), inst.bin.parent_path() / "share/kelmotman");
        EXPECT_EQ(paths.playerFolder(), c.player);
    }
}

TEST(DataPaths, ReadOnlyProgramFolderKeepsItsDataButNotThePlayersFiles) {
    // Mode 0555 does not stop root from writing, so the case cannot be set up for root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes to any folder";
    TempDir dist;
    const TempDir home;
    // Writability is judged during construction. The mode is restored right after, so TempDir can
    // delete the folder, and the results read later still reflect the read-only state.
    ASSERT_EQ(::chmod(dist.path().c_str(), 0555), 0);
    const DataPaths paths = DataPaths::ForProgramFolder(dist.path(), UserEnvironment{home.path(), {}});
    ::chmod(dist.path().c_str(), 0755);
    // A read-only program folder counts as installed even with no share folder. The data stays in
    // place and only the player's files move to the home folder.
    EXPECT_TRUE(paths.installed());
    EXPECT_EQ(paths.dataFolder(), dist.path());
    EXPECT_EQ(paths.playerFolder(), home / ".local/share/kelmotman");
}

TEST(DataPaths, FirstStartCopiesTheShippedFilesAndLaterStartsKeepThePlayers) {
    const Installation inst;
    ASSERT_TRUE(WriteFileAtomically(inst.share / "level99.ZQT", "sample level"));
    ASSERT_TRUE(WriteFileAtomically(inst.share / "nastaveni.dat", "first settings"));
    const DataPaths paths = inst.Paths();

    std::string error;
    ASSERT_TRUE(paths.PreparePlayerFolder(&error)) << error;
    EXPECT_EQ(ReadWholeFile(paths.playerFolder() / "level99.ZQT"), "sample level");
    EXPECT_EQ(ReadWholeFile(paths.playerFolder() / "nastaveni.dat"), "first settings");
    // The copy keeps the shipped spelling, and a lookup in other letter cases finds it in either
    // folder.
    EXPECT_EQ(paths.PlayerFile("LEVEL99.zqt"), paths.playerFolder() / "level99.ZQT");
    EXPECT_EQ(paths.DataFile("level99.zqt"), inst.share / "level99.ZQT");

    // The player's own level (here in another letter case) and settings stay as they are.
    fs::remove(paths.playerFolder() / "level99.ZQT");
    ASSERT_TRUE(WriteFileAtomically(paths.playerFolder() / "LEVEL99.zqt", "my level"));
    ASSERT_TRUE(WriteFileAtomically(paths.playerFolder() / "nastaveni.dat", "my progress"));
    ASSERT_TRUE(paths.PreparePlayerFolder(&error)) << error;
    EXPECT_EQ(ReadWholeFile(paths.playerFolder() / "LEVEL99.zqt"), "my level");
    EXPECT_EQ(ReadWholeFile(paths.playerFolder() / "nastaveni.dat"), "my progress");
    // The second prepare saw LEVEL99.zqt as the same name, so it did not copy level99.ZQT back.
    EXPECT_FALSE(fs::exists(paths.playerFolder() / "level99.ZQT"));
}

TEST(DataPaths, MissingShippedFilesLeaveAnEmptyPlayersFolder) {
    const Installation inst;
    const DataPaths paths = inst.Paths();
    ASSERT_TRUE(paths.PreparePlayerFolder());
    EXPECT_TRUE(fs::is_directory(paths.playerFolder()));
    // The folder is created even when there is nothing to copy.
    EXPECT_TRUE(fs::is_empty(paths.playerFolder()));
}

TEST(DataPaths, APlayersFolderThatCannotBeMadeIsReportedWithItsPath) {
    Installation inst;
    // The home "folder" is a file: nothing can be created below it, not even by root.
    fs::remove(inst.home);
    // Writes a regular file at the path where the home folder was.
    ASSERT_TRUE(WriteFileAtomically(inst.home, "not a folder"));
    const DataPaths paths = inst.Paths();
    std::string error;
    EXPECT_FALSE(paths.PreparePlayerFolder(&error));
    // The error must name the folder it could not create and include the program's own message
    // text.
    EXPECT_NE(error.find((inst.home / ".local/share/kelmotman").string()), std::string::npos) << error;
    EXPECT_NE(error.find("Nelze vytvořit"), std::string::npos) << error;
}

TEST(DataPaths, WithoutAHomeThePlayersFilesStayBesideTheData) {
    const Installation inst;
    // With no home, the player's files fall back to the data folder, and preparing it still
    // succeeds.
    const DataPaths paths = DataPaths::ForProgramFolder(inst.bin, UserEnvironment{});
    EXPECT_TRUE(paths.installed());
    EXPECT_EQ(paths.playerFolder(), paths.dataFolder());
    EXPECT_TRUE(paths.PreparePlayerFolder());
}

} // namespace
} // namespace kelmot

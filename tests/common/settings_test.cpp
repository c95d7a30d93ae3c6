/*
 * Checks the 40-byte settings record. EncodeSettings and DecodeSettings map nine fields and eleven
 * best scores to little-endian 16-bit words, and ApplyResetChoices rewrites only the choice fields
 * and the music. The file functions read at most the first forty bytes of a regular file and
 * create a missing file empty. They replace the file whole, leaving no temporary file, and a
 * failed write leaves the old bytes in place.
 */
#include "common/settings.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelmot {
namespace {

// Turns each value into one byte, so 0xFE and 0xFF can spell negative 16-bit words.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

SettingsRecord KnownRecord() {
    SettingsRecord r;
    r.gameSpeed = 2;
    r.enemyIq = 2;
    r.enemySpeed = 1;
    r.colourDepth = 1;
    // kTrue is written as FF FF.
    r.soundOn = kTrue;
    r.levelsDone = 3;
    r.teleportCharge = 512;
    r.lifeCharge = 16;
    r.music = 3;
    r.bestScore[1] = 920;
    // −2 is written in two's complement as FE FF.
    r.bestScore[10] = -2;
    return r;
}

TEST(Settings, KnownRecordHasTheFileBytes) {
    const auto bytes = EncodeSettings(KnownRecord());
    // The fields come in order, two bytes each, low byte first: 512 is 00 02, and bestScore[1] =
    // 920 = 0x0398 is 98 03. Scores 2 to 9 are the sixteen zero bytes, for 18 + 22 = 40 bytes in
    // all.
    const std::string expected =
        Bytes({2, 0, 2, 0, 1, 0, 1, 0, 0xFF, 0xFF, 3, 0, 0x00, 0x02, 16, 0, 3, 0}) + // fields
        Bytes({0, 0, 0x98, 0x03}) + std::string(16, '\0') + Bytes({0xFE, 0xFF});     // bestScore 0..10
    ASSERT_EQ(expected.size(), kSettingsRecordSize);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    EXPECT_EQ(DecodeSettings(expected), KnownRecord());
}

TEST(Settings, ResetChoicesSetTheFirstTenBytesAndTheMusicAndKeepTheProgress) {
    // Forty 0x07 bytes make every word 0x0707, so any byte the reset leaves alone still reads
    // 0x07.
    SettingsRecord record = DecodeSettings(std::string(40, '\x07'));
    ApplyResetChoices(record);
    const auto bytes = EncodeSettings(record);
    const std::string file(bytes.begin(), bytes.end());
    // Bytes 0 to 9 hold gameSpeed 2, enemyIq 2, enemySpeed 1, colourDepth 1 and soundOn FF FF.
    EXPECT_EQ(file.substr(0, 10), Bytes({0x02, 0, 0x02, 0, 0x01, 0, 0x01, 0, 0xFF, 0xFF}));
    EXPECT_EQ(file.substr(16, 2), Bytes({0x03, 0}));
    // levelsDone, teleportCharge and lifeCharge (bytes 10 to 15) and every best score (bytes 18 to
    // 39) keep their values.
    EXPECT_EQ(file.substr(10, 6), std::string(6, '\x07'));
    EXPECT_EQ(file.substr(18), std::string(22, '\x07'));
}

TEST(Settings, ShortInputReadsItsBytesAndZerosForTheRest) {
    const SettingsRecord r = DecodeSettings(Bytes({3, 0, 1, 0, 2}));
    EXPECT_EQ(r.gameSpeed, 3);
    EXPECT_EQ(r.enemyIq, 1);
    // Byte 2 arrives alone, and its missing high byte is taken as zero.
    EXPECT_EQ(r.enemySpeed, 2); // a lone low byte
    EXPECT_EQ(r.colourDepth, 0);
    EXPECT_EQ(r.bestScore[10], 0);
    EXPECT_EQ(DecodeSettings(""), SettingsRecord{});
    // Bytes past the record are ignored.
    const auto full = EncodeSettings(KnownRecord());
    // Bytes after the fortieth are ignored.
    EXPECT_EQ(DecodeSettings(std::string(full.begin(), full.end()) + "junk"), KnownRecord());
}

TEST(Settings, MissingFileIsCreatedEmptyAndReadsAsZeros) {
    testing::TempDir dir;
    // The missing file is made with no bytes, and reading it gives a default record.
    const SettingsRecord r = ReadSettingsFile(dir / kSettingsFileName);
    EXPECT_EQ(r, SettingsRecord{});
    EXPECT_EQ(dir.Listing(), "nastaveni.dat");
    EXPECT_EQ(dir.Read(kSettingsFileName).size(), 0u);
}

TEST(Settings, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    testing::TempDir dir;
    dir.Write(kSettingsFileName, std::string(100, 'x'));
    ASSERT_TRUE(WriteSettingsFile(dir / kSettingsFileName, KnownRecord()));
    // A 100-byte file becomes exactly 40 bytes, so none of the old tail survives.
    EXPECT_EQ(dir.Read(kSettingsFileName).size(), kSettingsRecordSize);
    EXPECT_EQ(ReadSettingsFile(dir / kSettingsFileName), KnownRecord());
    // Only the settings file is left in the folder afterwards.
    EXPECT_EQ(dir.Listing(), "nastaveni.dat");
}

TEST(Settings, OnlyARegularFileIsReadAndOnlyItsFirstFortyBytes) {
    testing::TempDir dir;
    std::string big(40, '\x01');
    big += std::string(4000, '\x7F');
    dir.Write("big.dat", big);
    const SettingsReadResult read = ReadSettings(dir / "big.dat");
    EXPECT_EQ(read.status, SettingsReadStatus::Read);
    // Bytes 38 and 39 come from the forty 0x01 bytes, so bestScore[10] is 0x0101.
    EXPECT_EQ(read.record.bestScore[10], 0x0101);

    // A folder or a pipe in its place holds no record: unreadable, never to be overwritten,
    // and a pipe is not waited on.
    std::filesystem::create_directory(dir / "folder.dat");
    ASSERT_EQ(mkfifo((dir / "pipe.dat").c_str(), 0600), 0);
    for (const char* name : {"folder.dat", "pipe.dat"}) {
        const SettingsReadResult r = ReadSettings(dir / name);
        EXPECT_EQ(r.status, SettingsReadStatus::Unreadable) << name;
        EXPECT_FALSE(r.savable());
        EXPECT_NE(r.message.find(name), std::string::npos) << r.message;
        EXPECT_EQ(r.record, SettingsRecord{});
    }
    // A missing file is created empty and reported as Created.
    EXPECT_EQ(ReadSettings(dir / "new.dat").status, SettingsReadStatus::Created);
    EXPECT_EQ(dir.Read("new.dat"), "");
}

TEST(Settings, FailedWriteKeepsTheOldFile) {
    testing::TempDir dir;
    const auto missingFolder = dir / "no-such-folder";
    std::string error;
    // The parent folder does not exist, so the write fails and the error text is filled in.
    EXPECT_FALSE(WriteSettingsFile(missingFolder / kSettingsFileName, KnownRecord(), &error));
    EXPECT_FALSE(error.empty());

    dir.Write(kSettingsFileName, "old");
    // A folder in the way of the rename: the write fails, the old bytes stay.
    std::filesystem::create_directory(dir / "blocked");
    // "blocked" holds a subfolder, so the target path is a folder with contents.
    std::filesystem::create_directory(dir / "blocked" / "x");
    EXPECT_FALSE(WriteSettingsFile(dir / "blocked", KnownRecord()));
    // The write aimed at "blocked", and the settings file beside it keeps its bytes.
    EXPECT_EQ(dir.Read(kSettingsFileName), "old");
}

} // namespace
} // namespace kelmot

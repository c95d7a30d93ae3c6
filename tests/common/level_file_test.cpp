/*
 * Checks the level file format from three sides. EncodeEditorLevel writes an editor map inside a
 * seven-cell floor frame under a three-line header. ParseEditorLevel reads it back into the inner
 * map with its hero start, row count and unknown codes, and ParseLevelFile reads the whole framed
 * grid for the game. Each cell is one byte, its code plus 48, and lines end in CR LF. Damaged
 * input must give a status and a Czech message naming the file, and ReadLevelFile and
 * ReadEditorLevel check file type, size and letter case before parsing.
 */
#include "common/level_file.h"
#include "common/tiles.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelmot {
namespace {

// Appends CR LF after every line, the last one included, as the editor writer does.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

// A 34 x 34 game file whose map row `shortRow` lacks its last byte.
std::string LevelWithShortRow(int shortRow) {
    // The header numbers carry blanks around them, as the editor writes them.
    std::string out = Lines({"1", " 34 ", " 34 "});
    for (int row = 0; row < 34; ++row)
        out += std::string(row == shortRow ? 33 : 34, '0') + "\r\n";
    return out;
}

// A 20 × 20 map becomes 34 × 34 in the file, 20 + 2 × 7, with seven frame cells on each side.
TEST(LevelFile, EditorWriterLaysOutFrameHeaderAndRows) {
    EditorMap map(20, 20);
    map.at(0, 0) = 1;
    map.at(19, 19) = TileSecret;
    const std::string bytes = EncodeEditorLevel(map);
    const auto lines = SplitLines(bytes);

    // Three header lines plus 34 map rows.
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], " 34 ");
    EXPECT_EQ(lines[2], " 34 ");
    for (size_t i = 3; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 34u) << "line " << i;
    EXPECT_EQ(lines[3], std::string(34, '0'));
    EXPECT_EQ(lines[3 + 7], "00000001" + std::string(26, '0'));
    EXPECT_EQ(lines[3 + 7 + 19], std::string(26, '0') + static_cast<char>(138 + 48) + "0000000");
    EXPECT_EQ(lines[36], std::string(34, '0'));
    // Every line, the last included, ends in CR LF.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // 37 LF bytes for 37 lines, so no empty line follows the last row.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 37);
}

// Every code up to kMaxFileTileCode, one per column, must come back unchanged from the editor
// reader, and at offset 7 in both directions from the game reader.
TEST(LevelFile, EveryCodeSurvivesEditorWriteAndBothReaders) {
    // One row per code 0..138 keeps the positions easy to check.
    EditorMap map(139, 1);
    for (int code = 0; code <= kMaxFileTileCode; ++code)
        map.at(code, 0) = code;
    const std::string bytes = EncodeEditorLevel(map);

    const EditorReadResult editor = ParseEditorLevel(bytes, "level99.ZQT");
    ASSERT_TRUE(editor.ok()) << editor.message;
    ASSERT_EQ(editor.map.width, 139);
    ASSERT_EQ(editor.map.height, 1);
    EXPECT_EQ(editor.map.cells, map.cells);
    ASSERT_TRUE(editor.heroStart);
    // The cell holding code 135, TileHeroStart, is reported at its inner position and also stays
    // in the map, since the cells compared equal above.
    EXPECT_EQ(*editor.heroStart, std::make_pair(135, 0));

    const LevelReadResult game = ParseLevelFile(bytes, "Level99.ZQT");
    ASSERT_TRUE(game.ok()) << game.message;
    // The game reader keeps the frame: 139 + 14 wide and 1 + 14 high.
    EXPECT_EQ(game.data.width, 139 + 14);
    EXPECT_EQ(game.data.height, 15);
    for (int code = 0; code <= kMaxFileTileCode; ++code)
        EXPECT_EQ(game.data.CodeAt(code + 7, 7), code);
}

// The message counts map rows from zero, after the header, so the first line after the three
// header lines is row 0.
TEST(LevelFile, ShortMapLineGivesTheExactMessage) {
    const LevelReadResult r = ParseLevelFile(LevelWithShortRow(5), "Level01.ZQT");
    EXPECT_EQ(r.status, LevelReadStatus::LineLength);
    EXPECT_EQ(r.message, "NEODPOVIDA DELKA RADKU 5 V Level01.ZQT!");

    const LevelReadResult first = ParseLevelFile(LevelWithShortRow(0), "Level07.ZQT");
    EXPECT_EQ(first.message, "NEODPOVIDA DELKA RADKU 0 V Level07.ZQT!");
}

TEST(LevelFile, EditorReaderKeepsRowsBeforeABadLine) {
    EditorMap map(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            map.at(x, y) = 1 + y;
    std::string bytes = EncodeEditorLevel(map);
    // Cut one byte from inner row 3 (file line 3 + 7 + 3, zero-based).
    auto lines = SplitLines(bytes);
    std::string broken;
    for (size_t i = 0; i < lines.size(); ++i)
        broken += std::string(i == 13 ? lines[i].substr(1) : lines[i]) + "\r\n";

    const EditorReadResult r = ParseEditorLevel(broken, "level99.ZQT");
    EXPECT_EQ(r.status, LevelReadStatus::LineLength);
    EXPECT_EQ(r.message, "NEODPOVIDA DELKA RADKU 3 V level99.ZQT!");
    // Inner rows 0 to 2 were read and kept, while the bad row 3 and every row after it stay floor,
    // code 0.
    EXPECT_EQ(r.rowsRead, 3);
    ASSERT_EQ(r.map.width, 6);
    // Row 2 holds 1 + 2 = 3 in every cell.
    EXPECT_EQ(r.map.at(5, 2), 3);
    EXPECT_EQ(r.map.at(0, 3), 0);
}

TEST(LevelFile, EditorReaderStopsEarlyAtEndOfFile) {
    // Header says 10 x 10 inside, but the file ends after the frame and two rows.
    std::string bytes = Lines({"1", " 24 ", " 24 "});
    // Width and height 24 mean a 10 × 10 inner map, and these are the seven top frame rows.
    for (int i = 0; i < 7; ++i)
        bytes += std::string(24, '0') + "\r\n";
    // Inner row 0 is the frame, ten cells of code 5, then the frame again.
    bytes += "0000000" + std::string(10, '5') + "0000000\r\n";
    // Inner row 1 has the hero start, byte 135 + 48, at file column 16, which is inner x 9, and no
    // line end after it.
    bytes += "0000000" + std::string(9, '0') + static_cast<char>(135 + 48) + "0000000";
    const EditorReadResult r = ParseEditorLevel(bytes, "level99.ZQT");
    // Running out of rows is no error for the editor reader, and rowsRead tells how many inner
    // rows arrived.
    EXPECT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.rowsRead, 2);
    EXPECT_EQ(r.map.at(3, 0), 5);
    // Rows that never arrived stay floor.
    EXPECT_EQ(r.map.at(3, 5), 0);
    ASSERT_TRUE(r.heroStart);
    EXPECT_EQ(*r.heroStart, std::make_pair(9, 1));
}

TEST(LevelFile, GameReaderTakesHeaderWithBlanksAndFewerRows) {
    // Blanks around the header numbers are allowed, and a height of 4 with only two rows is
    // accepted. ':' is byte 58 and '?' byte 63, so row 1 reads 3, 10, 15.
    const LevelReadResult r = ParseLevelFile(Lines({"1", "  3 ", " 4", "012", "3:?"}), "Level02.ZQT");
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.data.formatMark, 1);
    EXPECT_EQ(r.data.width, 3);
    EXPECT_EQ(r.data.height, 4);
    ASSERT_EQ(r.data.rows.size(), 2u);
    EXPECT_EQ(r.data.CodeAt(1, 1), 10);
    EXPECT_EQ(r.data.CodeAt(2, 1), 15);
    EXPECT_EQ(r.data.CodeAt(2, 3), 0); // a missing row is floor
}

TEST(LevelFile, LineEndsOfOtherSystemsAreAccepted) {
    // Bare LF endings read the same as CR LF.
    const LevelReadResult lf = ParseLevelFile("1\n2\n2\n01\n10\n", "a");
    ASSERT_TRUE(lf.ok()) << lf.message;
    EXPECT_EQ(lf.data.rows.size(), 2u);
    // A last row with no line end still counts.
    const LevelReadResult noFinalEnd = ParseLevelFile("1\r\n2\r\n2\r\n01\r\n10", "a");
    ASSERT_TRUE(noFinalEnd.ok());
    EXPECT_EQ(noFinalEnd.data.CodeAt(0, 1), 1);
}

// One damaged input for the game reader: a test name, the bytes, the expected status and a piece
// that the message must contain.
struct DamagedCase {
    const char* name;
    std::string bytes;
    LevelReadStatus status;
    const char* messagePart;
};

// Lets googletest print a case by its name instead of by its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedLevel : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLevel, IsReportedWithAClearCzechMessage) {
    const DamagedCase& c = GetParam();
    const LevelReadResult game = ParseLevelFile(c.bytes, "Level03.ZQT");
    EXPECT_EQ(game.status, c.status);
    // Every message must name the file as well as say what is wrong.
    EXPECT_NE(game.message.find("Level03.ZQT"), std::string::npos) << game.message;
    EXPECT_NE(game.message.find(c.messagePart), std::string::npos) << game.message;
}

// '/' is byte 47, one below '0', so column 1 fails. Byte 0xBB is 187 = 138 + 48 + 1, one past the
// last code, so column 2 fails. An empty line in the map is a row of length 0, so it gets the
// line-length status rather than being skipped. A 21-digit height is reported out of range. The
// lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLevel,
    ::testing::Values(DamagedCase{"Empty", "", LevelReadStatus::Damaged, "chybí značka"},
                      DamagedCase{"NoHeight", "1\r\n5\r\n", LevelReadStatus::Damaged, "chybí výška"},
                      DamagedCase{"WidthNotANumber", "1\r\nabc\r\n5\r\n", LevelReadStatus::Damaged,
                                  "šířka mapy (řádek 2) není číslo"},
                      DamagedCase{"TrailingJunk", "1\r\n5x\r\n5\r\n", LevelReadStatus::Damaged, "není číslo"},
                      DamagedCase{"Overflow", "1\r\n99999\r\n5\r\n", LevelReadStatus::Damaged, "mimo rozsah"},
                      DamagedCase{"HugeNumber", "1\r\n5\r\n123456789012345678901\r\n",
                                  LevelReadStatus::Damaged, "výška mapy (řádek 3) je číslo mimo rozsah"},
                      DamagedCase{"Negative", "1\r\n-4\r\n5\r\n", LevelReadStatus::Damaged, "rozměr"},
                      DamagedCase{"Zero", "1\r\n0\r\n5\r\n", LevelReadStatus::Damaged, "rozměr"},
                      DamagedCase{"Absurd", "1\r\n30000\r\n30000\r\n", LevelReadStatus::Damaged, "rozměr"},
                      DamagedCase{"TooManyRows", "1\r\n2\r\n1\r\n00\r\n00\r\n", LevelReadStatus::Damaged,
                                  "víc řádků"},
                      DamagedCase{"ByteBelow48", "1\r\n3\r\n1\r\n0/0\r\n", LevelReadStatus::Damaged,
                                  "řádku mapy 0, sloupec 1"},
                      DamagedCase{"ByteAboveTheLastCode", "1\r\n3\r\n1\r\n00\xBB\r\n",
                                  LevelReadStatus::Damaged, "řádku mapy 0, sloupec 2"},
                      DamagedCase{"EmptyLineInMap", "1\r\n2\r\n2\r\n00\r\n\r\n00\r\n",
                                  LevelReadStatus::LineLength, "NEODPOVIDA DELKA RADKU 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFile, EditorReaderRejectsDamagedHeaderButKeepsUnknownCodes) {
    // Width 10 leaves an inner width of 10 − 14 = −4, so the header counts as damaged even though
    // it parses.
    EXPECT_EQ(ParseEditorLevel("1\r\n10\r\n30\r\n", "level99.ZQT").status, LevelReadStatus::Damaged)
        << "an inner width below 1";
    // A missing width line is damaged too.
    EXPECT_EQ(ParseEditorLevel("1\r\n\r\n", "level99.ZQT").status, LevelReadStatus::Damaged);

    EditorMap map(3, 3);
    map.at(1, 1) = 7;
    std::string bytes = EncodeEditorLevel(map);
    auto lines = SplitLines(bytes);
    std::string odd;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line(lines[i]);
        if (i == 12)
            line[8] = static_cast<char>(200); // code 152 in inner row 2
        if (i == 11)
            line[9] = '#'; // code -13 in inner row 1
        odd += line + "\r\n";
    }
    const EditorReadResult r = ParseEditorLevel(odd, "level99.ZQT");
    ASSERT_TRUE(r.ok()) << r.message;
    // Codes past the known range do not fail the editor reader. They are counted and kept as read:
    // 200 − 48 = 152 and 35 − 48 = −13, with the first at (x, y) = (2, 1).
    EXPECT_EQ(r.unknownCodes, 2);
    EXPECT_EQ(r.firstUnknown, std::make_pair(2, 1)) << "row by row, the first is in inner row 1";
    EXPECT_EQ(r.rowsRead, 3);
    EXPECT_EQ(r.map.at(1, 1), 7);
    EXPECT_EQ(r.map.at(1, 2), 152);
    EXPECT_EQ(r.map.at(2, 1), '#' - 48);

    // Written back, the unknown cells become floor and the rest stays.
    const EditorReadResult again = ParseEditorLevel(EncodeEditorLevel(r.map), "level99.ZQT");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.unknownCodes, 0);
    EXPECT_EQ(again.map.at(1, 2), TileFloor);
    EXPECT_EQ(again.map.at(2, 1), TileFloor);
    EXPECT_EQ(again.map.at(1, 1), 7);
}

// A level file is read only when it is a regular file no larger than the largest map: a
// pipe would block for ever, a huge file would cost its size in memory before its message.
TEST(LevelFile, OnlyRegularFilesOfAPossibleSizeAreRead) {
    testing::TempDir dir;
    std::string huge = "1\r\n2\r\n2\r\n";
    // The nine header bytes push the file past kMaxLevelFileBytes.
    huge += std::string(static_cast<size_t>(kMaxLevelFileBytes), '\r');
    dir.Write("Level01.ZQT", huge);
    const LevelReadResult big = ReadLevelFile(dir.path(), "Level01.ZQT");
    EXPECT_EQ(big.status, LevelReadStatus::Damaged);
    // "větší" means larger; the size alone is reported.
    EXPECT_NE(big.message.find("větší"), std::string::npos) << big.message;
    // The editor reader applies the same limit.
    EXPECT_EQ(ReadEditorLevel(dir.path(), "Level01.ZQT").status, LevelReadStatus::Damaged);

    // A pipe or a folder: the game cannot open the level; the editor knows something is there
    // that it must not save over.
    ASSERT_EQ(mkfifo((dir / "Level02.ZQT").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "Level04.ZQT");
    for (const char* name : {"Level02.ZQT", "Level04.ZQT"}) {
        EXPECT_EQ(ReadLevelFile(dir.path(), name).status, LevelReadStatus::NotFound) << name;
        const EditorReadResult editor = ReadEditorLevel(dir.path(), name);
        EXPECT_EQ(editor.status, LevelReadStatus::Unreadable) << name;
        EXPECT_NE(editor.message.find(std::string(name) + " nelze přečíst"), std::string::npos)
            << editor.message;
    }

    // The largest allowed map still reads.
    std::string largest = "1\r\n1024\r\n1024\r\n";
    // The 15 header bytes plus 1024 rows of 1026 bytes make 1,050,639 bytes, so the size limit is
    // at least this large.
    for (int y = 0; y < 1024; ++y)
        largest += std::string(1024, '0') + "\r\n";
    dir.Write("Level03.ZQT", largest);
    EXPECT_TRUE(ReadLevelFile(dir.path(), "Level03.ZQT").ok());
}

TEST(LevelFile, FilesAreFoundWithoutRegardToLetterCase) {
    testing::TempDir dir;
    EditorMap map(2, 2);
    map.at(1, 1) = TileHeroStart;
    ASSERT_TRUE(WriteEditorLevel(dir / "level99.ZQT", map));

    const LevelReadResult game = ReadLevelFile(dir.path(), "Level99.ZQT");
    ASSERT_TRUE(game.ok()) << game.message;
    // Inner (1, 1) is (8, 8) once framed, and the game reader keeps code 135 there.
    EXPECT_EQ(game.data.CodeAt(8, 8), TileHeroStart);

    const LevelReadResult missing = ReadLevelFile(dir.path(), "Level05.ZQT");
    EXPECT_EQ(missing.status, LevelReadStatus::NotFound);
    // A missing level's message still names the file that was asked for.
    EXPECT_NE(missing.message.find("Level05.ZQT"), std::string::npos);
    EXPECT_EQ(ReadEditorLevel(dir.path(), "LEVEL99.zqt").map.at(1, 1), TileHeroStart);
}

} // namespace
} // namespace kelmot

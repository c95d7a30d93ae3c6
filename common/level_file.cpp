/*
 * Reads and writes level files in two ways. The game's reader (ReadLevelFile, then ReadLevelBytes,
 * then ParseLevelFile) checks the header and every map byte, and stops at the first fault. The
 * editor's reader (ReadEditorLevel, then ReadLevelBytes, then ParseEditorLevel) takes only the
 * inner area inside the frame and keeps odd codes. Both readers share the header parsing and the
 * Czech messages. EncodeEditorLevel builds the framed text that WriteEditorLevel stores, and
 * ParseEditorLevel reads that text back cell for cell.
 */
#include "common/level_file.h"

#include "common/file_io.h"
#include "common/system_reason.h"
#include "common/tiles.h"

#include <cerrno>
#include <charconv>

namespace kelmot {

// Cuts at each CR, LF or CR LF pair; the LF after a CR is skipped, so the pair makes one line end.
// The tail is added only when not empty, so "a\r\nb\n" gives {"a", "b"}, "\n\n" gives two empty
// lines, and empty input gives none.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(bytes.substr(start, i - start));
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// The row counts from 0, since both readers pass the index of the bad map line.
std::string LineLengthMessage(int row, std::string_view fileName) {
    return "NEODPOVIDA DELKA RADKU " + std::to_string(row) + " V " + std::string(fileName) + "!";
}

int LevelFileData::CodeAt(int x, int y) const {
    // A cell outside width × height, or in a row the file did not have (a map may stop short of
    // its height), reads as floor instead of indexing past the rows.
    if (x < 0 || y < 0 || x >= width || y >= height || y >= static_cast<int>(rows.size()))
        return TileFloor;
    // The byte is taken as unsigned char, so bytes above 127 give large codes, not negative ones.
    return static_cast<unsigned char>(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]) - kTileByteOffset;
}

namespace {

// The lines of a text one at a time (as SplitLines cuts them), so that a file of a million
// empty lines costs nothing before it is found out.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
    // Hands out the next line and moves past its end, treating CR LF as one end. It returns false
    // once everything is consumed, so a final line end yields no empty line, as in SplitLines.
    bool Next(std::string_view& line) {
        if (at_ >= bytes_.size())
            return false;
        const size_t start = at_;
        while (at_ < bytes_.size() && bytes_[at_] != '\r' && bytes_[at_] != '\n')
            ++at_;
        line = bytes_.substr(start, at_ - start);
        if (at_ < bytes_.size()) {
            if (bytes_[at_] == '\r' && at_ + 1 < bytes_.size() && bytes_[at_ + 1] == '\n')
                ++at_;
            ++at_;
        }
        return true;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

enum class HeaderNumber { Ok, NotANumber, OutOfRange };

// A header line as a whole number: optional blanks, an optional sign, digits, optional
// blanks, within the 16-bit range.
HeaderNumber ParseHeaderNumber(std::string_view line, int& value) {
    // Blanks are trimmed from both ends, since the editor writes its sizes as " 34 ". A leading
    // '+' is dropped, because std::from_chars takes a '-' but not a '+'.
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    if (!line.empty() && line.front() == '+')
        line.remove_prefix(1);
    if (line.empty())
        return HeaderNumber::NotANumber;
    long long wide = 0;
    // Parsing into long long lets a value past 16 bits still be recognised. The whole rest must be
    // a number, so "12a" or "-" is NotANumber, while 40000 and a value too long even for long long
    // are OutOfRange.
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), wide);
    if (end != line.data() + line.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return HeaderNumber::NotANumber;
    if (ec == std::errc::result_out_of_range || wide < -32768 || wide > 32767)
        return HeaderNumber::OutOfRange;
    value = static_cast<int>(wide);
    return HeaderNumber::Ok;
}

std::string Damaged(std::string_view fileName, const std::string& why) {
    return "Soubor " + std::string(fileName) + " je poškozený: " + why + ".";
}

std::string NotFound(std::string_view fileName) {
    return "Soubor " + std::string(fileName) + " nebyl nalezen nebo jej nelze otevřít.";
}

// Indexed by header line (0 format mark, 1 width, 2 height), and used in both readers' messages.
const char* kHeaderNames[3] = {"značka formátu (řádek 1)", "šířka mapy (řádek 2)", "výška mapy (řádek 3)"};

// Reads the three header lines. Returns false and fills status/message on failure.
bool ReadHeader(LineReader& lines, std::string_view fileName, int values[3], LevelReadStatus& status,
                std::string& message) {
    // Reads exactly three lines in order. A missing line or a bad number stops at the first fault
    // and names that header line.
    for (int i = 0; i < 3; ++i) {
        std::string_view line;
        if (!lines.Next(line)) {
            status = LevelReadStatus::Damaged;
            message = Damaged(fileName, std::string("chybí ") + kHeaderNames[i]);
            return false;
        }
        switch (ParseHeaderNumber(line, values[i])) {
        case HeaderNumber::Ok:
            break;
        case HeaderNumber::NotANumber:
            status = LevelReadStatus::Damaged;
            message = Damaged(fileName, std::string(kHeaderNames[i]) + " není číslo");
            return false;
        case HeaderNumber::OutOfRange:
            status = LevelReadStatus::Damaged;
            message =
                Damaged(fileName, std::string(kHeaderNames[i]) + " je číslo mimo rozsah −32768 až 32767");
            return false;
        }
    }
    return true;
}

} // namespace

LevelReadResult ParseLevelFile(std::string_view bytes, std::string_view fileName) {
    LevelReadResult result;
    LineReader lines(bytes);
    int header[3] = {0, 0, 0};
    if (!ReadHeader(lines, fileName, header, result.status, result.message))
        return result;
    LevelFileData& data = result.data;
    data.formatMark = header[0];
    data.width = header[1];
    data.height = header[2];
    // The size is checked before any map line is looked at.
    if (data.width < 1 || data.height < 1 || data.width > kMaxLevelSide || data.height > kMaxLevelSide) {
        result.status = LevelReadStatus::Damaged;
        result.message = Damaged(fileName, "nepřípustný rozměr mapy " + std::to_string(data.width) + " × " +
                                               std::to_string(data.height) + " (povoleno 1 až " +
                                               std::to_string(kMaxLevelSide) + ")");
        // Clears the header values, so a caller never sees a size that was refused.
        data = LevelFileData{};
        return result;
    }
    // Lines after the header are taken one at a time. A file with fewer lines than `height` is
    // still Ok; the missing rows read as floor through CodeAt. On a later fault the data keeps the
    // header and the rows accepted so far.
    for (std::string_view line; lines.Next(line);) {
        const int row = static_cast<int>(data.rows.size());
        // Length is checked before the row count, so a surplus line of the wrong length reports
        // LineLength, not too many rows. An empty line after the last row (an extra CR LF) is a
        // line of length 0.
        if (static_cast<int>(line.size()) != data.width) {
            result.status = LevelReadStatus::LineLength;
            result.message = LineLengthMessage(row, fileName);
            return result;
        }
        if (row >= data.height) {
            result.status = LevelReadStatus::Damaged;
            result.message =
                Damaged(fileName, "mapa má víc řádků, než udává výška " + std::to_string(data.height));
            return result;
        }
        for (size_t x = 0; x < line.size(); ++x) {
            const unsigned char byte = static_cast<unsigned char>(line[x]);
            // The byte is compared as unsigned, so bytes above 127 are refused. A blank falls
            // below the offset of 48 the format uses.
            if (byte < kTileByteOffset || byte > kTileByteOffset + kMaxFileTileCode) {
                result.status = LevelReadStatus::Damaged;
                result.message = Damaged(fileName, "neplatný znak v řádku mapy " + std::to_string(row) +
                                                       ", sloupec " + std::to_string(x));
                return result;
            }
        }
        data.rows.emplace_back(line);
    }
    return result;
}

namespace {

// A level file found and read under the game's rules: only a regular file is opened (a pipe
// would never end), and none larger than the largest map the header may declare.
struct LevelBytes {
    LevelReadStatus status = LevelReadStatus::Ok; // NotFound, Unreadable or Damaged (too large)
    std::string message;                          // for the user, when not Ok
    std::string bytes;                            // the file, when Ok
};

// Resolves the name without regard to letter case, then reads through ReadRegularFile capped at
// kMaxLevelFileBytes. Each FileReadStatus becomes a status and a Czech message; `unreadable` fills
// both and returns a copy of `result`.
LevelBytes ReadLevelBytes(const std::filesystem::path& folder, std::string_view fileName) {
    LevelBytes result;
    const auto unreadable = [&](const std::string& why) {
        result.status = LevelReadStatus::Unreadable;
        result.message = "Soubor " + std::string(fileName) + " nelze přečíst (" + why + ").";
        return result;
    };
    std::error_code ec;
    const auto path = FindFileNoCase(folder, fileName);
    if (!path) {
        // Something else under that very name (a folder, a pipe) is not a level, but it is there.
        const auto exact = (folder.empty() ? std::filesystem::path(".") : folder) / std::string(fileName);
        // An entry under the exact name that the search did not yield counts as present but
        // unreadable. symlink_status does not follow links, so a dangling link also counts. An
        // error caught in `ec` counts as absent.
        if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec)))
            return unreadable(kNotRegularFileReason);
        result.status = LevelReadStatus::NotFound;
        result.message = NotFound(fileName);
        return result;
    }
    // Kind and size come from the opened file, so nothing swapped in after the look above is
    // read unchecked, and a pipe never blocks.
    FileReadResult file = ReadRegularFile(*path, kMaxLevelFileBytes);
    switch (file.status) {
    case FileReadStatus::Ok:
        break;
    // The file can vanish between the search and the open; that still reads as NotFound.
    case FileReadStatus::Missing:
        result.status = LevelReadStatus::NotFound;
        result.message = NotFound(fileName);
        return result;
    case FileReadStatus::NotRegular:
        return unreadable(kNotRegularFileReason);
    // A file past kMaxLevelFileBytes cannot hold any map the header may declare, so it is reported
    // as damaged without being read.
    case FileReadStatus::TooLarge:
        result.status = LevelReadStatus::Damaged;
        result.message =
            Damaged(fileName, "soubor je větší, než může být mapa " + std::to_string(kMaxLevelSide) + " × " +
                                  std::to_string(kMaxLevelSide));
        return result;
    case FileReadStatus::Unreadable:
        // Without an errno, a fixed phrase names the cause.
        return unreadable(file.error != 0 ? SystemReason(file.error) : "nelze jej otevřít");
    }
    result.bytes = std::move(file.bytes);
    return result;
}

} // namespace

LevelReadResult ReadLevelFile(const std::filesystem::path& folder, std::string_view fileName) {
    LevelBytes file = ReadLevelBytes(folder, fileName);
    if (file.status != LevelReadStatus::Ok) {
        // The game names a level it cannot open the same way, whatever stands in its way.
        LevelReadResult result;
        // Unreadable (a folder, a pipe, a denied file) becomes NotFound with its text. Damaged,
        // for an oversized file, passes through.
        result.status = file.status == LevelReadStatus::Unreadable ? LevelReadStatus::NotFound : file.status;
        result.message = file.status == LevelReadStatus::Unreadable ? NotFound(fileName) : file.message;
        return result;
    }
    return ParseLevelFile(file.bytes, fileName);
}

std::string EncodeEditorLevel(const EditorMap& map) {
    // Every side grows by kLevelFrame, so a 20 × 10 map is written as 34 × 24. That is the header
    // "1", " 34 ", " 24 ", then seven lines of 34 '0' bytes, ten lines of 7 '0' + 20 cells + 7
    // '0', and seven more frame lines, each ended by CR LF.
    const int fileWidth = map.width + 2 * kLevelFrame;
    const int fileHeight = map.height + 2 * kLevelFrame;
    const std::string floorLine(static_cast<size_t>(fileWidth), '0');
    const std::string frame(kLevelFrame, '0');
    std::string out;
    // Room for every line with its CR LF plus the header lines, to save reallocations.
    out.reserve(static_cast<size_t>(fileWidth + 2) * static_cast<size_t>(fileHeight + 3) + 16);
    out += "1\r\n";
    // The sizes are padded with blanks, which ParseHeaderNumber trims.
    out += " " + std::to_string(fileWidth) + " \r\n";
    out += " " + std::to_string(fileHeight) + " \r\n";
    for (int i = 0; i < kLevelFrame; ++i)
        out += floorLine + "\r\n";
    for (int y = 0; y < map.height; ++y) {
        out += frame;
        for (int x = 0; x < map.width; ++x) {
            int code = map.at(x, y);
            // Out-of-range codes the editor kept from a read are written as floor, so none of them
            // reaches the file.
            if (code < 0 || code > kMaxFileTileCode)
                code = TileFloor;
            out += static_cast<char>(code + kTileByteOffset);
        }
        out += frame + "\r\n";
    }
    for (int i = 0; i < kLevelFrame; ++i)
        out += floorLine + "\r\n";
    return out;
}

bool WriteEditorLevel(const std::filesystem::path& path, const EditorMap& map, std::string* error) {
    return WriteFileAtomically(path, EncodeEditorLevel(map), error);
}

// Unlike the game's reader, it splits all lines at once and ignores the format mark. It never
// checks the frame cells, the bottom frame or extra lines. When lines run out it stops quietly,
// leaving the remaining rows at code 0.
EditorReadResult ParseEditorLevel(std::string_view bytes, std::string_view fileName) {
    EditorReadResult result;
    const auto lines = SplitLines(bytes);
    int header[3] = {0, 0, 0};
    // The editor skips line 1, so only lines 2 and 3 must be numbers.
    if (lines.size() < 1) {
        result.status = LevelReadStatus::Damaged;
        result.message = Damaged(fileName, std::string("chybí ") + kHeaderNames[1]);
        return result;
    }
    for (int i = 1; i < 3; ++i) {
        if (static_cast<size_t>(i) >= lines.size()) {
            result.status = LevelReadStatus::Damaged;
            result.message = Damaged(fileName, std::string("chybí ") + kHeaderNames[i]);
            return result;
        }
        const HeaderNumber parsed = ParseHeaderNumber(lines[static_cast<size_t>(i)], header[i]);
        if (parsed != HeaderNumber::Ok) {
            result.status = LevelReadStatus::Damaged;
            result.message = Damaged(
                fileName, std::string(kHeaderNames[i]) +
                              (parsed == HeaderNumber::NotANumber ? " není číslo" : " je číslo mimo rozsah"));
            return result;
        }
    }
    // The inner size is the file size less the frame on both sides: a width of 34 gives w = 20,
    // and a width of 14 or less leaves nothing inside and is refused. The upper bound applies to
    // the file size.
    const int w = header[1] - 2 * kLevelFrame;
    const int h = header[2] - 2 * kLevelFrame;
    if (w < 1 || h < 1 || header[1] > kMaxLevelSide || header[2] > kMaxLevelSide) {
        result.status = LevelReadStatus::Damaged;
        result.message = Damaged(fileName, "nepřípustný rozměr mapy " + std::to_string(header[1]) + " × " +
                                               std::to_string(header[2]));
        return result;
    }
    result.map = EditorMap(w, h);
    size_t next = 3 + kLevelFrame; // skip the upper frame
    for (int row = 0; row < h && next < lines.size(); ++row, ++next) {
        const std::string_view line = lines[next];
        // A row must have the full file width, frame included. On a wrong length, the rows already
        // read stay in the map and rowsRead counts them.
        if (static_cast<int>(line.size()) != w + 2 * kLevelFrame) {
            result.status = LevelReadStatus::LineLength;
            result.message = LineLengthMessage(row, fileName);
            return result;
        }
        // Codes outside 0..138 are kept as they are and counted; the editor shows them as
        // empty cells and writes them as floor.
        for (int x = 0; x < w; ++x) {
            // The frame columns are skipped. With an offset of 48, codes run from -48 (byte 0)
            // upward; a blank gives -16.
            const int code =
                static_cast<unsigned char>(line[static_cast<size_t>(x + kLevelFrame)]) - kTileByteOffset;
            if (code < 0 || code > kMaxFileTileCode) {
                // The post-increment tests the old count, so only the first unknown cell sets
                // firstUnknown. heroStart is overwritten on each match, leaving the last one in
                // row order.
                if (result.unknownCodes++ == 0)
                    result.firstUnknown = std::make_pair(x, row);
            }
            if (code == TileHeroStart)
                result.heroStart = std::make_pair(x, row);
            result.map.at(x, row) = code;
        }
        // Set after each complete row, so it tells how many rows came from the file when the loop
        // ends early.
        result.rowsRead = row + 1;
    }
    return result;
}

// Every status and message from ReadLevelBytes passes through, so the editor can tell an
// unreadable file from a missing one.
EditorReadResult ReadEditorLevel(const std::filesystem::path& folder, std::string_view fileName) {
    LevelBytes file = ReadLevelBytes(folder, fileName);
    if (file.status != LevelReadStatus::Ok) {
        EditorReadResult result;
        result.status = file.status;
        result.message = file.message;
        return result;
    }
    return ParseEditorLevel(file.bytes, fileName);
}

} // namespace kelmot

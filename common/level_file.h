// The level file (".ZQT"): a text file of three header lines and the map lines, one byte
// per cell (tile code + 48), CR LF line ends. The game reads the whole map; the editor
// writes and reads only its inner area inside a frame of 7 floor cells.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmot {

// Width of the floor frame the editor writes round its map on every side.
inline constexpr int kLevelFrame = 7;
// Largest width or height a level file may declare; larger files are reported as damaged.
inline constexpr int kMaxLevelSide = 1024;
// Largest level file read at all: the largest map with CR LF line ends and generous room for
// the three header lines.
inline constexpr std::uintmax_t kMaxLevelFileBytes =
    static_cast<std::uintmax_t>(kMaxLevelSide) * (kMaxLevelSide + 2) + 256;

enum class LevelReadStatus {
    Ok,
    NotFound,   // the file cannot be opened
    LineLength, // a map line of the wrong length: the exact "NEODPOVIDA DELKA RADKU" text
    Damaged,    // anything else the file gets wrong (header, bytes, too many lines, too large)
    Unreadable, // the file is there but cannot be read (permissions, a folder, a pipe); only the
                // editor's reader tells it apart, for the game it is NotFound
};

// What the game's reader gets out of a level file.
struct LevelFileData {
    int formatMark = 0;
    int width = 0;
    int height = 0;
    // The map lines in file order, each exactly `width` bytes. May hold fewer than
    // `height` lines; the missing rows are floor.
    std::vector<std::string> rows;

    // Tile code of cell (x, y): the byte minus 48. Cells past the rows read are floor.
    int CodeAt(int x, int y) const;
};

struct LevelReadResult {
    LevelReadStatus status = LevelReadStatus::Ok;
    // Text for the user (UTF-8), empty when status is Ok.
    std::string message;
    LevelFileData data;

    bool ok() const { return status == LevelReadStatus::Ok; }
};

// Reads a level as the game does. `fileName` is what the messages name.
LevelReadResult ParseLevelFile(std::string_view bytes, std::string_view fileName);
// Opens `fileName` in `folder` (letter case ignored) and parses it.
LevelReadResult ReadLevelFile(const std::filesystem::path& folder, std::string_view fileName);

// The editor's map: width × height codes 0..138, row by row (index x + y·width).
struct EditorMap {
    int width = 0;
    int height = 0;
    std::vector<int> cells;

    EditorMap() = default;
    EditorMap(int w, int h) : width(w), height(h), cells(static_cast<size_t>(w) * h, 0) {}
    int& at(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
    int at(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }
};

struct EditorReadResult {
    LevelReadStatus status = LevelReadStatus::Ok;
    std::string message;
    // With LineLength the map holds the rows read before the bad line and floor below;
    // with NotFound or a damaged header it is empty. Cells keep whatever code their byte
    // gives, also outside 0..138 (byte − 48, from −48 up).
    EditorMap map;
    int rowsRead = 0;
    int unknownCodes = 0;                            // cells read with a code outside 0..138
    std::optional<std::pair<int, int>> firstUnknown; // (x, row) of the first of them, row by row
    std::optional<std::pair<int, int>> heroStart;    // the last cell holding 135

    bool ok() const { return status == LevelReadStatus::Ok; }
};

// The bytes the editor writes for its map (frame included, CR LF line ends).
// Codes outside 0..138 are written as floor.
std::string EncodeEditorLevel(const EditorMap& map);

// Writes the editor's map to `path`, replacing the old file atomically.
bool WriteEditorLevel(const std::filesystem::path& path, const EditorMap& map, std::string* error = nullptr);

// Reads the inner area of a level file as the editor does.
EditorReadResult ParseEditorLevel(std::string_view bytes, std::string_view fileName);
EditorReadResult ReadEditorLevel(const std::filesystem::path& folder, std::string_view fileName);

// The text of a map line of the wrong length, exactly as the programs show it.
std::string LineLengthMessage(int row, std::string_view fileName);

// Splits text into lines at CR LF, LF or a lone CR. A final line end makes no empty line.
std::vector<std::string_view> SplitLines(std::string_view bytes);

} // namespace kelmot

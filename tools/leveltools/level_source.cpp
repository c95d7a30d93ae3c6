/*
 * Turns a level's source text into the editor's map. Header lines are read as `key = value` pairs
 * until the `map` line, and every later line is one picture row. Rows are checked for equal length
 * and a 5 × 5 minimum. Each symbol becomes an editor code; a room letter must form its whole
 * stamped block, with `*` on the block's bottle spot. The margin and wall ring are then checked,
 * and the walls are pieced from the seed. Errors are collected rather than thrown, and each phase
 * returns early when earlier errors exist, so the map is stored only when the whole source passed.
 */
#include "tools/leveltools/level_source.h"

#include "common/map_legend.h"
#include "common/tiles.h"
#include "common/wall_tiling.h"

#include <charconv>

namespace kelmot::leveltools {

namespace {

constexpr char kBottleSymbol = '*';

// Only spaces and tabs are stripped, at both ends.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string FormatSourceError(const SourceError& error) {
    std::string out = "line " + std::to_string(error.line);
    if (error.column > 0)
        out += ", column " + std::to_string(error.column);
    return out + ": " + error.text;
}

LevelSourceResult ParseLevelSource(std::string_view text) {
    LevelSourceResult result;
    // Each fault is only recorded and parsing goes on, so one run reports every header or symbol
    // fault at once.
    auto fail = [&result](int line, int column, std::string message) {
        result.errors.push_back({line, column, std::move(message)});
    };
    const auto lines = SplitLines(text);
    size_t i = 0;
    bool sawMap = false;
    for (; i < lines.size(); ++i) {
        const std::string_view line = Trim(lines[i]);
        const int lineNo = static_cast<int>(i) + 1;
        if (line.empty() || line.front() == ';')
            continue;
        if (line == "map") {
            sawMap = true;
            // `break` skips the loop's own `++i`, so it is done here; `i` then indexes the first
            // picture row, the line after `map`.
            ++i;
            break;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            fail(lineNo, 0, "expected 'key = value' or 'map'");
            continue;
        }
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        if (key == "name") {
            result.source.name = std::string(value);
        } else if (key == "seed") {
            std::uint32_t seed = 0;
            // `from_chars` fails on an empty value or on overflow, and the end check also rejects
            // trailing characters such as `12x`.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size())
                fail(lineNo, 0, "seed must be a whole number 0..4294967295");
            else
                result.source.seed = seed;
        } else {
            fail(lineNo, 0, "unknown key '" + std::string(key) + "'");
        }
    }
    if (!sawMap) {
        fail(static_cast<int>(lines.size()), 0, "no 'map' line: the picture is missing");
        return result;
    }

    // The picture: every line after "map", trailing empty lines dropped.
    const size_t firstRowLine = i;
    std::vector<std::string_view> rows(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
    // Only trailing blank lines are dropped; a blank line between rows stays and fails the length
    // check.
    while (!rows.empty() && Trim(rows.back()).empty())
        rows.pop_back();
    if (rows.empty()) {
        fail(static_cast<int>(firstRowLine) + 1, 0, "the picture is empty");
        return result;
    }
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    auto lineOf = [firstRowLine](int y) { return static_cast<int>(firstRowLine) + y + 1; };
    for (int y = 0; y < height; ++y)
        if (static_cast<int>(rows[static_cast<size_t>(y)].size()) != width)
            fail(lineOf(y), 0,
                 "row is " + std::to_string(rows[static_cast<size_t>(y)].size()) +
                     " cells long, the first row " + std::to_string(width));
    if (width < 5 || height < 5)
        fail(lineOf(0), 0, "the picture must be at least 5 × 5 (margin, ring and one inner cell)");
    // The symbol scan indexes every row up to `width`, so it runs only once all rows have that
    // length.
    if (!result.errors.empty())
        return result;

    EditorMap map(width, height);
    // Marks cells already used by a room block, so the block's other letters are not read as new
    // anchors.
    std::vector<bool> claimed(static_cast<size_t>(width) * height, false);
    auto symbolAt = [&rows](int x, int y) { return rows[static_cast<size_t>(y)][static_cast<size_t>(x)]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (claimed[static_cast<size_t>(y) * width + x])
                continue;
            const char c = symbolAt(x, y);
            if (IsRoomSymbol(c)) {
                // The first unclaimed cell of a block, row by row, is its top-left anchor.
                const int room = c - 'A';
                const RoomStamp& stamp = kRoomStamps[room];
                bool whole = true;
                for (int r = 0; r < stamp.height && whole; ++r) {
                    for (int col = 0; col < stamp.width && whole; ++col) {
                        const int cx = x + col;
                        const int cy = y + r;
                        const bool spot = RoomStampCode(room, col, r) == TileBottle;
                        const char want = spot ? kBottleSymbol : c;
                        // A block cell fails when it lies past the picture, was already claimed,
                        // or holds the wrong symbol. The `whole` test stops at the first failure,
                        // so a broken block gives one error.
                        if (cx >= width || cy >= height || claimed[static_cast<size_t>(cy) * width + cx] ||
                            symbolAt(cx, cy) != want) {
                            // Clamped so a block that overruns the edge is reported at the last
                            // row or column instead.
                            fail(lineOf(std::min(cy, height - 1)), std::min(cx, width - 1) + 1,
                                 std::string("room ") + c + " anchored at column " + std::to_string(x + 1) +
                                     " needs '" + want + "' here (the block is " +
                                     std::to_string(stamp.width) + " × " + std::to_string(stamp.height) +
                                     ", its bottle spot '*')");
                            whole = false;
                        }
                    }
                }
                if (!whole) {
                    // Take the block's cells out of the scan anyway, so that one fault is
                    // reported once and not again from every letter of the block.
                    for (int r = 0; r < stamp.height && y + r < height; ++r)
                        for (int col = 0; col < stamp.width && x + col < width; ++col) {
                            const char got = symbolAt(x + col, y + r);
                            // Only the block's letter and `*` are claimed; any other symbol inside
                            // the block's area is still read on its own.
                            if (got == c || got == kBottleSymbol)
                                claimed[static_cast<size_t>(y + r) * width + x + col] = true;
                        }
                    continue;
                }
                for (int r = 0; r < stamp.height; ++r)
                    for (int col = 0; col < stamp.width; ++col) {
                        claimed[static_cast<size_t>(y + r) * width + x + col] = true;
                        map.at(x + col, y + r) = RoomStampCode(room, col, r);
                    }
                continue;
            }
            if (c == kBottleSymbol) {
                fail(lineOf(y), x + 1, "a bottle spot '*' exists only inside a room block");
                continue;
            }
            const int code = LegendCode(c);
            // The placed-bottle code is refused here even though the legend knows a symbol for it.
            if (code < 0 || code == TileBottlePlaced) {
                fail(lineOf(y), x + 1, std::string("unknown symbol '") + c + "'");
                continue;
            }
            map.at(x, y) = code;
        }
    }

    // The shape the editor gives every map: floor margin, closed wall ring.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Example: with width 7, columns 0 and 6 are margin, and columns 1 and 5 are ring on
            // every row that is not margin.
            const bool margin = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const bool ring = !margin && (x == 1 || y == 1 || x == width - 2 || y == height - 2);
            if (margin && map.at(x, y) != TileFloor)
                fail(lineOf(y), x + 1, "the outer margin must be floor '.'");
            else if (ring && !IsWallCode(map.at(x, y)))
                fail(lineOf(y), x + 1, "the ring at distance 1 from the edge must be wall '#'");
        }
    }
    if (!result.errors.empty())
        return result;

    // Walls are pieced only after every check passed, so a failed parse never pieces walls.
    WallLookSource looks(result.source.seed);
    TileAllWalls(map, looks);
    result.source.map = std::move(map);
    return result;
}

} // namespace kelmot::leveltools

// The briefing file: blocks of Czech text, one per numbered level, each headed by a line that
// holds the level's number and closed by an empty line. Windows-1250, CR LF line ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmot {

inline constexpr int kBriefingLevels = 10;

struct BriefingBuild {
    std::string bytes;               // the file, Windows-1250 with CR LF
    std::vector<std::string> errors; // "line N: ..." for the source, empty when all is well
};

// Turns the UTF-8 source (LF or CR LF line ends) into the briefing file and checks the
// result as CheckBriefingFile does. A character Windows-1250 cannot hold is an error.
BriefingBuild BuildBriefing(std::string_view utf8);

// The number the menu reads at the start of a line while it looks for a level's header:
// leading blanks skipped, a decimal number up to the first character that cannot continue
// it, rounded half to even; 0 when the line starts with no number.
long BriefingLineValue(std::string_view line);

// Every rule the menu's reading relies on: CR LF after every line, only printable
// Windows-1250 bytes, headers 1..10 in order each on a line of its own, each followed by
// text lines and an empty line, and no text line that starts with a number (a line starting
// with 1..10 would be taken for a header). Returns the faults, "line N: ...".
std::vector<std::string> CheckBriefingFile(std::string_view bytes);

// The text the menu shows for `level`: the lines after the first line whose value is the
// level, each followed by CR LF, up to and including the empty line that ends the block.
// Empty optional when no line has that value.
std::optional<std::string> BriefingTextFor(std::string_view bytes, int level);

} // namespace kelmot

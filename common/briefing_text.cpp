/*
 * Builds, checks and reads the briefing file. BuildBriefing converts each UTF-8 source line to
 * Windows-1250, flags any line that does not survive the round trip, joins the lines with CR LF
 * and then runs CheckBriefingFile on the bytes. CheckBriefingFile makes two passes: one over the
 * raw bytes for line ends and unprintable characters, and one over the split lines for the header,
 * text and empty-line structure of the blocks. BriefingTextFor finds a block through
 * BriefingLineValue, the way the menu reads it, so the checker's rules on headers and number-led
 * text lines are what keep that lookup landing on the right header.
 */
#include "common/briefing_text.h"

#include "common/cp1250.h"
#include "common/level_file.h"

#include <algorithm>
#include <cmath>

namespace kelmot {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when the line, after blanks, starts the way a number does.
bool StartsWithNumber(std::string_view line) {
    // A sign and then one optional point may come before the digit, so "-3", "+.5" and ".7" count
    // while "-x" or "." alone do not. This matches what BriefingLineValue reads as a number.
    line = Trim(line);
    size_t i = 0;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        ++i;
    if (i < line.size() && line[i] == '.')
        ++i;
    return i < line.size() && IsDigit(line[i]);
}

// A header: the level number alone on its line.
std::optional<int> HeaderNumber(std::string_view line) {
    line = Trim(line);
    // Only one or two digits qualify, so "7" and "10" are headers but "100" or "1 2" are not. A
    // longer number falls through to the text-outside-a-block fault.
    if (line.empty() || line.size() > 2)
        return std::nullopt;
    int value = 0;
    for (char c : line) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string At(size_t index) {
    return "line " + std::to_string(index + 1) + ": ";
}

} // namespace

long BriefingLineValue(std::string_view line) {
    // Digits before and after one point build a double. For example, " -2.5x" skips the blank,
    // takes sign -1, reads 2 and then .5, stops at x, and rounds -2.5 to -2.
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    double sign = 1.0;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        sign = line[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    double value = 0.0;
    bool any = false;
    while (i < line.size() && IsDigit(line[i])) {
        value = value * 10.0 + (line[i] - '0');
        any = true;
        ++i;
    }
    if (i < line.size() && line[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < line.size() && IsDigit(line[i])) {
            value += (line[i] - '0') * scale;
            scale /= 10.0;
            any = true;
            ++i;
        }
    }
    // A sign or a point with no digit after it counts as 0, like a line with no number at all.
    if (!any)
        return 0;
    // The default rounding: half to even. Longer numbers are held at 10^15, far from any
    // level's number, as converting them to a long could overflow.
    const double rounded = std::nearbyint(sign * value);
    constexpr double kLimit = 1e15;
    return static_cast<long>(std::clamp(rounded, -kLimit, kLimit));
}

BriefingBuild BuildBriefing(std::string_view utf8) {
    BriefingBuild build;
    const auto lines = SplitLines(utf8);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string bytes = Utf8ToCp1250(lines[i]);
        // Converting back and comparing catches both a character replaced by the fallback byte and
        // malformed UTF-8. The line is still appended, so the structural check sees every line.
        if (Cp1250ToUtf8(bytes) != lines[i])
            build.errors.push_back(At(i) + "a character that Windows-1250 cannot hold");
        build.bytes += bytes;
        build.bytes += "\r\n";
    }
    for (std::string& fault : CheckBriefingFile(build.bytes))
        build.errors.push_back(std::move(fault));
    return build;
}

std::vector<std::string> CheckBriefingFile(std::string_view bytes) {
    std::vector<std::string> faults;
    // Line ends and bytes.
    size_t lineIndex = 0;
    // lineIndex advances only on LF, so a lone CR is reported on the line it ends and does not
    // start a new one.
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\n')
                faults.push_back(At(lineIndex) + "CR without LF");
            continue;
        }
        if (b == '\n') {
            if (i == 0 || bytes[i - 1] != '\r')
                faults.push_back(At(lineIndex) + "LF without CR");
            ++lineIndex;
            continue;
        }
        const char32_t cp = Cp1250ToCodePoint(b);
        // Controls below 0x20 and the range 0x7F..0x9F are refused, which also covers the
        // undefined bytes, since they map into that range.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
            faults.push_back(At(lineIndex) + "byte " + std::to_string(b) +
                             " is no printable Windows-1250 character");
    }
    // An empty file passes this test but fails the final check that the blocks reach the last
    // level.
    if (!bytes.empty() && bytes.back() != '\n')
        faults.push_back(At(lineIndex) + "the last line has no CR LF");

    // Blocks.
    const auto lines = SplitLines(bytes);
    // expected is the next header number wanted. inBlock means a header has been seen and its
    // closing empty line has not. textLines counts the lines of the open block.
    int expected = 1;
    bool inBlock = false;
    int textLines = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // A line of only blanks counts as empty, both to close a block and to be skipped between
        // blocks.
        const bool empty = Trim(line).empty();
        if (inBlock) {
            if (empty) {
                if (textLines == 0)
                    faults.push_back(At(i) + "the block of level " + std::to_string(expected - 1) +
                                     " has no text");
                inBlock = false;
            } else if (StartsWithNumber(line)) {
                faults.push_back(At(i) + "a text line must not start with a number");
            } else {
                ++textLines;
            }
            continue;
        }
        if (empty)
            continue;
        const auto header = HeaderNumber(line);
        if (!header) {
            faults.push_back(At(i) + "text outside a block (a block starts with its level number alone)");
            continue;
        }
        if (*header != expected)
            faults.push_back(At(i) + "header " + std::to_string(*header) + " where level " +
                             std::to_string(expected) + " was expected");
        // Counting resumes from the header found, so one misnumbered block gives a single fault.
        // Headers 1, 3, 4 report only the 3.
        expected = *header + 1;
        inBlock = true;
        textLines = 0;
    }
    if (inBlock)
        faults.push_back(At(lines.size()) + "the last block has no closing empty line");
    // expected is the last header plus one. If the last header is 9, then 10 <= 10 gives a fault.
    if (expected <= kBriefingLevels)
        faults.push_back("the blocks end before level " + std::to_string(kBriefingLevels));
    return faults;
}

std::optional<std::string> BriefingTextFor(std::string_view bytes, int level) {
    const auto lines = SplitLines(bytes);
    size_t i = 0;
    // The search uses the menu's rounding, not HeaderNumber, so the first line whose value rounds
    // to the level wins. For level 2 a line "1.6" would match, which is why text lines must not
    // start with a number.
    while (i < lines.size() && BriefingLineValue(lines[i]) != level)
        ++i;
    if (i == lines.size())
        return std::nullopt;
    std::string text;
    // Lines are copied with CR LF restored, and the closing empty line is copied before the loop
    // stops. Without one, the text runs to the end of the file.
    for (++i; i < lines.size(); ++i) {
        text += std::string(lines[i]) + "\r\n";
        if (lines[i].empty())
            break;
    }
    return text;
}

} // namespace kelmot

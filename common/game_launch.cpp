/*
 * Builds the command that starts one level: the game program in the given folder, with one level
 * argument.
 */
#include "common/game_launch.h"

#include <algorithm>
#include <cstdio>

namespace kelmot {

std::string LevelArgument(int level) {
    char text[8];
    // Clamping keeps four characters: 7 gives "ZQ07", 150 gives "ZQ99", -3 gives "ZQ00".
    std::snprintf(text, sizeof text, "ZQ%02d", std::clamp(level, 0, 99));
    return text;
}

GameCommandLine GameCommandFor(const std::filesystem::path& programFolder,
                               const std::filesystem::path& workingDir, int level) {
    return GameCommandLine{programFolder / kGameProgramName, {LevelArgument(level)}, workingDir};
}

} // namespace kelmot

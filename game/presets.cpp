/*
 * Turns stored setting numbers into concrete presets. The colour depth picks a sheet file and key
 * colour, each speed or IQ index is looked up in a fixed table, and level numbers become file
 * names.
 */
#include "game/presets.h"

#include "common/media_files.h"
#include "common/sprite_sheet.h"

#include <array>
#include <cstdio>

namespace kelmot {

namespace {

constexpr std::array<GameSpeedPreset, 4> kGameSpeeds{{{8, 1, 1}, {4, 1, 4}, {4, 2, 4}, {2, 2, 8}}};
constexpr int kDefaultGameSpeed = 2;
constexpr std::array<EnemySpeedPreset, 3> kEnemySpeeds{{{2, 4, 4}, {1, 1, 2}, {1, 1, 1}}};
constexpr int kDefaultEnemySpeed = 1;
constexpr std::array<int16_t, 3> kChaseDepths{80, 40, 10};
constexpr int kDefaultEnemyIq = 2;

// Gives table[index] for index 0..N−1, else table[fallback], so fallback must itself be a valid
// index: gameSpeed 7 or −1 gives kGameSpeeds[2] = {4, 2, 4}.
template <typename T, size_t N>
const T& Pick(const std::array<T, N>& table, int16_t index, int fallback) {
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)]
                                                        : table[static_cast<size_t>(fallback)];
}

} // namespace

ColourPreset ColourPresetFor(int16_t colourDepth) {
    if (colourDepth == 0)
        return {kSheetFile16, kKeyColour16, 16};
    return {kSheetFile8, kKeyColour8, 8};
}

GameSpeedPreset GameSpeedPresetFor(int16_t gameSpeed) {
    return Pick(kGameSpeeds, gameSpeed, kDefaultGameSpeed);
}

EnemySpeedPreset EnemySpeedPresetFor(int16_t enemySpeed) {
    return Pick(kEnemySpeeds, enemySpeed, kDefaultEnemySpeed);
}

int16_t ChaseDepthFor(int16_t enemyIq) {
    return Pick(kChaseDepths, enemyIq, kDefaultEnemyIq);
}

std::string LevelFileName(int levelNumber) {
    char digits[16];
    // %02d pads to at least two digits: 3 gives "Level03.ZQT", 123 gives "Level123.ZQT".
    std::snprintf(digits, sizeof digits, "%02d", levelNumber);
    return std::string("Level") + digits + ".ZQT";
}

} // namespace kelmot

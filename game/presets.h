// What the game derives from the settings record: file names, colour mode and the speed presets.
#pragma once

#include "common/settings.h"

#include <cstdint>
#include <string>

namespace kelmot {

struct ColourPreset {
    std::string sheetFileName;
    int32_t keyColour = 0;
    int16_t colourBits = 0;
};

struct GameSpeedPreset {
    int16_t heroStep = 0;
    int16_t frameDiv = 0;
    int16_t slowDiv = 0;
};

struct EnemySpeedPreset {
    int16_t bossSpeed = 0;
    int16_t secretSpeed = 0;
    int16_t guardSpeed = 0;
};

// colourDepth 0 is the 16-bit sheet; any other value the 256-colour one.
ColourPreset ColourPresetFor(int16_t colourDepth);
// Values outside the menu's lists take the menu's reset choice ("Pomalu", "Normálně",
// "Normální (rychlé)"), so a damaged settings file can never stop the loop from drawing.
GameSpeedPreset GameSpeedPresetFor(int16_t gameSpeed);
EnemySpeedPreset EnemySpeedPresetFor(int16_t enemySpeed);
int16_t ChaseDepthFor(int16_t enemyIq);

// "Level" + two digits + ".ZQT".
std::string LevelFileName(int levelNumber);

} // namespace kelmot

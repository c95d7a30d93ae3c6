// Play through the real game loop: levels drawn as small text pictures, keys given per
// frame, a look at the game after every frame.
#pragma once

#include "common/map_legend.h"
#include "common/tiles.h"
#include "game_test_support.h"

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelmot::testing {

// The code of one cell of a text picture, in the legend of common/map_legend.h ('@' hero,
// '*' bottle spot, 'v' placed bottle, 'A' a room picture, '1' '3' '4' the enemies, ...).
inline int PictureCode(char c) {
    const int code = LegendCode(c);
    if (code < 0)
        throw std::invalid_argument(std::string("no tile for '") + c + "'");
    return code;
}

// Level file rows of a picture.
inline std::vector<std::string> PictureRows(const std::vector<std::string>& picture) {
    std::vector<std::string> rows;
    for (const std::string& line : picture) {
        std::string row;
        for (char c : line)
            row += CodeByte(PictureCode(c));
        rows.push_back(row);
    }
    return rows;
}

// Settings for quick scenarios: a step of 8 ticks, a frame on every pass and an animation
// step on every frame, sound effects on, no music.
inline SettingsRecord QuickSettings() {
    SettingsRecord s;
    s.gameSpeed = 0;
    s.enemyIq = 2;
    s.enemySpeed = 1;
    s.colourDepth = 1;
    s.soundOn = kTrue;
    s.music = 0;
    return s;
}

// The menu's defaults after "Reset".
inline SettingsRecord MenuDefaultSettings() {
    SettingsRecord s;
    s.gameSpeed = 2;
    s.enemyIq = 2;
    s.enemySpeed = 1;
    s.colourDepth = 1;
    s.soundOn = kTrue;
    s.music = 3;
    return s;
}

using KeySet = std::set<int32_t>;

struct PlayRig : GameRig {
    std::string commandLine = "ZQ01";
    // Runs once before the first tick reads the keys, with the level loaded.
    std::function<void(Game&)> beforeFirstTick;
    // Keys held in frame f (0-based); asked again at every key poll of the frame.
    std::function<KeySet(int64_t frame)> keys;
    // Called after every finished frame (flip) with the number of flips so far.
    std::function<void(int64_t flips)> afterFrame;
    // ESC is held from this frame on, so that every run ends.
    int64_t escapeFrame = 2000;

    PlayRig(const std::vector<std::string>& picture, const SettingsRecord& settings = QuickSettings(),
            const std::string& levelFile = "Level01.ZQT") {
        WriteSettings(settings);
        WriteLevel(levelFile, PictureRows(picture));
    }

    Game& g() { return *game; }

    // Form_Load and Form_Activate: the whole run, up to the armed end screen.
    void Run() {
        bool started = false;
        device.keyScript = [this, &started](int32_t key, int64_t flips) {
            if (!started) {
                started = true;
                if (beforeFirstTick)
                    beforeFirstTick(*game);
            }
            if (key == VkEscape && flips >= escapeFrame)
                return true;
            return keys ? keys(flips).count(key) != 0 : false;
        };
        device.onFlip = [this](int64_t flips) {
            if (afterFrame)
                afterFrame(flips);
        };
        game->Form_Load(commandLine);
        game->Form_Activate();
    }

    std::vector<int64_t> Sounds() const {
        std::vector<int64_t> out;
        for (const DeviceCall& call : device.CallsNamed("PlaySound"))
            out.push_back(call.args[0]);
        return out;
    }

    int CountCells(int code) const {
        int n = 0;
        for (int y = 0; y < game->level.height; ++y)
            for (int x = 0; x < game->level.width; ++x)
                n += game->level.cells.At(x, y) == code;
        return n;
    }
};

} // namespace kelmot::testing

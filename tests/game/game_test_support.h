// Shared helpers of the game tests: a game wired to the recording device, the scripted
// window and the settable clock, in a folder of its own.
#pragma once

#include "common/settings.h"
#include "game/fake/fake_clock.h"
#include "game/fake/fake_game_window.h"
#include "game/fake/recording_sprite_device.h"
#include "game/game.h"
#include "tests/support/temp_dir.h"

#include <memory>
#include <string>
#include <vector>

namespace kelmot::testing {

// Level file bytes: header "1", width, height, then the rows as given (CR LF everywhere).
inline std::string LevelBytes(const std::vector<std::string>& rows, int width = -1, int height = -1) {
    const int w = width >= 0 ? width : (rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    const int h = height >= 0 ? height : static_cast<int>(rows.size());
    std::string out = "1\r\n " + std::to_string(w) + " \r\n " + std::to_string(h) + " \r\n";
    for (const std::string& row : rows)
        out += row + "\r\n";
    return out;
}

// A map of floor with a ring of wall (code 1) round it.
inline std::vector<std::string> WalledRows(int width, int height) {
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '0'));
    for (int x = 0; x < width; ++x) {
        rows.front()[static_cast<size_t>(x)] = '1';
        rows.back()[static_cast<size_t>(x)] = '1';
    }
    for (auto& row : rows) {
        row.front() = '1';
        row.back() = '1';
    }
    return rows;
}

// The byte of a tile code in a level file.
inline char CodeByte(int code) {
    return static_cast<char>(code + 48);
}

struct GameRig {
    TempDir dir;
    RecordingSpriteDevice device;
    FakeGameWindow window;
    FakeClock clock;
    std::unique_ptr<Game> game;

    GameRig() { game = std::make_unique<Game>(device, window, clock, dir.path()); }

    void WriteSettings(const SettingsRecord& record) const {
        const auto bytes = EncodeSettings(record);
        dir.Write(kSettingsFileName, std::string(bytes.begin(), bytes.end()));
    }
    void WriteLevel(const std::string& name, const std::vector<std::string>& rows) const {
        dir.Write(name, LevelBytes(rows));
    }
    // Holds ESC from the given flip on, so that the loop ends there.
    void EscapeAfterFlips(int64_t flips) {
        device.keyScript = [flips](int32_t key, int64_t done) { return key == VkEscape && done >= flips; };
    }
};

} // namespace kelmot::testing

/*
 * Loads the chosen level into the game state. It picks the player's or the shipped file, rejects
 * unreadable or oversized maps, and copies each code into the cell grid. Hero and enemy starts
 * become floor, toilets are listed, and bottles and money are counted to set the bars. AddEnemy
 * builds each enemy actor and tallies it in the enemyCount grid.
 */
#include "common/data_paths.h"
#include "common/file_io.h"
#include "common/level_file.h"
#include "common/tiles.h"
#include "game/game.h"

namespace kelmot {

namespace {

// Largest map side whose pixel positions (64 per cell, offset by the hero's screen place)
// still fit the game's 16-bit coordinates.
constexpr int kMaxPlayableSide = 511;

// The message names the file and the kMaxPlayableSide limit on both sides.
std::string TooLargeMessage(std::string_view fileName) {
    return "Mapa v souboru " + std::string(fileName) + " je pro hru příliš velká (nejvýše " +
           std::to_string(kMaxPlayableSide) + " × " + std::to_string(kMaxPlayableSide) + " polí).";
}

} // namespace

// Returns false only after the message is shown, failed is set and the window is closed; the
// caller must then stop.
bool Game::LoadLevel() {
    enemies.assign(1, Actor{});
    toilets.assign(1, ToiletEntry{});

    // The player's own level is theirs; the shipped sample stands in until they have one.
    const bool own =
        levelNumber == kUserLevelNumber && FindFileNoCase(playerFolder, levelFileName).has_value();
    // A non-empty read message counts as failure, so the size check below applies only to a good
    // read.
    const LevelReadResult read = ReadLevelFile(own ? playerFolder : folder, levelFileName);
    std::string failure = read.message;
    if (read.ok() && (read.data.width > kMaxPlayableSide || read.data.height > kMaxPlayableSide))
        failure = TooLargeMessage(levelFileName);
    if (!failure.empty()) {
        // A damaged level ends the program before any media are started.
        window.ShowMessage(failure, kProgramTitle, MessageIcon::Critical);
        failed = true;
        CloseWindow();
        return false;
    }

    const LevelFileData& data = read.data;
    // Resets every field, so the bars and steps of an earlier level never carry over; bottleStep
    // stays 0 here when there are no bottles.
    level = LevelInfo{};
    level.formatMark = static_cast<int16_t>(data.formatMark);
    level.width = static_cast<int16_t>(data.width);
    level.height = static_cast<int16_t>(data.height);
    // Reset takes inclusive bounds, so both grids get one extra zero column and row beyond the
    // map.
    level.cells.Reset(level.width, level.height);
    enemyCount.Reset(level.width, level.height);

    // The counters are 16-bit in the record; the raw counts are kept wider so that a
    // crowded map cannot wrap them.
    int bottleCount = 0;
    int moneyCount = 0;
    size_t toiletCount = 0;
    for (int row = 0; row < static_cast<int>(data.rows.size()); ++row) {
        for (int x = 0; x < data.width; ++x) {
            const int code = data.CodeAt(x, row);
            level.cells(x, row) = code;
            const auto cx = static_cast<int16_t>(x);
            const auto cy = static_cast<int16_t>(row);
            switch (code) {
            case TileBottle:
                ++bottleCount;
                break;
            case TileMoney:
                ++moneyCount;
                break;
            case TileToilet:
                // The list starts with one blank entry that the first toilet overwrites; with no
                // toilets that blank entry stays.
                toilets.resize(toiletCount + 1);
                toilets[toiletCount] = ToiletEntry{cx, cy, false};
                ++toiletCount;
                break;
            // With several start cells the last one in row order wins.
            case TileHeroStart:
                hero.tileX = cx;
                hero.tileY = cy;
                level.cells(x, row) = TileFloor;
                break;
            case TileBoss:
            case TileGuard:
            case TileSecret:
                // Kind 1 is the boss, 3 the guard, 4 the secret enemy.
                AddEnemy(cx, cy, code == TileBoss ? 1 : code == TileGuard ? 3 : 4);
                level.cells(x, row) = TileFloor;
                break;
            default:
                break;
            }
        }
    }

    // Money step, e.g. 7 money cells: 320 / 7 = 45, so collecting all of them raises the bar to
    // 315.
    if (moneyCount > 0)
        level.moneyStep = static_cast<int16_t>(320 / moneyCount);
    else
        level.moneyStep = 1;
    level.moneyBar = 0;
    if (bottleCount > 0)
        level.bottleStep = static_cast<int16_t>(320 / bottleCount);
    // Bottle bar, e.g. 3 spots: step 106, bar 318. With no spots the step is 0, so the bar starts
    // at 0 and the exit is open.
    level.bottleBar = static_cast<int16_t>(bottleCount * level.bottleStep);
    return true;
}

void Game::AddEnemy(int16_t x, int16_t y, int32_t kind) {
    Actor enemy;
    enemy.tileX = x;
    enemy.tileY = y;
    // Enemy pixels are plain tile × 64, without the hero's screen offset that PlaceHero applies.
    enemy.pixelX = static_cast<int16_t>(64 * x);
    enemy.pixelY = static_cast<int16_t>(64 * y);
    enemy.firstFrame = 72;
    enemy.lastFrame = 95;
    enemy.frame = 72;
    enemy.animMode = ModeWalking;
    enemy.dir = DirNone;
    enemy.facing = DirDown;
    enemy.kind = kind;
    // Any kind other than 1 or 3 gets secretSpeed.
    enemy.speed = kind == 1 ? bossSpeed : kind == 3 ? guardSpeed : secretSpeed;
    enemies.push_back(enemy);
    // Only cells inside the grid's bounds are counted.
    if (enemyCount.Contains(x, y))
        enemyCount(x, y) += 1;
}

} // namespace kelmot

// The game window: all state of one run of the game and the procedures that work on it.
// The procedures are spread over several files by concern:
//   game_startup.cpp   Form_Load, LoadConfig, Form_Activate, InitMedia, RunGame, Form_KeyPress
//   level_loading.cpp  LoadLevel, AddEnemy
//   drawing.cpp        DrawMap, DrawStatus
//   hero.cpp           PlaceHero, UpdateHero, ReadKeys, DrawHero
//   enemies.cpp        BuildChaseBase, BuildChaseField, UpdateEnemies, ChooseEnemyStep,
//                      EnemyGoOn, EnemyTurnAside, MarkEnemyCell, DrawEnemies
//   actions.cpp        AnimateFlush, AnimateHero, AnimateEnemies
//   pause.cpp          PauseWanted, RunPause
//   end_game.cpp       EndOfGame, ArmEndScreen
// The device, the window and the clock are interfaces; the game never sees SDL.
#pragma once

#include "common/settings.h"
#include "game/actor.h"
#include "game/chase_field.h"
#include "game/clock.h"
#include "game/game_window.h"
#include "game/level_info.h"
#include "game/random_cell.h"
#include "game/sprite_device.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kelmot {

// Why the main loop ended.
enum EndState : int32_t {
    EndNone = 0,
    EndCompleted = 1,
    EndCaught = 2,
    EndQuit = 3,
};

// Title of the program's own message boxes.
inline constexpr std::string_view kProgramTitle = "Kelmot";

class Game {
public:
    // `folder` is where the settings and the level are read (the current directory of the
    // program). The device opens its sheet and sounds by the bare names it is given.
    Game(SpriteDevice& device, GameWindow& window, Clock& clock, std::filesystem::path folder = ".");

    // ---- Start-up and main loop (game_startup.cpp) ----
    // Checks the command line (the program's argument string) and reads the configuration.
    void Form_Load(std::string_view commandLine);
    void LoadConfig();
    // Builds the level and runs the game; returns when the loop and the end branch are over.
    void Form_Activate();
    // Starts graphics and sound and loads all media. False when the window has been closed
    // because graphics or sound failed.
    bool InitMedia();
    void RunGame();
    // A key that types a character: closes the window once the end screen takes keys.
    void Form_KeyPress(int keyAscii);
    // True once the window is closed: the program ends.
    bool WindowClosed() const { return windowClosed; }

    // ---- Level (level_loading.cpp) ----
    // Reads levelFileName. On a damaged file shows the message and closes the window,
    // returning false.
    bool LoadLevel();
    void AddEnemy(int16_t x, int16_t y, int32_t kind);

    // ---- Drawing (drawing.cpp) ----
    void DrawMap(int16_t viewX, int16_t viewY);
    void DrawStatus();

    // ---- Hero (hero.cpp) ----
    void PlaceHero(int16_t x, int16_t y, int32_t facingDir);
    void UpdateHero();
    void ReadKeys();
    void DrawHero();
    // Writes a pushed piece into the cell it moved to and frees the cell it left, in the map
    // and in the chase base.
    void FinishPush(int16_t fromX, int16_t fromY, int16_t toX, int16_t toY, int32_t tile);
    void DrawPushedPiece();

    // ---- Enemies and the chase field (enemies.cpp) ----
    // chaseBase from the map: floor cells free, every other cell a wall.
    void BuildChaseBase();
    void BuildChaseField();
    void UpdateEnemies();
    // An enemy's decision on a cell (e = 1 .. upper bound): sets its dir and moves its
    // tileX/tileY to the chosen neighbour, or leaves it standing with dir 5.
    void ChooseEnemyStep(size_t e);
    void EnemyGoOn(size_t e);
    void EnemyTurnAside(size_t e);
    // Frees the enemy's previous cell if it held it and marks its cell 255.
    void MarkEnemyCell(size_t e);
    void DrawEnemies();

    // ---- Animation steps (actions.cpp) ----
    void AnimateFlush();
    void AnimateHero();
    void AnimateEnemies();
    // Plays a sound effect; silent while sound effects are off.
    void PlayEffect(int32_t slot);
    // The cell next to an actor in its facing direction.
    CellPos TileAhead(const Actor& actor) const;
    void TryPlaceBottle();
    void TryFlush();
    void MarkToiletFlushed(int16_t x, int16_t y);
    // ENTER: uses a teleport charge and starts the teleport animation, or refuses.
    void StartTeleport();
    // Moves the hero to a random free cell (a teleport or a respawn).
    void TeleportHero();

    // ---- Pause (pause.cpp) ----
    // True when the player pressed P since the last look, or the window is not active.
    bool PauseWanted();
    // Holds the world still with the "PAUZA" notice over the last frame until P is pressed
    // again (or the window is active again, when that was the cause) or ESC ends the game.
    // The paused time does not count in the score's time.
    void RunPause();

    // ---- End of the game (end_game.cpp) ----
    // The end branch by endState, after the media are released.
    void EndOfGame();
    void ArmEndScreen();
    // The score of a finished level into Label1 and the level's best score.
    void ShowScore();
    // Writes the whole settings record back to the settings file.
    void SaveProgress();

    // ---- State of the run (public: the procedures of every Part and the tests read it) ----

    // Configuration.
    SettingsRecord settings;
    int16_t levelNumber = 0;
    std::string levelFileName;
    std::string sheetFileName;
    int32_t keyColour = 0;
    int16_t colourBits = 0;
    std::string musicFileName;
    int16_t chaseDepth = 0;
    int16_t heroStep = 0;
    int16_t bossSpeed = 0;
    int16_t secretSpeed = 0;
    int16_t guardSpeed = 0;
    int16_t frameDiv = 0;
    int16_t slowDiv = 0;

    // Set-up and the loop.
    std::array<int16_t, 4> dirDX{};
    std::array<int16_t, 4> dirDY{};
    int16_t heroScreenX = 0;
    int16_t heroScreenY = 0;
    double startTime = 0;
    bool pauseKeyHeld = false; // P was down at the last look (a pause starts on a new press)
    bool gameOver = false;
    int32_t endState = EndNone;
    bool endScreenReady = false;

    // The level.
    LevelInfo level;
    std::vector<ToiletEntry> toilets;
    std::vector<Actor> enemies; // element 0 is a placeholder that is never moved or drawn

    // The hero.
    Actor hero;
    int16_t moveDX = 0;
    int16_t moveDY = 0;
    bool pushActive = false;
    int16_t pushToX = 0;
    int16_t pushToY = 0;
    int16_t pushPixelX = 0;
    int16_t pushPixelY = 0;
    int32_t pushTile = 0;
    bool lookActive = false;
    int16_t lookSavedX = 0;
    int16_t lookSavedY = 0;
    int16_t lookDX = 0;
    int16_t lookDY = 0;

    // Enemies: chaseBase and chaseField in one.
    ChaseField chase;
    std::mt19937 random;

    // Toilets.
    bool allFlushed = false;
    bool flushActive = false;
    int16_t flushX = 0;
    int16_t flushY = 0;
    int32_t flushFrame = 0;

private:
    // Ends the program: closes the window (once).
    void CloseWindow();

    SpriteDevice& device;
    GameWindow& window;
    Clock& clock;
    std::filesystem::path folder;
    bool windowClosed = false;
};

} // namespace kelmot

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
//   notices.cpp        ShowNotice, DrawPlayNotice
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

// The notices of play, shown for a while over the scene while the game goes on.
inline constexpr std::string_view kNoticeLifeLost = "−1 život";
inline constexpr std::string_view kNoticeAllBottles = "Všechny lahve na místě – k východu!";
inline constexpr std::string_view kNoticeExitClosed = "Nejdřív lahve!";
inline constexpr std::string_view kNoticeTeleport = "Teleport!";
// How long a notice of play stays: passes of the 60-a-second pace (two seconds).
inline constexpr int kNoticePasses = 120;

// Title of the program's own message boxes.
inline constexpr std::string_view kProgramTitle = "KelmotMan";

class Game {
public:
    // `folder` is where the levels are read (the current directory of the program);
    // `playerFolder` holds the settings and the user level, which is read from `folder` while
    // the player has none (empty: `folder` itself). The device opens its sheet and sounds by
    // the bare names it is given.
    Game(SpriteDevice& device, GameWindow& window, Clock& clock, std::filesystem::path folder = ".",
         std::filesystem::path playerFolder = {});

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
    // The program's exit code: 0 after a played game (won, caught or quit), 1 after a refusal or
    // an error (command line, level, graphics, sound, a failed save).
    int ExitCode() const { return failed ? 1 : 0; }

    // ---- Level (level_loading.cpp) ----
    // Reads levelFileName. On a damaged file shows the message and closes the window,
    // returning false.
    bool LoadLevel();
    void AddEnemy(int16_t x, int16_t y, int32_t kind);

    // ---- Drawing (drawing.cpp) ----
    void DrawMap(int16_t viewX, int16_t viewY);
    // Marks the outside of the building: the cells reached from the map's edge without
    // crossing a wall or a blocking cell. None when the hero starts there (no closed outer wall).
    // Also which quarters of each wall piece face that outside.
    void MarkOutside();
    // Which quarters of the wall piece at (x, y) face the outside (bits 1 << WallQuarter).
    int WallQuartersOutside(int x, int y) const;
    void DrawStatus();
    // Draws `value` in the small figures with its first figure's top-left corner at (x, y).
    void DrawFigures(int value, int32_t x, int32_t y);

    // ---- Notices of play (notices.cpp) ----
    // Shows `text` for about two seconds from the next frame on; a newer notice replaces it.
    void ShowNotice(std::string_view text);
    // Draws the notice of play over the frame while it lasts, and counts its frames down.
    void DrawPlayNotice();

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
    // The score of a finished level and the level's best score into the settings; then saves
    // them and shows the score, claiming the record only when it was stored.
    void ShowScore();
    // Writes the whole settings record back to the settings file; on failure tells the player
    // why and returns false.
    bool SaveProgress();

    // ---- State of the run (public: every procedure above and the tests read it) ----

    // Configuration.
    SettingsRecord settings;     ///< the settings file as read at the start (written back after a win)
    bool settingsSavable = true; ///< false when the file exists but could not be read: never overwritten
    int16_t levelNumber = 0;     ///< 1..10, or 99 for the player's own level
    std::string levelFileName;   ///< "Level" + two digits + ".ZQT"
    std::string sheetFileName;   ///< the sprite sheet of the colour depth
    int32_t keyColour = 0;       ///< the sheet's transparent colour, also the clear colour
    int16_t colourBits = 0;      ///< 8 or 16
    std::string musicFileName;   ///< "music1.ZQW".."music3.ZQW"; unused without music
    int16_t chaseDepth = 0;      ///< how far the chase field reaches (enemy intelligence)
    int16_t heroStep = 0;        ///< the hero's pixels per tick
    int16_t bossSpeed = 0;       ///< the boss's pixels per tick
    int16_t secretSpeed = 0;     ///< the secret agent's pixels per tick
    int16_t guardSpeed = 0;      ///< a guard's pixels per tick
    int16_t frameDiv = 0;        ///< loop passes per frame
    int16_t slowDiv = 0;         ///< frames per animation step

    // Set-up and the loop.
    std::array<int16_t, 4> dirDX{}; ///< column step of the directions 1..4 (index dir − 1)
    std::array<int16_t, 4> dirDY{}; ///< row step of the directions 1..4
    int16_t heroScreenX = 0;        ///< where the hero is drawn (moves while looking around)
    int16_t heroScreenY = 0;        ///< as heroScreenX, downwards
    double startTime = 0;           ///< clock time of the start, moved on by every pause
    bool pauseKeyHeld = false;      ///< P was down at the last look (a pause starts on a new press)
    bool gameOver = false;          ///< ends the loop after the frame
    int32_t endState = EndNone;     ///< how the game ended
    bool endScreenReady = false;    ///< the end screen takes keys (a second after it shows)
    std::string noticeText;         ///< the notice of play on screen (or last shown)
    int32_t noticeFrames = 0;       ///< frames the notice of play still shows

    // The level.
    LevelInfo level;                  ///< the map and its counters
    std::vector<ToiletEntry> toilets; ///< every toilet of the map, in file order
    std::vector<Actor> enemies;       ///< element 0 is a placeholder that is never moved or drawn
    CellGrid enemyCount;              ///< how many enemies have each cell as their tile

    // The outside of the building (drawing only; the rules never look at it).
    bool hasOutside = false; ///< the level has a closed outer wall round the hero
    CellGrid outsideCells;   ///< 1 for a cell outside the building, 0 inside
    CellGrid wallOutside;    ///< per wall piece, bit 1 << quarter for each quarter facing the outside

    // The hero.
    Actor hero;              ///< the hero (pixelX/Y: the map's offset on screen)
    int16_t moveDX = 0;      ///< the step under way, +1 towards smaller x
    int16_t moveDY = 0;      ///< the step under way, +1 towards smaller y
    bool pushActive = false; ///< a piece slides ahead of the hero
    int16_t pushToX = 0;     ///< the cell the piece slides into
    int16_t pushToY = 0;     ///< its row
    int16_t pushPixelX = 0;  ///< the piece's drawing offset from the map's position
    int16_t pushPixelY = 0;  ///< as pushPixelX, downwards
    int32_t pushTile = 0;    ///< the tile of the sliding piece
    bool lookActive = false; ///< SHIFT holds the view away from the hero
    int16_t lookSavedX = 0;  ///< the hero's view offset before looking around
    int16_t lookSavedY = 0;  ///< as lookSavedX, downwards
    int16_t lookDX = 0;      ///< the direction looked in, in cells
    int16_t lookDY = 0;      ///< as lookDX, downwards

    // Enemies: chaseBase and chaseField in one.
    ChaseField chase;    ///< the walls of the map and the distances to the hero
    std::mt19937 random; ///< free cells for teleports and respawns

    // Toilets.
    bool allFlushed = false;  ///< every toilet flushed (the score's bonus)
    bool flushActive = false; ///< a toilet is running its flush
    int16_t flushX = 0;       ///< the flushing toilet's cell
    int16_t flushY = 0;       ///< its row
    int32_t flushFrame = 0;   ///< the tile the flushing toilet shows now

private:
    // Ends the program: closes the window (once).
    void CloseWindow();

    SpriteDevice& device;
    GameWindow& window;
    Clock& clock;
    std::filesystem::path folder;       ///< where the level files are
    std::filesystem::path playerFolder; ///< where the settings file and the user level are
    bool windowClosed = false;          ///< the window was closed: the program ends
    bool failed = false;                ///< the program ends on a refusal or an error
};

} // namespace kelmot

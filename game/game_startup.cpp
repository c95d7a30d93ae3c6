/*
 * Sets up one run of the game and drives its main loop. Form_Load checks the command line and
 * turns the settings into speeds, depths and file names. Form_Activate builds the level, the chase
 * data and the hero; InitMedia then opens graphics, sound and the sprite sheet. RunGame paces
 * frames until gameOver and releases the media before the end branch. A failure shows a message,
 * sets failed and closes the window, and Form_Activate stops.
 */
#include "common/end_screen_look.h"
#include "common/file_io.h"
#include "common/media_files.h"
#include "common/settings.h"
#include "common/sprite_sheet.h"
#include "game/game.h"
#include "game/presets.h"

#include <cctype>
#include <cstdio>

namespace kelmot {

namespace {

constexpr std::string_view kRefusalText = "Tento soubor nespouštějte, Spusťte hlavní menu";
constexpr std::string_view kGraphicsFailText = "CHYBA: Nelze inicializovat grafiku.";
constexpr std::string_view kSoundFailText = "CHYBA: Nelze inicializovat zvuk.";
constexpr std::string_view kErrorTitle = "CHYBA";
// How to play on without a sound device; said on the error output beside the sound failure.
constexpr const char* kSoundOffHint =
    "Bez zvuku se dá hrát dál: v menu otevřete NASTAVENÍ, zrušte zaškrtnutí „Zvuk“ "
    "a v seznamu „Hudba:“ zvolte „Žádná“.\n";

constexpr int32_t kMusicSlot = SoundMusic;

// A failure message with the reason the system gave on a line of its own.
std::string WithReason(std::string_view text, const std::string& reason) {
    // An empty reason leaves the text as it is; otherwise the reason follows a CR LF line break.
    std::string message(text);
    if (!reason.empty())
        message += "\r\n" + reason;
    return message;
}

// The level number of a command line "ZQ" + two digits, or -1 when the line is refused.
int LevelNumberOf(std::string_view commandLine) {
    // Only the first two and the last two characters are checked. "ZQ07" gives 7, "ZQ-x99" gives
    // 99, and "ZQ1" and "zq07" give -1.
    if (commandLine.size() < 4 || commandLine.substr(0, 2) != "ZQ")
        return -1;
    const char tens = commandLine[commandLine.size() - 2];
    const char ones = commandLine[commandLine.size() - 1];
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones)))
        return -1;
    return (tens - '0') * 10 + (ones - '0');
}

} // namespace

// An empty playerFolder falls back to folder. The member this->folder is read because it is
// initialised first and the parameter has already been moved from.
Game::Game(SpriteDevice& device, GameWindow& window, Clock& clock, std::filesystem::path folder,
           std::filesystem::path playerFolder)
    : device(device), window(window), clock(clock), folder(std::move(folder)),
      playerFolder(playerFolder.empty() ? this->folder : std::move(playerFolder)) {}

// The flag makes repeated failures or key presses close the window only once.
void Game::CloseWindow() {
    if (windowClosed)
        return;
    windowClosed = true;
    window.Close();
}

void Game::Form_Load(std::string_view commandLine) {
    const int number = LevelNumberOf(commandLine);
    if (number < 0) {
        window.ShowMessage(kRefusalText, kProgramTitle, MessageIcon::None);
        failed = true;
        CloseWindow();
        return;
    }
    levelNumber = static_cast<int16_t>(number);
    LoadConfig();
    window.PlaceLabel(kScoreStripLeft, kScoreStripTop, kScoreStripWidth, kScoreStripHeight);
}

void Game::LoadConfig() {
    const SettingsReadResult read = ReadSettings(ResolveFileName(playerFolder, kSettingsFileName));
    settings = read.record;
    settingsSavable = read.savable();
    // A file that exists but cannot be read holds the player's progress: play, but never
    // overwrite it.
    if (!settingsSavable)
        window.ShowMessage(read.message, kProgramTitle, MessageIcon::Exclamation);
    levelFileName = LevelFileName(levelNumber);

    const ColourPreset colour = ColourPresetFor(settings.colourDepth);
    sheetFileName = colour.sheetFileName;
    keyColour = colour.keyColour;
    colourBits = colour.colourBits;

    const EnemySpeedPreset enemy = EnemySpeedPresetFor(settings.enemySpeed);
    bossSpeed = enemy.bossSpeed;
    secretSpeed = enemy.secretSpeed;
    guardSpeed = enemy.guardSpeed;

    chaseDepth = ChaseDepthFor(settings.enemyIq);

    const GameSpeedPreset speed = GameSpeedPresetFor(settings.gameSpeed);
    heroStep = speed.heroStep;
    frameDiv = speed.frameDiv;
    slowDiv = speed.slowDiv;

    // With music 0, musicFileName stays empty, and RunGame neither plays nor stops music.
    if (settings.music != 0)
        musicFileName = MusicFileName(settings.music);
}

void Game::Form_Activate() {
    if (windowClosed)
        return;
    // Direction d (1..4) steps by dirDX[d-1], dirDY[d-1]: 1 is +x, 2 is +y, 3 is −x and 4 is −y.
    dirDX = {1, 0, -1, 0};
    dirDY = {0, 1, 0, -1};
    heroScreenX = 256;
    heroScreenY = 192;
    hero.kind = 0;
    hero.animMode = ModeWalking;
    if (!LoadLevel())
        return;
    BuildChaseBase();
    MarkOutside();
    PlaceHero(hero.tileX, hero.tileY, DirUp);
    // The chase field is built only after PlaceHero, because it holds the distances to the hero.
    BuildChaseField();
    if (!InitMedia())
        return;
    RunGame();
}

bool Game::InitMedia() {
    device.SetWindowHandle(window.Handle());
    // Any nonzero result means failure.
    if (device.InitGraphics(kScreenWidth, kScreenHeight, colourBits, 0) != 0) {
        window.ShowMessage(WithReason(kGraphicsFailText, device.FailureReason()), kErrorTitle,
                           MessageIcon::Critical);
        failed = true;
        CloseWindow();
        return false;
    }
    // Sound starts when effects or music are wanted. Effects are loaded only when soundOn is
    // nonzero, and music only when a track is chosen.
    if (settings.soundOn == kTrue || settings.music != 0) {
        if (device.InitSound() != 0) {
            // The screen is given back first so that the message can be seen.
            device.EndGraphics();
            std::fputs(kSoundOffHint, stderr);
            window.ShowMessage(WithReason(kSoundFailText, device.FailureReason()), kErrorTitle,
                               MessageIcon::Critical);
            failed = true;
            CloseWindow();
            return false;
        }
        if (settings.soundOn != 0) {
            for (const SoundSlotFile& effect : kEffectFiles)
                device.LoadSound(effect.slot, effect.fileName);
        }
        if (settings.music != 0)
            device.LoadSound(kMusicSlot, musicFileName);
    }
    device.LoadSheet(sheetFileName, 10, keyColour);
    if (!device.SheetLoaded()) {
        // Without its pictures the game cannot be played: said and ended, as for a level.
        if (settings.soundOn == kTrue || settings.music != 0)
            device.EndSound();
        device.EndGraphics();
        window.ShowMessage("CHYBA: Obrázky hry ze souboru " + sheetFileName +
                               " nelze načíst. Soubor chybí nebo je poškozený.",
                           kErrorTitle, MessageIcon::Critical);
        failed = true;
        CloseWindow();
        return false;
    }
    for (const SpriteLayout& s : kSpriteLayouts)
        device.DefineSprite(s.sprite, 1, 1, s.srcX, s.srcY, s.frameW, s.frameH, s.frameCount, s.perRow,
                            s.flag, 1);
    return true;
}

void Game::RunGame() {
    startTime = clock.Now();
    if (settings.music != 0)
        device.PlayLooped(kMusicSlot);
    window.ShowCursor(false);

    // With frameDiv 3 and slowDiv 2, passes 3, 6, 9 and 12 draw frames, and the animation steps
    // run on the frames of passes 6 and 12. Every other pass only waits.
    int16_t passCount = 0;
    int16_t tickCount = 0;
    do {
        passCount += 1;
        if (passCount == frameDiv) {
            passCount = 0;
            // Looked at with the frame's keys, so a pause starts between two frames.
            if (PauseWanted()) {
                RunPause();
                // When the pause ends the game, the break skips the frame, so nothing more is
                // drawn.
                if (gameOver)
                    break;
            }
            tickCount += 1;
            device.ClearBuffer(keyColour);
            UpdateHero();
            UpdateEnemies();
            if (tickCount == slowDiv) {
                tickCount = 0;
                AnimateFlush();
                AnimateHero();
                AnimateEnemies();
            }
            DrawEnemies();
            DrawHero();
            DrawStatus();
            DrawPlayNotice();
            device.Flip();
        } else {
            device.WaitPass();
        }
    } while (!gameOver);

    window.ShowCursor(true);
    if (settings.music != 0)
        device.StopSound(kMusicSlot);
    device.EndGraphics();
    if (settings.soundOn != 0)
        device.EndSound();
    EndOfGame();
}

// Keys do nothing until the end screen is ready, so a key pressed during play never closes the
// window.
void Game::Form_KeyPress(int /*keyAscii*/) {
    if (endScreenReady)
        CloseWindow();
}

} // namespace kelmot

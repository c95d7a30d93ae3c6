#include "common/file_io.h"
#include "common/media_files.h"
#include "common/settings.h"
#include "game/game.h"
#include "game/score.h"

namespace kelmot {

namespace {

// The player's own level: played and shown like any other, but never scored or saved.
constexpr int16_t kUserLevel = 99;
constexpr int16_t kLastLevel = 10;
constexpr std::string_view kErrorTitle = "CHYBA";
// Under the score when the progress could not be stored: no record is claimed.
constexpr std::string_view kNotSavedNote = "Postup a rekord\r\nse nepodařilo uložit.";

bool HasBestScore(int levelNumber) {
    return levelNumber >= 1 && levelNumber < kBestScoreCount;
}

} // namespace

// After the media are released: the end picture, and for a finished numbered level the
// score, the record and the saved progress.
void Game::EndOfGame() {
    switch (endState) {
    case EndCompleted:
        if (levelNumber == kLastLevel) {
            window.SetPicture(kFinalPicture);
            window.SetLabelVisible(false);
        } else {
            window.SetPicture(kSuccessPicture);
        }
        if (levelNumber != kUserLevel) {
            if (settings.levelsDone < levelNumber)
                settings.levelsDone = levelNumber;
            ShowScore();
        }
        // Keys pressed during play are consumed here and never reach the end screen.
        window.ServeMessages();
        ArmEndScreen();
        break;
    case EndCaught:
        // Keys still waiting close the picture as soon as it takes keys.
        window.SetPicture(kCaughtPicture);
        ArmEndScreen();
        break;
    default:
        CloseWindow();
        break;
    }
}

void Game::ShowScore() {
    ScoreInput in;
    in.levelNumber = levelNumber;
    in.elapsedSeconds = clock.Now() - startTime;
    in.moneyBar = level.moneyBar;
    in.moneyStep = level.moneyStep;
    in.bottleStep = level.bottleStep;
    in.allFlushed = allFlushed;
    in.toiletEntries = static_cast<int>(toilets.size());
    // A level without a best-score entry scores against 0 and keeps no record.
    in.oldBest = HasBestScore(levelNumber) ? settings.bestScore[static_cast<size_t>(levelNumber)] : 0;
    const ScoreResult result = ComputeScore(in);
    if (HasBestScore(levelNumber))
        settings.bestScore[static_cast<size_t>(levelNumber)] = result.newBest;
    // While a failed save is told, the strip already shows the score and claims nothing.
    window.SetLabelText(result.scoreText);
    if (SaveProgress())
        window.SetLabelText(result.text);
    else
        window.SetLabelText(result.scoreText + "\r\n" + std::string(kNotSavedNote));
}

bool Game::SaveProgress() {
    const std::filesystem::path path = ResolveFileName(playerFolder, kSettingsFileName);
    if (!settingsSavable)
        return false;
    // The record replaces the file whole, so a failed write leaves the old progress intact.
    std::string error;
    if (WriteSettingsFile(path, settings, &error))
        return true;
    window.ShowMessage("Postup nelze uložit do souboru " + path.filename().string() + ": " + error,
                       kErrorTitle, MessageIcon::Critical);
    failed = true;
    return false;
}

void Game::ArmEndScreen() {
    clock.WaitOneSecond();
    endScreenReady = true;
}

} // namespace kelmot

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
            SaveProgress();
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
    window.SetLabelText(result.text);
    if (HasBestScore(levelNumber))
        settings.bestScore[static_cast<size_t>(levelNumber)] = result.newBest;
}

void Game::SaveProgress() {
    // The record replaces the file whole, so a failed write leaves the old progress intact.
    WriteSettingsFile(ResolveFileName(folder, kSettingsFileName), settings);
}

void Game::ArmEndScreen() {
    clock.WaitOneSecond();
    endScreenReady = true;
}

} // namespace kelmot

// The score of a finished level, the text shown beside the success picture and the new best.
#pragma once

#include <cstdint>
#include <string>

namespace kelmot {

struct ScoreInput {
    int levelNumber = 0;
    double elapsedSeconds = 0.0; // from the level's start to its end
    int moneyBar = 0;            // moneyBar / moneyStep money cells were collected
    int moneyStep = 0;
    int bottleStep = 0; // 320 / bottleStep is about the number of bottle spots; 0 without any
    bool allFlushed = false;
    int toiletEntries = 1; // entries of the toilet list: toilets in the level, at least 1
    int oldBest = 0;       // best score of the level so far
};

struct ScoreResult {
    int16_t score = 0;
    int16_t newBest = 0;    // the score when it beats the old best, else the old best
    bool newRecord = false; // old best < score
    int32_t seconds = 0;    // the elapsed time rounded to whole seconds (halves to even)
    std::string text;       // UTF-8, lines separated by CR LF
    std::string scoreText;  // the time and the score alone, the first lines of `text`
};

// part = money cells × 200 + 50 + 320 / bottleStep + level × 240 / seconds × 3, rounded
// halves to even; score = part + 50 × (toilet entries − 1) when all toilets were flushed.
// Guards: the time counts at least one second, no bottle term without bottle spots (nor a
// money term when moneyStep is 0), part and score held to the 16-bit range, times of any
// length counted without overflow.
ScoreResult ComputeScore(const ScoreInput& in);

} // namespace kelmot

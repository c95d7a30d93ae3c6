/*
 * Turns a finished level's time, collections and toilet count into a 16-bit score and the Czech
 * text shown beside it. The time is cleaned and rounded, the parts are summed in double precision,
 * then rounded and clamped, and the result is compared with the old best to pick the new one.
 */
#include "game/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kelmot {

namespace {

// Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4); other fractions go to the nearest
// whole number.
double RoundHalfEven(double x) {
    double whole = std::floor(x);
    const double rest = x - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    return whole;
}

// Clamping in double before the cast keeps the conversion defined for values outside int16_t.
int16_t Clamp16(double x) {
    return static_cast<int16_t>(std::clamp(x, static_cast<double>(std::numeric_limits<int16_t>::min()),
                                           static_cast<double>(std::numeric_limits<int16_t>::max())));
}

std::string TwoDigits(int64_t n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(n));
    return buf;
}

} // namespace

ScoreResult ComputeScore(const ScoreInput& in) {
    ScoreResult r;

    // A clock set back during play gives no negative time.
    const double elapsed = std::isfinite(in.elapsedSeconds) ? std::max(in.elapsedSeconds, 0.0) : 0.0;
    const double rounded =
        std::min(RoundHalfEven(elapsed), static_cast<double>(std::numeric_limits<int32_t>::max()));
    r.seconds = static_cast<int32_t>(rounded);
    // A level finished within half a second counts one second.
    const double seconds = std::max(rounded, 1.0);

    double base = 50.0;
    if (in.moneyStep > 0) {
        base += static_cast<double>(in.moneyBar) / in.moneyStep * 200.0;
    }
    if (in.bottleStep > 0) {
        base += 320.0 / in.bottleStep;
    }
    // Example: level 3, 59.5 s rounded to 60, moneyBar 10, moneyStep 2, bottleStep 4 give base 50
    // + 1000 + 80 = 1130 and a time bonus of 3·240/60·3 = 36, so part is 1166; all flushed with 3
    // entries adds 100, giving a score of 1266.
    const double timeBonus = static_cast<double>(in.levelNumber) * 240.0 / seconds * 3.0;
    const int16_t part = Clamp16(RoundHalfEven(base + timeBonus));
    const int toiletBonus = in.allFlushed ? 50 * (std::max(in.toiletEntries, 1) - 1) : 0;
    r.score = Clamp16(static_cast<double>(part) + toiletBonus);

    const int32_t old = in.oldBest;
    r.newRecord = old < r.score;
    // Without a record the old best is kept, clamped into int16_t so an out-of-range stored value
    // cannot wrap.
    r.newBest = r.newRecord ? r.score : static_cast<int16_t>(std::clamp<int32_t>(old, INT16_MIN, INT16_MAX));

    // Minutes and seconds of the time taken; whole hours are not shown.
    const int64_t total = r.seconds;
    r.text = "Za čas " + TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60) + "\r\n";
    r.text += "Jste dosáhl score:\r\n";
    r.text += std::to_string(r.score) + ".\r\n";
    // Taken before the blank line, so it holds only the time and score lines.
    r.scoreText = r.text;
    r.text += "\r\n";
    r.text += "Váš rekord:\r\n";
    r.text += std::to_string(old);
    if (r.newRecord) {
        r.text += "\r\nPřekonal jste rekord o\r\n" + std::to_string(static_cast<int32_t>(r.score) - old);
    }
    return r;
}

} // namespace kelmot

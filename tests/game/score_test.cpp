/*
 * Tests ComputeScore, which turns a finished level's number, time, money and bottle progress and
 * toilet entries into a score, a new best and the Czech end label. Example is one worked input
 * that the other tests vary a field at a time. The label's lines are joined by CRLF and end with
 * the record lines only when the old best is strictly beaten. The score, and the record text built
 * from it, stop at 32767.
 */
#include "game/score.h"

#include <gtest/gtest.h>

namespace kelmot {
namespace {

// Level 3 in 2:05, all 4 money cells, 3 bottle spots, 2 toilets both flushed.
ScoreInput Example() {
    ScoreInput in;
    in.levelNumber = 3;
    in.elapsedSeconds = 125.0;
    in.moneyBar = 320;
    in.moneyStep = 80;
    in.bottleStep = 106;
    in.allFlushed = true;
    in.toiletEntries = 2;
    in.oldBest = 0;
    return in;
}

TEST(ScoreTest, ExampleOnFirstPlayIsARecordOfTheWholeScore) {
    const ScoreResult r = ComputeScore(Example());
    // 853.0189 + 240 / 125 × 3 × 3 ≈ 870.3 gives 870, and the flushed toilets add 50 more.
    EXPECT_EQ(r.score, 920);
    EXPECT_TRUE(r.newRecord);
    EXPECT_EQ(r.newBest, 920);
    // With no earlier record, the old best 0 is shown and beaten by the whole 920.
    EXPECT_EQ(r.text, "Za čas 02:05\r\n"
                      "Jste dosáhl score:\r\n"
                      "920.\r\n"
                      "\r\n"
                      "Váš rekord:\r\n"
                      "0\r\n"
                      "Překonal jste rekord o\r\n"
                      "920");
}

TEST(ScoreTest, RecordOnlyWhenStrictlyBeaten) {
    struct Case {
        int oldBest;
        bool record;
        int newBest;
        const char* tail;
    };
    // An equal old best is no record; newBest always keeps the higher of the two.
    const Case cases[] = {
        {920, false, 920, "Váš rekord:\r\n920"},
        {1500, false, 1500, "Váš rekord:\r\n1500"},
        {900, true, 920, "Váš rekord:\r\n900\r\nPřekonal jste rekord o\r\n20"},
    };
    for (const Case& c : cases) {
        ScoreInput in = Example();
        in.oldBest = c.oldBest;
        const ScoreResult r = ComputeScore(in);
        EXPECT_EQ(r.score, 920);
        EXPECT_EQ(r.newRecord, c.record) << c.oldBest;
        EXPECT_EQ(r.newBest, c.newBest) << c.oldBest;
        const std::string tail = c.tail;
        ASSERT_GE(r.text.size(), tail.size());
        // Only the tail is compared, since the head is the same as in the example.
        EXPECT_EQ(r.text.substr(r.text.size() - tail.size()), tail) << c.oldBest;
    }
}

TEST(ScoreTest, TimeShownAsMinutesAndSecondsRoundedHalfToEven) {
    struct Case {
        double elapsed;
        const char* shown;
        int seconds;
    };
    // Halves round to even (124.5 to 124, 125.5 to 126); minutes wrap at 60, so 3725 s shows 02:05
    // and 40000 s, 666 min 40 s, shows 06:40, while seconds keeps the full count.
    const Case cases[] = {
        {125.0, "Za čas 02:05\r\n", 125},     {59.6, "Za čas 01:00\r\n", 60},
        {124.5, "Za čas 02:04\r\n", 124},     {125.5, "Za čas 02:06\r\n", 126},
        {3725.0, "Za čas 02:05\r\n", 3725}, // one hour is dropped
        {40000.0, "Za čas 06:40\r\n", 40000}, {0.3, "Za čas 00:00\r\n", 0},
    };
    for (const Case& c : cases) {
        ScoreInput in = Example();
        in.elapsedSeconds = c.elapsed;
        const ScoreResult r = ComputeScore(in);
        // Only the first line is compared.
        EXPECT_EQ(r.text.substr(0, std::string(c.shown).size()), c.shown) << c.elapsed;
        EXPECT_EQ(r.seconds, c.seconds) << c.elapsed;
    }
}

TEST(ScoreTest, ScoreRulesAndGuards) {
    struct Case {
        const char* what;
        int level;
        double elapsed;
        int moneyBar, moneyStep, bottleStep;
        bool allFlushed;
        int toilets;
        int score;
    };
    // With everything flushed, each toilet entry past the first adds 50: one entry adds nothing,
    // two give 920 and five give 1070 over 870. Level 10 with a money step of 1 stops at 32767.
    const Case cases[] = {
        // 50 + 240 / 32 × 3 = 72.5 and 50 + 240 / 96 × 3 = 57.5: halves go to the even side.
        {"half down", 1, 32.0, 0, 1, 0, false, 1, 72},
        {"half up", 1, 96.0, 0, 1, 0, false, 1, 58},
        {"toilets not all flushed", 3, 125.0, 320, 80, 106, false, 2, 870},
        {"no toilet in the level", 3, 125.0, 320, 80, 106, true, 1, 870},
        {"five toilets", 3, 125.0, 320, 80, 106, true, 5, 1070},
        {"money partly collected", 3, 125.0, 160, 80, 106, false, 1, 470},
        // Under half a second counts one second: 853.0189 + 3 × 240 × 3.
        {"finished at once", 3, 0.2, 320, 80, 106, false, 1, 3013},
        {"half a second", 3, 0.5, 320, 80, 106, false, 1, 3013},
        // No bottle spots: no bottle term instead of a division by zero.
        {"no bottle spots", 1, 100.0, 0, 1, 0, false, 1, 57},
        // A run longer than 32767 s still counts: the time bonus just fades.
        {"very long run", 3, 40000.0, 320, 80, 106, false, 1, 853},
        {"part past 16 bits", 10, 1.0, 320, 1, 106, false, 1, 32767},
        {"toilet bonus past 16 bits", 3, 125.0, 320, 80, 106, true, 1000, 32767},
    };
    // Fields outside Case keep their defaults, among them oldBest.
    for (const Case& c : cases) {
        ScoreInput in;
        in.levelNumber = c.level;
        in.elapsedSeconds = c.elapsed;
        in.moneyBar = c.moneyBar;
        in.moneyStep = c.moneyStep;
        in.bottleStep = c.bottleStep;
        in.allFlushed = c.allFlushed;
        in.toiletEntries = c.toilets;
        EXPECT_EQ(ComputeScore(in).score, c.score) << c.what;
    }
}

TEST(ScoreTest, ScoreAndRecordTextAgreeAtTheLimit) {
    ScoreInput in = Example();
    in.toiletEntries = 1000;
    in.oldBest = -5; // a damaged settings file
    const ScoreResult r = ComputeScore(in);
    // 1000 entries push the score past 16 bits; it stops at 32767, and the label's margin over -5
    // is computed from that same value, 32767 + 5 = 32772.
    EXPECT_EQ(r.score, 32767);
    EXPECT_EQ(r.newBest, 32767);
    const std::string tail = "32767.\r\n\r\nVáš rekord:\r\n-5\r\nPřekonal jste rekord o\r\n32772";
    EXPECT_EQ(r.text.substr(r.text.size() - tail.size()), tail);
}

} // namespace
} // namespace kelmot

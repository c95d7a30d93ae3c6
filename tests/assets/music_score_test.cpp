/*
 * Tests the text melody parser and the composed chase theme. Each melody token is a pitch (or r
 * for a rest) and a step length after a slash. The parser advances the caller's step counter past
 * every token and returns only the sounding notes. The remaining tests check the length, ranges
 * and voicing of the theme that ComposeChaseTheme builds.
 */
#include "assets/sound/music_score.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace kelmot::sound {
namespace {

TEST(MusicScoreTest, ParsesNotesRestsAndAccidentals) {
    int step = 16;
    // Trace from step 16: A4 takes 16–17, the rest moves on to 21, C4 takes 21, G#5 takes 22–25
    // and Bb3 takes 26–27, so step ends at 28.
    const std::vector<Note> notes = ParseMelody("A4/2 r/3 C4/1 G#5/4 Bb3/2", step, 0.5);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(step, 16 + 12);
    // Pitch numbers put C4 at 60 and A4 at 69, one per semitone.
    const int pitches[] = {69, 60, 80, 58};
    const int starts[] = {16, 21, 22, 26};
    const int lengths[] = {2, 1, 4, 2};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].pitch, pitches[i]) << i;
        EXPECT_EQ(notes[i].step, starts[i]) << i;
        EXPECT_EQ(notes[i].length, lengths[i]) << i;
        EXPECT_EQ(notes[i].velocity, 0.5);
    }
}

TEST(MusicScoreTest, RejectsMalformedNotes) {
    for (const char* line :
         {"H4/2", "A/2", "A4", "A4/", "A4/0", "A4/-1", "A#/2", "A45/2", "/2", "a4/2", "A4/x"}) {
        int step = 0;
        // Each line breaks one rule: an unknown or lowercase letter, a missing or two-digit
        // octave, or a missing, non-numeric, zero or negative length.
        EXPECT_THROW(ParseMelody(line, step), std::invalid_argument) << line;
    }
}

TEST(MusicScoreTest, ThemeIsWholeSectionsOfAboutThreeMinutesWithEveryPart) {
    const Score score = ComposeChaseTheme();
    EXPECT_EQ(score.bars % 16, 0);
    // Steps are turned into seconds at 44100 samples per second.
    const double seconds = static_cast<double>(score.Steps()) * kSamplesPerStep / 44100.0;
    EXPECT_GE(seconds, 150.0);
    EXPECT_LE(seconds, 240.0);

    for (const std::vector<Note>* part :
         {&score.lead, &score.harmony, &score.bass, &score.stabs, &score.pad, &score.arpeggio}) {
        ASSERT_FALSE(part->empty());
        for (const Note& note : *part) {
            EXPECT_GE(note.step, 0);
            EXPECT_LT(note.step, score.Steps());
            EXPECT_GT(note.length, 0);
            EXPECT_GE(note.pitch, 28);
            EXPECT_LE(note.pitch, 96);
        }
    }
    std::set<Drum> kinds;
    for (const DrumHit& hit : score.drums) {
        EXPECT_GE(hit.step, 0);
        EXPECT_LT(hit.step, score.Steps());
        kinds.insert(hit.drum);
    }
    // The drum hits across the whole theme must use eight different kinds.
    EXPECT_EQ(kinds.size(), 8u);
}

TEST(MusicScoreTest, NoDrumIsStruckTwiceAtOnce) {
    const Score score = ComposeChaseTheme();
    std::set<std::pair<int, Drum>> seen;
    int snareOrTom = 0;
    std::set<int> skinSteps;
    for (const DrumHit& hit : score.drums) {
        EXPECT_TRUE(seen.insert({hit.step, hit.drum}).second) << "step " << hit.step;
        if (hit.drum == Drum::Snare || hit.drum == Drum::TomHigh || hit.drum == Drum::TomMid ||
            hit.drum == Drum::TomLow) {
            ++snareOrTom;
            // Snare and toms share one set of steps, so at most one of them sounds on any step.
            EXPECT_TRUE(skinSteps.insert(hit.step).second) << "snare and tom together at step " << hit.step;
        }
    }
    EXPECT_GT(snareOrTom, 0);
}

TEST(MusicScoreTest, LeadNeverOverlapsItselfAndHarmonySitsBelowIt) {
    const Score score = ComposeChaseTheme();
    for (std::size_t i = 1; i < score.lead.size(); ++i) {
        EXPECT_GE(score.lead[i].step, score.lead[i - 1].step + score.lead[i - 1].length) << i;
    }
    for (const Note& harmony : score.harmony) {
        bool found = false;
        for (const Note& lead : score.lead) {
            // Each harmony note must start with a lead note, 3 to 12 semitones below it.
            if (lead.step == harmony.step) {
                found = true;
                EXPECT_GE(lead.pitch - harmony.pitch, 3);
                EXPECT_LE(lead.pitch - harmony.pitch, 12);
            }
        }
        EXPECT_TRUE(found) << harmony.step;
    }
}

} // namespace
} // namespace kelmot::sound

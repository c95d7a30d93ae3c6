// The notes of the chase theme: what plays when, written on a grid of sixteenth notes.
#pragma once

#include <string_view>
#include <vector>

namespace kelmot::sound {

inline constexpr int kStepsPerBar = 16;
// 126 beats a minute makes a sixteenth exactly 5250 samples at 44100 Hz, so every note and
// the loop point fall on whole samples.
inline constexpr int kSamplesPerStep = 5250;

struct Note {
    int step = 0;   // start, in sixteenths from the top of the tune
    int length = 0; // in sixteenths
    int pitch = 0;  // MIDI note number
    double velocity = 1.0;
};

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Crash, TomHigh, TomMid, TomLow };

struct DrumHit {
    int step = 0;
    Drum drum = Drum::Kick;
    double velocity = 1.0;
};

struct Score {
    int bars = 0;
    std::vector<Note> lead;
    std::vector<Note> harmony;
    std::vector<Note> bass;
    std::vector<Note> stabs;
    std::vector<Note> pad;
    std::vector<Note> arpeggio;
    std::vector<DrumHit> drums;

    int Steps() const { return bars * kStepsPerBar; }
};

// Reads a line of notes such as "A4/2 C#5/1 r/3" (name, octave, length in sixteenths; "r" is a
// rest) starting at `step`. Returns the notes and advances `step` past the line.
// Throws std::invalid_argument on a malformed token.
std::vector<Note> ParseMelody(std::string_view line, int& step, double velocity = 1.0);

// The whole tune: 96 bars (about three minutes) in six sixteen-bar sections: the theme (stated
// and answered), the lift (with a pad and an arpeggio), the quiet night watch, the theme again
// in harmony, the driving chase, and the lift again, ending on the dominant so that it runs
// straight back into the top.
Score ComposeChaseTheme();

} // namespace kelmot::sound

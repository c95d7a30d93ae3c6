#include "assets/sound/music_score.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace kelmot::sound {

namespace {

struct Chord {
    std::string_view name;
    int root;                   // bass note
    std::array<int, 3> voicing; // close voicing around middle C
};

// Voicings chosen so that neighbouring chords move as little as possible.
constexpr std::array<Chord, 6> kChords = {{
    {"Am", 45, {57, 60, 64}},
    {"G", 43, {55, 59, 62}},
    {"F", 41, {57, 60, 65}},
    {"E", 40, {56, 59, 64}},
    {"Dm", 38, {57, 62, 65}},
    {"C", 48, {55, 60, 64}},
}};

const Chord& FindChord(std::string_view name) {
    for (const Chord& chord : kChords) {
        if (chord.name == name) {
            return chord;
        }
    }
    throw std::invalid_argument("unknown chord " + std::string(name));
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(line.size(), line.find(' ', start));
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// One chord per bar; "F/E" splits a bar into two halves.
constexpr std::string_view kChart = "Am G F E Am G F/E Am " // A: the theme
                                    "Am G F E Dm E Am Am "  // A: the answer
                                    "Dm G C Am Dm G E E "   // B: the lift
                                    "Dm G C F Dm E Am E";   // B: the climb back to the top

// The lead, one bar a line.
constexpr std::array<std::string_view, 32> kLead = {{
    // A, the theme
    "A4/2 C5/2 E5/2 A5/3 G5/1 E5/2 C5/2 D5/2",
    "B4/2 D5/2 G5/2 B5/3 A5/1 G5/2 D5/2 E5/2",
    "C5/2 F5/2 A5/2 C6/4 B5/2 A5/2 G5/2",
    "G#5/6 F5/2 E5/2 D5/2 B4/4",
    "A4/2 C5/2 E5/2 A5/3 G5/1 E5/2 C5/2 D5/2",
    "B4/2 D5/2 G5/2 B5/3 A5/1 G5/2 D5/2 E5/2",
    "A5/2 G5/2 F5/2 A5/2 G#5/2 F5/2 E5/2 D5/2",
    "C5/2 B4/2 A4/8 r/4",
    // A, the answer
    "A4/2 C5/2 E5/2 A5/3 G5/1 E5/2 C5/2 D5/2",
    "B4/2 D5/2 G5/2 B5/3 A5/1 G5/2 D5/2 E5/2",
    "C5/2 F5/2 A5/2 C6/4 B5/2 A5/2 G5/2",
    "G#5/6 F5/2 E5/2 D5/2 B4/4",
    "F5/2 A5/2 D6/4 C6/2 A5/2 F5/4",
    "G#5/2 B5/2 E6/4 D6/2 B5/2 G#5/4",
    "A5/6 E5/2 C5/2 E5/2 A5/4",
    "A5/4 r/12",
    // B, the lift
    "A5/4 F5/2 A5/2 D6/6 C6/2",
    "B5/4 G5/2 B5/2 D6/6 C6/2",
    "C6/2 B5/2 C6/2 E6/6 D6/2 C6/2",
    "B5/6 A5/2 E5/8",
    "A5/4 F5/2 A5/2 D6/6 C6/2",
    "B5/4 G5/2 B5/2 D6/6 E6/2",
    "F6/4 E6/2 D6/2 C6/2 B5/2 G#5/4",
    "B5/8 r/4 E5/2 G#5/2",
    // B, the climb
    "A5/4 F5/2 A5/2 D6/6 C6/2",
    "B5/4 G5/2 B5/2 D6/6 C6/2",
    "E6/4 D6/2 C6/2 G5/4 E5/4",
    "F5/2 A5/2 C6/2 F6/6 E6/2 D6/2",
    "D6/4 C6/2 D6/2 F6/4 D6/4",
    "E6/6 D6/2 B5/4 G#5/4",
    "A5/6 C6/2 B5/2 A5/2 E5/4",
    "G#5/4 B5/4 E6/4 r/4",
}};

// The chord sounding at each sixteenth of the tune.
std::vector<const Chord*> ChordPerStep() {
    std::vector<const Chord*> chords;
    for (std::string_view bar : SplitWords(kChart)) {
        const std::size_t slash = bar.find('/');
        if (slash == std::string_view::npos) {
            chords.insert(chords.end(), kStepsPerBar, &FindChord(bar));
        } else {
            chords.insert(chords.end(), kStepsPerBar / 2, &FindChord(bar.substr(0, slash)));
            chords.insert(chords.end(), kStepsPerBar / 2, &FindChord(bar.substr(slash + 1)));
        }
    }
    return chords;
}

// A second voice under the lead: the nearest chord tone at least a minor third below.
Note HarmonyFor(const Note& lead, const Chord& chord) {
    int best = lead.pitch - 12;
    for (int octave = -2; octave <= 2; ++octave) {
        for (int tone : chord.voicing) {
            const int candidate = tone + 12 * octave;
            if (candidate <= lead.pitch - 3 && candidate > best) {
                best = candidate;
            }
        }
    }
    return {lead.step, lead.length, best, lead.velocity * 0.8};
}

bool IsSectionA(int bar) {
    return bar < 16;
}

void AddDrum(Score& score, int bar, int step, Drum drum, double velocity) {
    score.drums.push_back({bar * kStepsPerBar + step, drum, velocity});
}

// The groove of one bar, without fills.
void AddGroove(Score& score, int bar) {
    const int inSection = bar % 16;
    const bool secondHalf = inSection >= 8;
    if (IsSectionA(bar) || secondHalf) {
        for (int beat = 0; beat < 4; ++beat) {
            AddDrum(score, bar, beat * 4, Drum::Kick, 1.0);
        }
        AddDrum(score, bar, 4, Drum::Snare, 0.9);
        AddDrum(score, bar, 12, Drum::Snare, 0.95);
    } else {
        // The first half of B drops to half time, so the tune can breathe.
        AddDrum(score, bar, 0, Drum::Kick, 1.0);
        AddDrum(score, bar, 6, Drum::Kick, 0.7);
        AddDrum(score, bar, 10, Drum::Kick, 0.85);
        AddDrum(score, bar, 8, Drum::Snare, 1.0);
    }
    // Hats: eighths at first, sixteenths once a section is under way.
    for (int step = 0; step < kStepsPerBar; ++step) {
        const bool offbeat = step % 4 == 2;
        if (step % 2 == 0) {
            AddDrum(score, bar, step, offbeat && bar % 2 == 1 && step == 14 ? Drum::OpenHat : Drum::ClosedHat,
                    offbeat ? 0.8 : 0.5);
        } else if (secondHalf || !IsSectionA(bar)) {
            AddDrum(score, bar, step, Drum::ClosedHat, 0.3);
        }
    }
}

void AddFills(Score& score) {
    // A short snare run at the end of the theme.
    for (int step = 12; step < 16; ++step) {
        AddDrum(score, 7, step, Drum::Snare, 0.5 + 0.1 * (step - 12));
    }
    // Tom run into the lift.
    constexpr std::array<Drum, 8> kToms = {Drum::TomHigh, Drum::TomHigh, Drum::TomMid, Drum::TomMid,
                                           Drum::TomLow,  Drum::TomLow,  Drum::Snare,  Drum::Snare};
    for (int i = 0; i < 8; ++i) {
        AddDrum(score, 15, 8 + i, kToms[static_cast<std::size_t>(i)], 0.75 + 0.03 * i);
    }
    // Eighth snares halfway through the lift.
    for (int step : {8, 10, 12, 14, 15}) {
        AddDrum(score, 23, step, Drum::Snare, 0.6 + 0.025 * step);
    }
    // The big fill that throws the tune back to its top.
    for (int step : {4, 6, 8, 9, 10, 11}) {
        AddDrum(score, 31, step, Drum::Snare, 0.55 + 0.04 * step);
    }
    for (int step : {12, 13}) {
        AddDrum(score, 31, step, Drum::TomHigh, 0.95);
    }
    AddDrum(score, 31, 14, Drum::TomMid, 1.0);
    AddDrum(score, 31, 15, Drum::TomLow, 1.0);
    for (int bar : {0, 8, 16, 24}) {
        AddDrum(score, bar, 0, Drum::Crash, bar == 0 || bar == 16 ? 1.0 : 0.75);
    }
}

// Where a fill strikes the snare or a tom on a step that the groove already gives the snare,
// only the fill's hit (added later) stays, so no drum sounds twice at once.
void KeepFillHitsOnly(Score& score) {
    auto isSkin = [](Drum drum) {
        return drum == Drum::Snare || drum == Drum::TomHigh || drum == Drum::TomMid || drum == Drum::TomLow;
    };
    std::vector<DrumHit> kept;
    for (std::size_t i = 0; i < score.drums.size(); ++i) {
        const DrumHit& hit = score.drums[i];
        const bool struckAgainLater =
            isSkin(hit.drum) &&
            std::any_of(score.drums.begin() + static_cast<std::ptrdiff_t>(i) + 1, score.drums.end(),
                        [&](const DrumHit& other) { return other.step == hit.step && isSkin(other.drum); });
        if (!struckAgainLater) {
            kept.push_back(hit);
        }
    }
    score.drums = std::move(kept);
}

} // namespace

std::vector<Note> ParseMelody(std::string_view line, int& step, double velocity) {
    static constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    std::vector<Note> notes;
    for (std::string_view word : SplitWords(line)) {
        const std::size_t slash = word.find('/');
        if (slash == std::string_view::npos || slash == 0 || slash + 1 >= word.size()) {
            throw std::invalid_argument("bad note " + std::string(word));
        }
        const int length = std::stoi(std::string(word.substr(slash + 1)));
        if (length <= 0) {
            throw std::invalid_argument("bad length in " + std::string(word));
        }
        std::string_view name = word.substr(0, slash);
        if (name != "r") {
            const char letter = name[0];
            if (letter < 'A' || letter > 'G' || name.size() < 2) {
                throw std::invalid_argument("bad note " + std::string(word));
            }
            int pitch = kLetterSemitone[static_cast<std::size_t>(letter - 'A')];
            std::size_t at = 1;
            if (name[at] == '#' || name[at] == 'b') {
                pitch += name[at] == '#' ? 1 : -1;
                ++at;
            }
            if (at >= name.size() || name[at] < '0' || name[at] > '8' || at + 1 != name.size()) {
                throw std::invalid_argument("bad octave in " + std::string(word));
            }
            pitch += 12 * (name[at] - '0' + 1);
            notes.push_back({step, length, pitch, velocity});
        }
        step += length;
    }
    return notes;
}

Score ComposeChaseTheme() {
    Score score;
    score.bars = static_cast<int>(kLead.size());
    const std::vector<const Chord*> chords = ChordPerStep();
    if (static_cast<int>(chords.size()) != score.Steps()) {
        throw std::logic_error("the chord chart and the lead differ in length");
    }
    for (int bar = 0; bar < score.bars; ++bar) {
        int step = bar * kStepsPerBar;
        // Accents on the beats give the lead its bounce.
        for (Note note : ParseMelody(kLead[static_cast<std::size_t>(bar)], step)) {
            note.velocity = note.step % 4 == 0 ? 1.0 : 0.85;
            score.lead.push_back(note);
            // The answer and the climb are doubled in harmony.
            if ((bar >= 8 && bar < 16) || bar >= 24) {
                score.harmony.push_back(HarmonyFor(note, *chords[static_cast<std::size_t>(note.step)]));
            }
        }
        if (step != (bar + 1) * kStepsPerBar) {
            throw std::logic_error("a bar of the lead is not sixteen steps long");
        }
    }

    for (int bar = 0; bar < score.bars; ++bar) {
        const int top = bar * kStepsPerBar;
        for (int half = 0; half < 2; ++half) {
            const Chord& chord = *chords[static_cast<std::size_t>(top + half * 8)];
            const int from = top + half * 8;
            if (IsSectionA(bar)) {
                // Octave-jumping eighths drive the theme; stabs on the off-beats.
                for (int i = 0; i < 4; ++i) {
                    score.bass.push_back(
                        {from + 2 * i, 2, chord.root + (i % 2) * 12, i % 2 == 0 ? 1.0 : 0.8});
                }
                for (int tone : chord.voicing) {
                    score.stabs.push_back({from + 2, 1, tone + 12, 0.9});
                    score.stabs.push_back({from + 6, 1, tone + 12, 0.75});
                }
            } else {
                // A syncopated line under the lift.
                constexpr std::array<std::array<int, 3>, 3> kLine = {{{0, 3, 0}, {3, 3, 0}, {6, 2, 12}}};
                for (const auto& [at, length, interval] : kLine) {
                    score.bass.push_back({from + at, length, chord.root + interval, at == 0 ? 1.0 : 0.85});
                }
                // The arpeggio climbs through the chord in sixteenths.
                constexpr std::array<int, 8> kOrder = {0, 1, 2, 3, 1, 2, 3, 2};
                for (int i = 0; i < 8; ++i) {
                    const int index = kOrder[static_cast<std::size_t>((from + i) % 8)];
                    const int pitch = index < 3 ? chord.voicing[static_cast<std::size_t>(index)] + 12
                                                : chord.voicing[0] + 24;
                    score.arpeggio.push_back({from + i, 1, pitch, i % 4 == 0 ? 1.0 : 0.7});
                }
            }
        }
        // Pads hold each chord; in the theme they only glue the stabs together.
        const double padLevel = IsSectionA(bar) ? 0.45 : 1.0;
        const Chord* first = chords[static_cast<std::size_t>(top)];
        const Chord* second = chords[static_cast<std::size_t>(top + 8)];
        for (int tone : first->voicing) {
            score.pad.push_back({top, first == second ? kStepsPerBar : 8, tone, padLevel});
        }
        if (first != second) {
            for (int tone : second->voicing) {
                score.pad.push_back({top + 8, 8, tone, padLevel});
            }
        }
        AddGroove(score, bar);
    }
    AddFills(score);
    KeepFillHitsOnly(score);
    return score;
}

} // namespace kelmot::sound

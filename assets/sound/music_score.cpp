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

// The sections of the tune, sixteen bars each.
enum class Section { Theme, Lift, Night, Chase };

struct FormPart {
    Section section;
    bool reprise; // the section comes back, arranged a little fuller
};

// The order of the sections: about three minutes before the tune runs back into its top. It
// ends, as every pass does, on the climb's last bar (the dominant).
constexpr std::array<FormPart, 6> kForm = {{
    {Section::Theme, false},
    {Section::Lift, false},
    {Section::Night, false},
    {Section::Theme, true},
    {Section::Chase, false},
    {Section::Lift, true},
}};

constexpr int kSectionBars = 16;

// One chord per bar; "F/E" splits a bar into two halves.
constexpr std::string_view ChartOf(Section section) {
    switch (section) {
    case Section::Theme:
        return "Am G F E Am G F/E Am " // the theme
               "Am G F E Dm E Am Am";  // the answer
    case Section::Lift:
        return "Dm G C Am Dm G E E " // the lift
               "Dm G C F Dm E Am E"; // the climb back to the top
    case Section::Night:
        return "Am Am F F C C G G " // the night watch: slow chords, a quiet tune
               "Dm Dm Am Am F F E E";
    case Section::Chase:
        return "F G Am Am F G E E " // the chase: driving sixteenths
               "F G C Am Dm E Am E";
    }
    return "";
}

using SectionLead = std::array<std::string_view, kSectionBars>;

// The lead of each section, one bar a line.
constexpr SectionLead kThemeLead = {{
    // the theme
    "A4/2 C5/2 E5/2 A5/3 G5/1 E5/2 C5/2 D5/2",
    "B4/2 D5/2 G5/2 B5/3 A5/1 G5/2 D5/2 E5/2",
    "C5/2 F5/2 A5/2 C6/4 B5/2 A5/2 G5/2",
    "G#5/6 F5/2 E5/2 D5/2 B4/4",
    "A4/2 C5/2 E5/2 A5/3 G5/1 E5/2 C5/2 D5/2",
    "B4/2 D5/2 G5/2 B5/3 A5/1 G5/2 D5/2 E5/2",
    "A5/2 G5/2 F5/2 A5/2 G#5/2 F5/2 E5/2 D5/2",
    "C5/2 B4/2 A4/8 r/4",
    // the answer
    "A4/2 C5/2 E5/2 A5/3 G5/1 E5/2 C5/2 D5/2",
    "B4/2 D5/2 G5/2 B5/3 A5/1 G5/2 D5/2 E5/2",
    "C5/2 F5/2 A5/2 C6/4 B5/2 A5/2 G5/2",
    "G#5/6 F5/2 E5/2 D5/2 B4/4",
    "F5/2 A5/2 D6/4 C6/2 A5/2 F5/4",
    "G#5/2 B5/2 E6/4 D6/2 B5/2 G#5/4",
    "A5/6 E5/2 C5/2 E5/2 A5/4",
    "A5/4 r/12",
}};

constexpr SectionLead kLiftLead = {{
    // the lift
    "A5/4 F5/2 A5/2 D6/6 C6/2",
    "B5/4 G5/2 B5/2 D6/6 C6/2",
    "C6/2 B5/2 C6/2 E6/6 D6/2 C6/2",
    "B5/6 A5/2 E5/8",
    "A5/4 F5/2 A5/2 D6/6 C6/2",
    "B5/4 G5/2 B5/2 D6/6 E6/2",
    "F6/4 E6/2 D6/2 C6/2 B5/2 G#5/4",
    "B5/8 r/4 E5/2 G#5/2",
    // the climb
    "A5/4 F5/2 A5/2 D6/6 C6/2",
    "B5/4 G5/2 B5/2 D6/6 C6/2",
    "E6/4 D6/2 C6/2 G5/4 E5/4",
    "F5/2 A5/2 C6/2 F6/6 E6/2 D6/2",
    "D6/4 C6/2 D6/2 F6/4 D6/4",
    "E6/6 D6/2 B5/4 G#5/4",
    "A5/6 C6/2 B5/2 A5/2 E5/4",
    "G#5/4 B5/4 E6/4 r/4",
}};

constexpr SectionLead kNightLead = {{
    "E5/8 A5/4 C6/4",
    "B5/8 A5/8",
    "A5/6 C6/2 F5/8",
    "A5/12 r/4",
    "G5/8 E5/4 G5/4",
    "C6/8 B5/4 G5/4",
    "D6/6 B5/2 G5/8",
    "B5/12 r/4",
    "A5/8 F5/4 A5/4",
    "D6/8 C6/4 A5/4",
    "C6/6 B5/2 A5/8",
    "E5/12 r/4",
    "F5/4 A5/4 C6/4 F6/4",
    "E6/8 C6/8",
    "B5/6 G#5/2 E5/8",
    "G#5/4 B5/4 E6/4 r/4",
}};

constexpr SectionLead kChaseLead = {{
    "F5/1 A5/1 C6/2 A5/2 F5/2 C6/1 D6/1 C6/2 A5/2 F5/2",
    "G5/1 B5/1 D6/2 B5/2 G5/2 D6/1 E6/1 D6/2 B5/2 G5/2",
    "A5/2 C6/2 E6/4 D6/2 C6/2 B5/2 C6/2",
    "A5/6 E5/2 A5/4 r/4",
    "F5/1 A5/1 C6/2 A5/2 F5/2 C6/1 D6/1 C6/2 A5/2 F5/2",
    "G5/1 B5/1 D6/2 B5/2 G5/2 D6/1 E6/1 D6/2 B5/2 G5/2",
    "G#5/2 B5/2 E6/4 D6/2 B5/2 G#5/2 E5/2",
    "E5/8 r/4 G#5/2 B5/2",
    "A5/2 C6/2 F6/4 E6/2 C6/2 A5/4",
    "B5/2 D6/2 G6/4 F6/2 D6/2 B5/4",
    "C6/2 E6/2 G6/4 E6/2 C6/2 G5/4",
    "A5/4 C6/4 E6/4 A5/4",
    "D6/2 F6/2 A6/4 F6/2 D6/2 A5/4",
    "E6/2 G#6/2 B6/4 G#6/2 E6/2 B5/4",
    "A6/6 E6/2 C6/2 A5/2 E5/4",
    "G#5/4 B5/4 E6/4 r/4",
}};

const SectionLead& LeadOf(Section section) {
    switch (section) {
    case Section::Theme:
        return kThemeLead;
    case Section::Lift:
        return kLiftLead;
    case Section::Night:
        return kNightLead;
    case Section::Chase:
        return kChaseLead;
    }
    return kThemeLead;
}

const FormPart& PartOfBar(int bar) {
    return kForm[static_cast<std::size_t>(bar / kSectionBars)];
}

// The chord sounding at each sixteenth of the tune.
std::vector<const Chord*> ChordPerStep() {
    std::vector<const Chord*> chords;
    std::vector<std::string_view> bars;
    for (const FormPart& part : kForm) {
        const std::vector<std::string_view> words = SplitWords(ChartOf(part.section));
        bars.insert(bars.end(), words.begin(), words.end());
    }
    for (std::string_view bar : bars) {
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

void AddDrum(Score& score, int bar, int step, Drum drum, double velocity) {
    score.drums.push_back({bar * kStepsPerBar + step, drum, velocity});
}

// The groove of one bar, without fills.
void AddGroove(Score& score, int bar) {
    const Section section = PartOfBar(bar).section;
    const bool secondHalf = bar % kSectionBars >= 8;
    if (section == Section::Night && !secondHalf) {
        // The night watch opens with a heartbeat and soft hats only.
        AddDrum(score, bar, 0, Drum::Kick, 0.8);
        AddDrum(score, bar, 10, Drum::Kick, 0.55);
        for (int step = 0; step < kStepsPerBar; step += 2)
            AddDrum(score, bar, step, Drum::ClosedHat, step % 4 == 2 ? 0.45 : 0.25);
        return;
    }
    const bool halfTime = (section == Section::Lift || section == Section::Night) && !secondHalf;
    if (!halfTime && section != Section::Night) {
        for (int beat = 0; beat < 4; ++beat) {
            AddDrum(score, bar, beat * 4, Drum::Kick, 1.0);
        }
        if (section == Section::Chase)
            AddDrum(score, bar, 14, Drum::Kick, 0.7);
        AddDrum(score, bar, 4, Drum::Snare, 0.9);
        AddDrum(score, bar, 12, Drum::Snare, 0.95);
    } else {
        // Half time, so the tune can breathe (the lift's first half, the night's second).
        AddDrum(score, bar, 0, Drum::Kick, 1.0);
        AddDrum(score, bar, 6, Drum::Kick, 0.7);
        AddDrum(score, bar, 10, Drum::Kick, 0.85);
        AddDrum(score, bar, 8, Drum::Snare, 1.0);
    }
    // Hats: eighths at first, sixteenths once a section is under way (the chase at once).
    const bool sixteenths = secondHalf || section != Section::Theme;
    for (int step = 0; step < kStepsPerBar; ++step) {
        const bool offbeat = step % 4 == 2;
        if (step % 2 == 0) {
            AddDrum(score, bar, step, offbeat && bar % 2 == 1 && step == 14 ? Drum::OpenHat : Drum::ClosedHat,
                    offbeat ? 0.8 : 0.5);
        } else if (sixteenths) {
            AddDrum(score, bar, step, Drum::ClosedHat, 0.3);
        }
    }
}

void AddFills(Score& score) {
    constexpr std::array<Drum, 8> kToms = {Drum::TomHigh, Drum::TomHigh, Drum::TomMid, Drum::TomMid,
                                           Drum::TomLow,  Drum::TomLow,  Drum::Snare,  Drum::Snare};
    const int lastBar = score.bars - 1;
    for (std::size_t s = 0; s < kForm.size(); ++s) {
        const int top = static_cast<int>(s) * kSectionBars;
        if (kForm[s].section == Section::Lift) {
            // Eighth snares halfway through the lift.
            for (int step : {8, 10, 12, 14, 15}) {
                AddDrum(score, top + 7, step, Drum::Snare, 0.6 + 0.025 * step);
            }
        } else {
            // A short snare run at the end of the first phrase.
            for (int step = 12; step < 16; ++step) {
                AddDrum(score, top + 7, step, Drum::Snare, 0.5 + 0.1 * (step - 12));
            }
        }
        const int end = top + kSectionBars - 1;
        if (end != lastBar) {
            // Tom run into the next section.
            for (int i = 0; i < 8; ++i) {
                AddDrum(score, end, 8 + i, kToms[static_cast<std::size_t>(i)], 0.75 + 0.03 * i);
            }
        }
        const bool quiet = kForm[s].section == Section::Night;
        AddDrum(score, top, 0, Drum::Crash, quiet ? 0.6 : 1.0);
        if (!quiet)
            AddDrum(score, top + 8, 0, Drum::Crash, 0.75);
    }
    // The big fill that throws the tune back to its top.
    for (int step : {4, 6, 8, 9, 10, 11}) {
        AddDrum(score, lastBar, step, Drum::Snare, 0.55 + 0.04 * step);
    }
    for (int step : {12, 13}) {
        AddDrum(score, lastBar, step, Drum::TomHigh, 0.95);
    }
    AddDrum(score, lastBar, 14, Drum::TomMid, 1.0);
    AddDrum(score, lastBar, 15, Drum::TomLow, 1.0);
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
    score.bars = static_cast<int>(kForm.size()) * kSectionBars;
    const std::vector<const Chord*> chords = ChordPerStep();
    if (static_cast<int>(chords.size()) != score.Steps()) {
        throw std::logic_error("the chord chart and the lead differ in length");
    }
    for (int bar = 0; bar < score.bars; ++bar) {
        int step = bar * kStepsPerBar;
        // Accents on the beats give the lead its bounce.
        const FormPart& part = PartOfBar(bar);
        const std::string_view line = LeadOf(part.section)[static_cast<std::size_t>(bar % kSectionBars)];
        for (Note note : ParseMelody(line, step)) {
            note.velocity = (note.step % 4 == 0 ? 1.0 : 0.85) * (part.section == Section::Night ? 0.8 : 1.0);
            score.lead.push_back(note);
            // Second halves are doubled in harmony (a returning theme all through); the night
            // watch stays a single voice.
            const bool secondHalf = bar % kSectionBars >= 8;
            if (part.section != Section::Night &&
                (secondHalf || (part.reprise && part.section == Section::Theme))) {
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
            const Section section = PartOfBar(bar).section;
            if (section == Section::Night) {
                // Long roots under the night watch, the arpeggio ticking over them.
                score.bass.push_back({from, 8, chord.root, half == 0 ? 1.0 : 0.8});
            }
            if (section == Section::Theme || section == Section::Chase) {
                // Octave-jumping eighths drive the theme; stabs on the off-beats.
                for (int i = 0; i < 4; ++i) {
                    score.bass.push_back(
                        {from + 2 * i, 2, chord.root + (i % 2) * 12, i % 2 == 0 ? 1.0 : 0.8});
                }
                for (int tone : chord.voicing) {
                    score.stabs.push_back({from + 2, 1, tone + 12, 0.9});
                    score.stabs.push_back({from + 6, 1, tone + 12, 0.75});
                }
            }
            if (section == Section::Lift) {
                // A syncopated line under the lift.
                constexpr std::array<std::array<int, 3>, 3> kLine = {{{0, 3, 0}, {3, 3, 0}, {6, 2, 12}}};
                for (const auto& [at, length, interval] : kLine) {
                    score.bass.push_back({from + at, length, chord.root + interval, at == 0 ? 1.0 : 0.85});
                }
            }
            if (section != Section::Theme) {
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
        const double padLevel = PartOfBar(bar).section == Section::Theme ? 0.45 : 1.0;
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

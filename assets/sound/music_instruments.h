// The instruments of the band. Each renders one note (or one drum hit) as a dry mono voice
// that starts at the note's onset and includes its release.
#pragma once

#include "assets/sound/dsp.h"
#include "assets/sound/music_score.h"

namespace kelmot::sound {

// Seconds the note is held, from its length in sixteenths and a gate (0..1).
double HeldSeconds(const Note& note, double gate);

Mono PlayBass(const Note& note);
Mono PlayLead(const Note& note, bool soft);
Mono PlayStab(const Note& note, double detuneCents);
Mono PlayPad(const Note& note, double detuneCents, double phase);
Mono PlayArpeggio(const Note& note);

// A drum hit; `seed` varies the noise so that repeated hits are not identical copies.
Mono PlayDrum(Drum drum, double velocity, std::uint64_t seed);

} // namespace kelmot::sound

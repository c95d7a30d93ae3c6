/*
 * Builds each band instrument as a per-sample loop over oscillators, noise and biquad filters,
 * returning a dry mono voice sized to its held time plus release. Pitched parts (bass, lead, stab,
 * pad, arpeggio) turn a Note into sound through HeldSeconds, MidiToHz and an envelope, and most
 * re-tune a sweeping lowpass every kControlRate samples. PlayDrum seeds one Rng per hit and passes
 * it to the kick, snare, cymbal or tom recipe, each of which fades its ends with FadeEdges.
 * Oscillators and filters are local to each call, so voices share no state.
 */
#include "assets/sound/music_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmot::sound {

namespace {

using Kind = Biquad::Kind;

// Length of one sixteenth in seconds; HeldSeconds multiplies it by the note length and gate.
constexpr double kStepSeconds = static_cast<double>(kSamplesPerStep) / kSampleRate;
// Filters that sweep are recomputed this often (in samples), which is smooth enough.
constexpr std::size_t kControlRate = 32;

// Frequency ratio of a detune in cents: Cents(1200) is 2, one octave, and Cents(5) is about
// 1.0029.
double Cents(double cents) {
    return std::pow(2.0, cents / 1200.0);
}

// The metallic ring of a cymbal: six square waves at unrelated pitches.
class Metal {
public:
    // Each call advances all six oscillators by one sample at 1.7 times the listed pitches;
    // dividing the sum by six keeps it within the range of a single pulse.
    double Next() {
        constexpr std::array<double, 6> kHz = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
        double sum = 0.0;
        for (std::size_t i = 0; i < kHz.size(); ++i) {
            sum += oscillators_[i].Pulse(kHz[i] * 1.7, 0.5);
        }
        return sum / 6.0;
    }

private:
    // Each of the six oscillators gets a different constructor value.
    std::array<Oscillator, 6> oscillators_ = {Oscillator(0.0),  Oscillator(0.13), Oscillator(0.29),
                                              Oscillator(0.41), Oscillator(0.67), Oscillator(0.83)};
};

// The pitch falls from 172 Hz (47 + 125) toward 47 Hz with a 32 ms time constant. The tanh is
// divided by tanh(1.6), so a full thump still peaks at 1, and a short high-passed noise tap adds
// the beater click.
Mono Kick(double velocity, Rng& rng) {
    Mono out(SecondsToSamples(0.45));
    Oscillator body;
    Biquad click(Kind::HighPass, 3000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double hz = 47.0 + 125.0 * std::exp(-t / 0.032);
        // The 1 ms linear ramp from zero at t = 0 softens the onset.
        const double thump = body.Sine(hz) * Decay(t, 0.19) * std::min(1.0, t / 0.001);
        const double tap = click.Process(rng.Bipolar()) * Decay(t, 0.003);
        out[i] = velocity * (std::tanh(1.6 * thump) / std::tanh(1.6) + 0.4 * tap);
    }
    FadeEdges(out, 0.0, 0.05);
    return out;
}

Mono Snare(double velocity, Rng& rng) {
    Mono out(SecondsToSamples(0.32));
    Oscillator low, high;
    Biquad rattle(Kind::BandPass, 4200.0, 0.6), crack(Kind::HighPass, 1500.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        // drop is 1.3 at t = 0 and about 1.11 after 10 ms, so both partials start 30 percent sharp
        // and settle to 185 and 330 Hz.
        const double drop = 1.0 + 0.3 * std::exp(-t / 0.01);
        const double body = (0.9 * low.Sine(185.0 * drop) + 0.45 * high.Sine(330.0 * drop)) * Decay(t, 0.06);
        const double noise = rng.Bipolar();
        // One noise sample feeds both filters, so the rattle and the crack come from the same
        // noise.
        const double wires = (0.8 * rattle.Process(noise) + 0.35 * crack.Process(noise)) * Decay(t, 0.1);
        out[i] = velocity * std::min(1.0, t / 0.0008) * (body + wires);
    }
    FadeEdges(out, 0.0, 0.05);
    return out;
}

// Shared by both hats and the crash: seconds sets the buffer length, tau the decay and cutoff the
// high-pass corner, with the noise filter 20 percent higher. The closed hat uses 0.09 s, 28 ms and
// 7 kHz.
Mono Cymbal(double velocity, Rng& rng, double seconds, double tau, double cutoff) {
    Mono out(SecondsToSamples(seconds));
    Metal metal;
    Biquad high(Kind::HighPass, cutoff, 0.7), air(Kind::HighPass, cutoff * 1.2, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double shimmer = high.Process(metal.Next()) + 0.7 * air.Process(rng.Bipolar());
        out[i] = velocity * shimmer * Decay(t, tau) * std::min(1.0, t / 0.0005);
    }
    // The second fade is a third of the length, capped at 0.2 s: 30 ms for the closed hat, about
    // 0.133 s for the open hat and 0.2 s for the crash.
    FadeEdges(out, 0.0, std::min(0.2, seconds / 3.0));
    return out;
}

// The body starts 45 percent sharp and glides down to hz over about 50 ms; the skin noise is
// band-passed two octaves above the pitch.
Mono Tom(double velocity, Rng& rng, double hz) {
    Mono out(SecondsToSamples(0.4));
    Oscillator body;
    Biquad skin(Kind::BandPass, hz * 4.0, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double tone = body.Sine(hz * (1.0 + 0.45 * std::exp(-t / 0.05))) * Decay(t, 0.2);
        const double slap = skin.Process(rng.Bipolar()) * Decay(t, 0.015);
        out[i] = velocity * std::min(1.0, t / 0.001) * (tone + 0.6 * slap);
    }
    FadeEdges(out, 0.0, 0.08);
    return out;
}

} // namespace

double HeldSeconds(const Note& note, double gate) {
    return note.length * kStepSeconds * gate;
}

// A saw, a pulse and a sine an octave below go through a resonant lowpass. Its cutoff starts at
// 160 + 1500 × velocity Hz and falls back to 160 Hz with a 70 ms time constant, so harder notes
// start brighter.
Mono PlayBass(const Note& note) {
    const double held = HeldSeconds(note, 0.8);
    const double release = 0.04;
    Mono out(SecondsToSamples(held + release));
    const double hz = MidiToHz(note.pitch);
    Oscillator saw, square(0.25), sub;
    Biquad filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        if (i % kControlRate == 0) {
            filter.Set(Kind::LowPass, 160.0 + 1500.0 * note.velocity * std::exp(-t / 0.07), 1.5);
        }
        const double tone = 0.55 * saw.Saw(hz) + 0.3 * square.Pulse(hz, 0.5) + 0.5 * sub.Sine(hz * 0.5);
        out[i] = note.velocity * Adsr(t, held, 0.003, 0.12, 0.7, release) * filter.Process(tone);
    }
    return out;
}

// soft selects the harmony sound: an even pulse with a saw 4 cents up and 1200 Hz of extra
// brightness. Otherwise the duty drifts between 0.17 and 0.33 at 0.7 Hz under a saw 5 cents up,
// with 2200 Hz of brightness. The cutoff also tracks three times the pitch.
Mono PlayLead(const Note& note, bool soft) {
    const double held = HeldSeconds(note, 0.88);
    const double release = 0.07;
    Mono out(SecondsToSamples(held + release));
    const double hz = MidiToHz(note.pitch);
    Oscillator pulse, saw(0.5), wobble;
    Biquad filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        // Vibrato grows in on the longer notes only.
        const double depth = std::clamp((t - 0.16) / 0.2, 0.0, 1.0) * 0.18;
        // depth is zero for the first 0.16 s and reaches 0.18 semitone at 0.36 s; dividing by 12
        // in the exponent makes depth count in semitones.
        const double f = hz * std::pow(2.0, depth * wobble.Sine(5.6) / 12.0);
        if (i % kControlRate == 0) {
            const double bright = soft ? 1200.0 : 2200.0;
            filter.Set(Kind::LowPass, 3.0 * hz + bright * (0.5 + 0.5 * std::exp(-t / 0.12)), 0.8);
        }
        const double duty = 0.25 + 0.08 * std::sin(kTwoPi * 0.7 * t);
        const double tone = soft ? 0.5 * pulse.Pulse(f, 0.5) + 0.5 * saw.Saw(f * Cents(4.0))
                                 : 0.65 * pulse.Pulse(f, duty) + 0.35 * saw.Saw(f * Cents(5.0));
        out[i] = note.velocity * Adsr(t, held, 0.006, 0.25, 0.72, release) * filter.Process(tone);
    }
    return out;
}

// Two saws detuned by plus and minus detuneCents, a cutoff that drops from 3900 Hz toward 700 Hz
// with a 50 ms time constant, and a sustain of 0.45 make a short chord hit.
Mono PlayStab(const Note& note, double detuneCents) {
    const double held = HeldSeconds(note, 0.9);
    const double release = 0.06;
    Mono out(SecondsToSamples(held + release));
    const double hz = MidiToHz(note.pitch);
    Oscillator a, b(0.31);
    Biquad filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        if (i % kControlRate == 0) {
            filter.Set(Kind::LowPass, 700.0 + 3200.0 * std::exp(-t / 0.05), 1.2);
        }
        const double tone = 0.5 * (a.Saw(hz * Cents(detuneCents)) + b.Saw(hz * Cents(-detuneCents)));
        out[i] = note.velocity * Adsr(t, held, 0.002, 0.05, 0.45, release) * filter.Process(tone);
    }
    return out;
}

// Two saws 7 cents apart go through two lowpasses in series. Their cutoffs move together between
// 400 and 1400 Hz (the second is 1.4 times the first) once every four seconds, and the 0.18 s
// attack lets the pad swell in.
Mono PlayPad(const Note& note, double detuneCents, double phase) {
    const double held = HeldSeconds(note, 1.0);
    const double release = 0.35;
    Mono out(SecondsToSamples(held + release));
    const double hz = MidiToHz(note.pitch) * Cents(detuneCents);
    Oscillator a(phase), b(phase + 0.5);
    Biquad filter, smooth;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        if (i % kControlRate == 0) {
            const double cutoff = 900.0 + 500.0 * std::sin(kTwoPi * 0.25 * t);
            filter.Set(Kind::LowPass, cutoff, 0.7);
            smooth.Set(Kind::LowPass, cutoff * 1.4, 0.6);
        }
        const double tone = 0.5 * (a.Saw(hz) + b.Saw(hz * Cents(7.0)));
        out[i] =
            note.velocity * Adsr(t, held, 0.18, 0.6, 0.8, release) * smooth.Process(filter.Process(tone));
    }
    return out;
}

// Unlike the other parts, this uses a plain decay instead of Adsr; after held seconds it
// multiplies in a linear fall toward zero over the 50 ms release.
Mono PlayArpeggio(const Note& note) {
    const double held = HeldSeconds(note, 0.6);
    const double release = 0.05;
    Mono out(SecondsToSamples(held + release));
    const double hz = MidiToHz(note.pitch);
    Oscillator square;
    Biquad filter(Kind::LowPass, 3200.0, 0.9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double env =
            std::min(1.0, t / 0.002) * Decay(t, 0.07) * (t < held ? 1.0 : 1.0 - (t - held) / release);
        out[i] = note.velocity * env * filter.Process(square.Pulse(hz, 0.5));
    }
    return out;
}

// The seed fixes the noise, so the same seed gives the same hit. The three cymbals differ only in
// length, decay and cutoff, and the three toms only in pitch.
Mono PlayDrum(Drum drum, double velocity, std::uint64_t seed) {
    Rng rng(seed);
    switch (drum) {
    case Drum::Kick:
        return Kick(velocity, rng);
    case Drum::Snare:
        return Snare(velocity, rng);
    case Drum::ClosedHat:
        return Cymbal(velocity, rng, 0.09, 0.028, 7000.0);
    case Drum::OpenHat:
        return Cymbal(velocity, rng, 0.4, 0.16, 6500.0);
    case Drum::Crash:
        return Cymbal(velocity, rng, 2.2, 0.7, 4000.0);
    case Drum::TomHigh:
        return Tom(velocity, rng, 196.0);
    case Drum::TomMid:
        return Tom(velocity, rng, 147.0);
    case Drum::TomLow:
        return Tom(velocity, rng, 110.0);
    }
    // Reached only for a Drum value outside the listed cases; it returns an empty voice.
    return {};
}

} // namespace kelmot::sound

#include "assets/sound/effects.h"

#include "common/media_files.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmot::sound {

namespace {

using Kind = Biquad::Kind;

// A rising "bloop" of an air bubble in water, added at `start` seconds.
void AddBubble(Mono& out, double start, double hz, double length, double amplitude) {
    Oscillator osc;
    const std::size_t first = SecondsToSamples(start);
    const std::size_t count = SecondsToSamples(length * 3.0);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double env = (1.0 - std::exp(-t / 0.002)) * Decay(t, length / 3.0);
        out[first + i] += amplitude * env * osc.Sine(hz * (1.0 + 2.5 * t / length));
    }
}

// The ringing of a struck glass body: a few inharmonic modes with their own decays.
void AddGlassHit(Mono& out, double start, double amplitude, double detune) {
    constexpr std::array<double, 5> kModes = {1510.0, 3390.0, 5720.0, 8260.0, 10950.0};
    constexpr std::array<double, 5> kLevels = {1.0, 0.7, 0.42, 0.22, 0.1};
    constexpr std::array<double, 5> kTaus = {0.13, 0.09, 0.06, 0.04, 0.025};
    const std::size_t first = SecondsToSamples(start);
    for (std::size_t m = 0; m < kModes.size(); ++m) {
        Oscillator osc;
        const double hz = kModes[m] * detune;
        // Long enough for the mode to fade far below hearing.
        const std::size_t count = SecondsToSamples(8.0 * kTaus[m]);
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = SampleTime(i);
            const double env = (1.0 - std::exp(-t / 0.0004)) * Decay(t, kTaus[m]);
            out[first + i] += amplitude * kLevels[m] * env * osc.Sine(hz);
        }
    }
}

// A brass-like note: two detuned saws through a low-pass that opens with the attack.
void AddBrassNote(Mono& out, double start, double held, double note, double amplitude, bool vibrato) {
    Oscillator a(0.0), b(0.37);
    Biquad filter;
    const double hz = MidiToHz(note);
    const double release = vibrato ? 0.3 : 0.06;
    const std::size_t first = SecondsToSamples(start);
    const std::size_t count = SecondsToSamples(held + release);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double depth = vibrato ? 0.25 * SmoothStep(0.15, 0.45, t) : 0.0;
        const double f = hz * std::pow(2.0, depth * std::sin(kTwoPi * 5.5 * t) / 12.0);
        const double opening = std::min(1.0, t / 0.03) * (0.55 + 0.45 * Decay(t - 0.03, 0.2));
        if (i % 32 == 0) {
            filter.Set(Kind::LowPass, f * (1.2 + 7.0 * opening), 0.9);
        }
        const double tone = 0.5 * (a.Saw(f * 1.0035) + b.Saw(f * 0.9965));
        const double env = Adsr(t, held, 0.015, 0.15, 0.8, release);
        out[first + i] += amplitude * env * filter.Process(tone);
    }
}

// A buzz of the refusal sound with a slightly sagging pitch.
void AddBuzz(Mono& out, double start, double held, double hz) {
    Oscillator saw, pulse(0.25);
    Biquad filter(Kind::LowPass, 1700.0, 1.1);
    const std::size_t first = SecondsToSamples(start);
    const std::size_t count = SecondsToSamples(held + 0.03);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double f = hz * (1.0 - 0.04 * t / held);
        const double tone = 0.55 * saw.Saw(f) + 0.45 * pulse.Pulse(f * 1.002, 0.3);
        out[first + i] += Adsr(t, held, 0.006, 0.08, 0.75, 0.03) * filter.Process(tone);
    }
}

} // namespace

Mono RenderFlush() {
    Mono out(SecondsToSamples(2.4));
    Rng rng(0xF1u);
    // The lever: a plastic click and a hollow clunk of the cistern.
    {
        Biquad click(Kind::BandPass, 2600.0, 1.4);
        Oscillator clunk;
        for (std::size_t i = 0; i < SecondsToSamples(0.12); ++i) {
            const double t = SampleTime(i);
            out[i] += 0.8 * click.Process(rng.Bipolar()) * Decay(t, 0.005);
            out[i] +=
                0.2 * clunk.Sine(165.0 * (1.0 - 0.2 * t)) * Decay(t - 0.002, 0.03) * std::min(1.0, t / 0.002);
        }
    }
    // The rushing water: a swirling band of noise that slowly sinks, over a low rumble.
    {
        Biquad swirl, hiss(Kind::HighPass, 2500.0, 0.7), rumble(Kind::LowPass, 380.0, 0.8);
        OnePole tame(7500.0);
        double whirl = 0.0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = SampleTime(i);
            const double env = SmoothStep(0.05, 0.35, t) * (1.0 - SmoothStep(1.35, 2.3, t));
            if (i % 32 == 0) {
                whirl = std::sin(kTwoPi * (2.6 * t + 0.9 * t * t));
                swirl.Set(Kind::BandPass, 1500.0 * std::pow(0.42, t / 2.0) * (1.0 + 0.3 * whirl), 1.6);
            }
            const double noise = rng.Bipolar();
            const double spray =
                tame.Process(hiss.Process(noise)) * (0.75 + 0.25 * whirl) * (1.0 - 0.5 * t / 2.4);
            const double water = 0.9 * swirl.Process(noise) + 0.3 * spray + 0.55 * rumble.Process(noise);
            out[i] += 0.55 * env * water;
        }
    }
    // Gurgles, thicker towards the end, and the final gulp of the bowl.
    for (int k = 0; k < 34; ++k) {
        const double when = 0.35 + 1.75 * std::pow(rng.Uniform(), 0.6);
        const double hz = rng.Range(260.0, 720.0) * (1.0 - 0.25 * when / 2.1);
        // One draw a statement: the order of arguments is up to the compiler.
        const double length = rng.Range(0.025, 0.07);
        AddBubble(out, when, hz, length, rng.Range(0.05, 0.14));
    }
    AddBubble(out, 1.78, 170.0, 0.13, 0.32);
    AddBubble(out, 1.98, 210.0, 0.11, 0.24);
    return out;
}

Mono RenderTeleport() {
    Mono out(SecondsToSamples(1.2));
    Rng rng(0x7E1Eu);
    double carrier = 0.0, modulator = 0.0, fifth = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        const double hz = 200.0 * std::pow(2.0, 3.4 * SmoothStep(0.0, 0.75, t));
        const double index = 2.6 * (1.0 - SmoothStep(0.0, 0.7, t)) + 0.5;
        carrier += hz / kSampleRate;
        modulator += hz * 1.5 / kSampleRate;
        fifth += hz * 1.498 / kSampleRate;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
        fifth -= std::floor(fifth);
        const double fm = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
        const double warble = 0.65 + 0.35 * std::sin(kTwoPi * (24.0 + 18.0 * t) * t);
        const double env = std::min(1.0, t / 0.02) * (1.0 - SmoothStep(0.55, 1.05, t));
        out[i] = env * warble * (0.7 * fm + 0.25 * std::sin(kTwoPi * fifth));
    }
    // The figure dissolves: sparkles scatter above the sweep.
    for (int k = 0; k < 46; ++k) {
        const double when = rng.Range(0.2, 1.0);
        const double hz = rng.Range(2600.0, 7200.0);
        const double length = rng.Range(0.02, 0.06);
        const double amplitude = rng.Range(0.1, 0.3) * (1.1 - 0.6 * when);
        Oscillator osc(rng.Uniform());
        const std::size_t first = SecondsToSamples(when);
        for (std::size_t i = 0; i < SecondsToSamples(length) && first + i < out.size(); ++i) {
            const double x = SampleTime(i) / length;
            out[first + i] += amplitude * std::sin(kPi * x) * std::sin(kPi * x) * osc.Sine(hz);
        }
    }
    // A short echo gives it room.
    const std::size_t delay = SecondsToSamples(0.085);
    for (std::size_t i = delay; i < out.size(); ++i) {
        out[i] += 0.35 * out[i - delay];
    }
    return out;
}

Mono RenderPickUp() {
    Mono out(SecondsToSamples(0.42));
    Oscillator square, sine, octave;
    Biquad soften(Kind::LowPass, 7000.0, 0.7);
    const double step = 0.07;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        // B5, then a quick slide up to E6.
        const double hz = MidiToHz(83.0 + 5.0 * SmoothStep(step - 0.002, step, t));
        const double env = std::min(1.0, t / 0.003) *
                           (t < step ? 0.8 + 0.2 * SmoothStep(step - 0.003, step, t) : Decay(t - step, 0.11));
        const double tone = 0.45 * soften.Process(square.Pulse(hz, 0.5)) + 0.45 * sine.Sine(hz) +
                            0.12 * octave.Sine(2.0 * hz);
        out[i] = env * tone;
    }
    return out;
}

Mono RenderScrape() {
    Mono out(SecondsToSamples(0.75));
    Rng rng(0x5C4Au);
    // Stick and slip: the leg catches and lets go a few dozen times a second.
    Mono slips(out.size(), 0.0);
    double next = 0.01;
    while (next < 0.7) {
        const std::size_t at = SecondsToSamples(next);
        if (at < slips.size()) {
            slips[at] = rng.Range(0.55, 1.0);
        }
        const double rate = 34.0 + 22.0 * std::sin(kPi * next / 0.75);
        next += (1.0 / rate) * rng.Range(0.75, 1.25);
    }
    std::array<Biquad, 3> wood = {Biquad(Kind::BandPass, 240.0, 5.0), Biquad(Kind::BandPass, 610.0, 6.0),
                                  Biquad(Kind::BandPass, 1450.0, 4.0)};
    constexpr std::array<double, 3> kWoodGain = {2.2, 1.3, 0.6};
    Biquad grit(Kind::BandPass, 1300.0, 0.9), soften(Kind::LowPass, 3500.0, 0.7);
    double chatter = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = SampleTime(i);
        chatter = std::max(chatter * std::exp(-1.0 / (0.009 * kSampleRate)), slips[i]);
        const double excite = slips[i] * 3.0 + chatter * 0.25 * rng.Bipolar();
        double body = 0.0;
        for (std::size_t r = 0; r < wood.size(); ++r) {
            body += kWoodGain[r] * wood[r].Process(excite);
        }
        const double friction = grit.Process(rng.Bipolar()) * (0.25 + chatter);
        const double env = SmoothStep(0.0, 0.05, t) * (1.0 - SmoothStep(0.58, 0.74, t));
        out[i] = env * soften.Process(body + 0.22 * friction);
    }
    return out;
}

Mono RenderRefusal() {
    Mono out(SecondsToSamples(0.36));
    AddBuzz(out, 0.0, 0.11, MidiToHz(55));  // G3
    AddBuzz(out, 0.15, 0.16, MidiToHz(50)); // D3
    return out;
}

// A small bell: a sine with two inharmonic partials, struck at `start` and left to ring.
void AddBell(Mono& out, double start, double hz, double amplitude, double tau) {
    constexpr std::array<double, 3> kRatios = {1.0, 2.76, 5.40};
    constexpr std::array<double, 3> kLevels = {1.0, 0.35, 0.12};
    const std::size_t first = SecondsToSamples(start);
    for (std::size_t m = 0; m < kRatios.size(); ++m) {
        Oscillator osc;
        const double modeTau = tau / (1.0 + 1.5 * static_cast<double>(m));
        for (std::size_t i = 0; first + i < out.size(); ++i) {
            const double t = SampleTime(i);
            const double env = (1.0 - std::exp(-t / 0.001)) * Decay(t, modeTau);
            out[first + i] += amplitude * kLevels[m] * env * osc.Sine(hz * kRatios[m]);
        }
    }
}

Mono RenderBottle() {
    // The reward: the bottle set down with a clink and a gulp of the liquid inside, and a bright
    // rising two-note chime that rings on, so it sounds as full as the other effects.
    Mono out(SecondsToSamples(1.1));
    Rng rng(0xB077u);
    // The base meets the floor: a soft low thud with a short tick of grit.
    Oscillator thud;
    Biquad tick(Kind::LowPass, 1800.0, 0.7);
    for (std::size_t i = 0; i < SecondsToSamples(0.15); ++i) {
        const double t = SampleTime(i);
        out[i] +=
            0.4 * thud.Sine(120.0 * (1.0 - 0.3 * t / 0.15)) * Decay(t, 0.028) * std::min(1.0, t / 0.002);
        out[i] += 0.5 * tick.Process(rng.Bipolar()) * Decay(t, 0.004);
    }
    // The glass rings once; the liquid inside sways with a gulp.
    AddGlassHit(out, 0.002, 0.2, 1.0);
    AddBubble(out, 0.05, 420.0, 0.05, 0.22);
    // Ding-ding: E6 then A6, a rising fourth.
    AddBell(out, 0.09, MidiToHz(88), 0.32, 0.24);
    AddBell(out, 0.21, MidiToHz(93), 0.36, 0.3);
    return out;
}

Mono RenderTriumph() {
    Mono out(SecondsToSamples(1.75));
    Rng rng(0x7E5u);
    // Ta-ta-ta-taaa: C5 E5 G5, then a held C major chord under C6.
    AddBrassNote(out, 0.0, 0.08, 72, 0.5, false);
    AddBrassNote(out, 0.1, 0.08, 76, 0.5, false);
    AddBrassNote(out, 0.2, 0.08, 79, 0.5, false);
    AddBrassNote(out, 0.3, 0.95, 84, 0.5, true);
    AddBrassNote(out, 0.3, 0.95, 76, 0.3, true);
    AddBrassNote(out, 0.3, 0.95, 79, 0.3, true);
    AddBrassNote(out, 0.3, 0.95, 60, 0.3, true);
    // A drum hit and a splash of cymbal on the chord.
    Oscillator drum;
    Biquad shimmer(Kind::HighPass, 5500.0, 0.7);
    const std::size_t first = SecondsToSamples(0.3);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = SampleTime(i - first);
        out[i] +=
            0.45 * drum.Sine(98.0 * (1.0 + 0.4 * Decay(t, 0.03))) * Decay(t, 0.25) * std::min(1.0, t / 0.002);
        out[i] += 0.07 * shimmer.Process(rng.Bipolar()) * Decay(t, 0.4);
    }
    return out;
}

Mono FinishEffect(Mono raw) {
    NormaliseLoudness(raw, kEffectLoudness, kEffectCeiling);
    FadeEdges(raw, 0.002, 0.025);
    return raw;
}

std::span<const EffectRecipe> EffectRecipes() {
    static constexpr std::array<EffectRecipe, 8> kRecipes = {{
        {EffectFileName(SoundFlush), RenderFlush},
        {EffectFileName(SoundTeleport), RenderTeleport},
        {EffectFileName(SoundPick), RenderPickUp},
        {EffectFileName(SoundCaught), RenderCaught},
        {EffectFileName(SoundPush), RenderScrape},
        {EffectFileName(SoundRefuse), RenderRefusal},
        {EffectFileName(SoundBottle), RenderBottle},
        {EffectFileName(SoundYes), RenderTriumph},
    }};
    return kRecipes;
}

} // namespace kelmot::sound

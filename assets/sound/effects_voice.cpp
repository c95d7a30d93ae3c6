// The cry of the caught hero, made like a tiny formant speech synthesiser: the harmonics of a
// gliding voice pitch are weighted by the resonances (formants) of an open vocal tract saying
// "ah", each formant with a level of its own as in a parallel formant synthesiser.
#include "assets/sound/effects.h"

#include <array>
#include <cmath>

namespace kelmot::sound {

namespace {

struct Formant {
    double hz;
    double bandwidth;
    double level;
};

// Gain of one formant at `hz`: its level at the centre, half power one half-bandwidth away.
double FormantGain(const Formant& formant, double hz) {
    const double off = (hz - formant.hz) / (0.5 * formant.bandwidth);
    return formant.level / std::sqrt(1.0 + off * off);
}

constexpr int kMaxHarmonics = 80;
constexpr double kVoiceTop = 5000.0;

} // namespace

Mono RenderCaught() {
    Mono out(SecondsToSamples(0.6));
    Rng rng(0xA4u);
    std::array<double, kMaxHarmonics + 1> weights{};
    std::array<Formant, 5> tract{};
    std::array<Biquad, 3> breathFilters;
    double phase = 0.0;
    double wobble = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A startled cry: the pitch jumps up, then falls away as the breath runs out.
        wobble += 0.002 * (rng.Bipolar() - wobble * 0.05);
        const double f0 = (160.0 + 85.0 * SmoothStep(0.0, 0.05, t) - 100.0 * SmoothStep(0.07, 0.56, t)) *
                          (1.0 + 0.012 * std::sin(kTwoPi * 5.8 * t) + 0.01 * wobble);
        phase += f0 / kSampleRate;
        phase -= std::floor(phase);
        if (i % 32 == 0) {
            // The mouth opens during the first tenth of a second and relaxes at the end.
            const double open = SmoothStep(0.0, 0.08, t) * (1.0 - 0.35 * SmoothStep(0.3, 0.58, t));
            tract = {{{480.0 + 350.0 * open, 90.0, 1.0},
                      {1000.0 + 230.0 * open, 110.0, 0.7},
                      {2600.0, 160.0, 0.22},
                      {3400.0, 250.0, 0.12},
                      {4400.0, 320.0, 0.05}}};
            for (int k = 1; k <= kMaxHarmonics; ++k) {
                const double hz = k * f0;
                double gain = 0.004;
                for (const Formant& formant : tract) {
                    gain += FormantGain(formant, hz);
                }
                // Above the last formant the voice fades out smoothly.
                const double taper = 1.0 / (1.0 + std::pow(hz / kVoiceTop, 6.0));
                weights[static_cast<std::size_t>(k)] = gain * taper * std::pow(k, -0.3);
            }
            for (std::size_t b = 0; b < breathFilters.size(); ++b) {
                breathFilters[b].Set(Biquad::Kind::BandPass, tract[b].hz, tract[b].hz / tract[b].bandwidth);
            }
        }
        double voiced = 0.0;
        for (int k = 1; k <= kMaxHarmonics; ++k) {
            voiced += weights[static_cast<std::size_t>(k)] * std::sin(kTwoPi * k * phase);
        }
        const double noise = rng.Bipolar();
        double breath = 0.0;
        for (Biquad& filter : breathFilters) {
            breath += filter.Process(noise);
        }
        const double voicing = SmoothStep(0.012, 0.045, t) * (1.0 - SmoothStep(0.33, 0.59, t));
        const double aspiration = 0.5 * std::exp(-t / 0.025) * std::min(1.0, t / 0.006) + 0.015 * voicing;
        out[i] = 0.15 * voicing * voiced + aspiration * breath;
    }
    return out;
}

} // namespace kelmot::sound

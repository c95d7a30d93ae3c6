// Building blocks of the sound forge: a seeded random source, band-limited oscillators,
// envelopes, filters and the finishing steps every effect goes through. Everything here is
// plain arithmetic on doubles, so the same code gives the same samples on every run.
#pragma once

#include <cstdint>
#include <vector>

namespace kelmot::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// One channel of samples in the range -1..1.
using Mono = std::vector<double>;

// Two channels of equal length.
struct Stereo {
    Mono left;
    Mono right;

    explicit Stereo(std::size_t frames = 0) : left(frames, 0.0), right(frames, 0.0) {}
    std::size_t Frames() const { return left.size(); }
};

// Number of samples in `seconds`, rounded to the nearest sample.
std::size_t SecondsToSamples(double seconds);

// A small, fast generator (xorshift64*) whose sequence depends only on its starting value.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [-1, 1).
    double Bipolar();
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint64_t state_;
};

double MidiToHz(double note);

// A phase accumulator with the usual wave shapes. Saw and pulse are corrected with polyBLEP
// so that high notes do not alias into a hiss.
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}
    double Sine(double hz);
    double Saw(double hz);
    double Pulse(double hz, double duty);

private:
    double Advance(double hz);
    double phase_;
};

// A second-order filter (the well-known cookbook forms), transposed direct form II.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad() = default;
    Biquad(Kind kind, double hz, double q) { Set(kind, hz, q); }
    // Recomputes the coefficients and keeps the state, so a sweep stays smooth.
    void Set(Kind kind, double hz, double q);
    double Process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// A one-pole low-pass, used for damping and smoothing.
class OnePole {
public:
    explicit OnePole(double hz = 1000.0) { SetCutoff(hz); }
    void SetCutoff(double hz);
    double Process(double x) {
        state_ += coeff_ * (x - state_);
        return state_;
    }

private:
    double coeff_ = 1.0;
    double state_ = 0.0;
};

// Attack-decay-sustain-release level at time `t` of a note held for `held` seconds.
// The level rises linearly, falls exponentially-shaped to `sustain` and releases after `held`.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);

// exp(-t / tau) for t >= 0, 0 before.
double Decay(double t, double tau);

// A smooth 0..1 rise from `from` to `to` seconds (0 before, 1 after).
double SmoothStep(double from, double to, double t);

// The time of sample `i` in seconds.
inline double SampleTime(std::size_t i) {
    return static_cast<double>(i) / kSampleRate;
}

// Raised-cosine fades over the first `inSeconds` and the last `outSeconds` of the buffer.
void FadeEdges(Mono& samples, double inSeconds, double outSeconds);

// The root mean square of the loudest window of `windowSeconds` (hop: a quarter window).
double LoudestWindowRms(const Mono& samples, double windowSeconds);

double Peak(const Mono& samples);

// Scales the buffer so that its loudest 50 ms window has the root mean square `targetRms`;
// the few peaks that would then come near `ceiling` are softly limited below it.
void NormaliseLoudness(Mono& samples, double targetRms, double ceiling);

} // namespace kelmot::sound

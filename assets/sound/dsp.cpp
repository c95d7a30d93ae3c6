/*
 * Implements the sound forge's primitives as pure arithmetic on doubles, so the same calls always
 * give the same samples. Oscillator methods share one phase accumulator through Advance, which
 * returns the phase before stepping it. Biquad and OnePole keep state between Process calls, so
 * each instance must be fed one signal in sample order. Envelopes are plain functions of time. The
 * buffer steps work on whole buffers: NormaliseLoudness measures with LoudestWindowRms, then
 * scales and soft-limits.
 */
#include "assets/sound/dsp.h"

#include <algorithm>
#include <cmath>

namespace kelmot::sound {

std::size_t SecondsToSamples(double seconds) {
    // Negative durations clamp to zero samples; 0.5 s gives 22050.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

Rng::Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Xorshift with an all-zero state would return zero forever, so that one mixed state is
    // replaced.
    if (state_ == 0) {
        state_ = 0x2545F4914F6CDD1Dull;
    }
}

std::uint64_t Rng::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Rng::Uniform() {
    // Keeps the top 53 bits and divides by 2^53, giving [0, 1) at full double precision.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Bipolar() {
    return 2.0 * Uniform() - 1.0;
}

double MidiToHz(double note) {
    // Equal temperament with note 69 at 440 Hz; note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0 of a wave with increment dt.
double PolyBlep(double t, double dt) {
    // Just after the wrap, t/dt runs 0..1 and the residual rises from -1 to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap, (t-1)/dt runs -1..0 and the residual rises from 0 to 1.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

double Oscillator::Advance(double hz) {
    // Floor keeps the phase in [0, 1) even when hz is negative or above the sample rate.
    const double current = phase_;
    phase_ += hz / kSampleRate;
    phase_ -= std::floor(phase_);
    return current;
}

double Oscillator::Sine(double hz) {
    return std::sin(kTwoPi * Advance(hz));
}

double Oscillator::Saw(double hz) {
    // Capping dt at 0.5 keeps the two residual regions from overlapping.
    const double dt = std::min(0.5, hz / kSampleRate);
    const double t = Advance(hz);
    return 2.0 * t - 1.0 - PolyBlep(t, dt);
}

double Oscillator::Pulse(double hz, double duty) {
    const double dt = std::min(0.5, hz / kSampleRate);
    const double t = Advance(hz);
    double value = t < duty ? 1.0 : -1.0;
    value += PolyBlep(t, dt);
    // Shifting the phase by 1 - duty moves the falling edge at t = duty to 0, so the same residual
    // fits it with opposite sign; duty 0.3 leaves a mean of -0.4 that the return adds back.
    double falling = t + 1.0 - duty;
    falling -= std::floor(falling);
    value -= PolyBlep(falling, dt);
    // Remove the offset of an unequal duty cycle.
    return value - (2.0 * duty - 1.0);
}

void Biquad::Set(Kind kind, double hz, double q) {
    // Keeps w0 below pi; 30000 Hz becomes 19845 Hz.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    const double w0 = kTwoPi * hz / kSampleRate;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1.0 - cosW) / 2.0;
        b1 = 1.0 - cosW;
        b2 = b0;
        break;
    case Kind::HighPass:
        b0 = (1.0 + cosW) / 2.0;
        b1 = -(1.0 + cosW);
        b2 = b0;
        break;
    case Kind::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 lets Process run the recursion with a leading coefficient of 1.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

double Biquad::Process(double x) {
    // z1_ and z2_ carry partial sums into the next one and two samples.
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

void OnePole::SetCutoff(double hz) {
    // Exact pole of a sampled RC decay; 1000 Hz gives about 0.133, and cutoffs below 1 Hz act as 1
    // Hz.
    coeff_ = 1.0 - std::exp(-kTwoPi * std::max(1.0, hz) / kSampleRate);
}

double Adsr(double t, double held, double attack, double decay, double sustain, double release) {
    if (t < 0.0) {
        return 0.0;
    }
    auto levelWhileHeld = [&](double u) {
        if (u < attack) {
            return u / attack;
        }
        // After the attack the level starts at 1 and eases towards sustain with time constant
        // `decay`.
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / std::max(1e-6, decay));
    };
    if (t < held) {
        return levelWhileHeld(t);
    }
    // Release starts from the level reached at `held`, so a note let go mid-attack fades from that
    // partial level, quadratically to 0 after `release`.
    const double fromLevel = levelWhileHeld(held);
    const double u = (t - held) / std::max(1e-6, release);
    return u >= 1.0 ? 0.0 : fromLevel * (1.0 - u) * (1.0 - u);
}

double Decay(double t, double tau) {
    return t < 0.0 ? 0.0 : std::exp(-t / tau);
}

double SmoothStep(double from, double to, double t) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

void FadeEdges(Mono& samples, double inSeconds, double outSeconds) {
    const std::size_t count = samples.size();
    // Each fade is capped at the buffer length; on short buffers the two fades overlap and both
    // apply.
    const std::size_t fadeIn = std::min(count, SecondsToSamples(inSeconds));
    const std::size_t fadeOut = std::min(count, SecondsToSamples(outSeconds));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // Using i + 1 makes the last sample's gain exactly 0.
        const double x = static_cast<double>(i + 1) / static_cast<double>(fadeOut);
        samples[count - fadeOut + i] *= 0.5 + 0.5 * std::cos(kPi * x);
    }
}

double LoudestWindowRms(const Mono& samples, double windowSeconds) {
    const std::size_t window = std::max<std::size_t>(1, SecondsToSamples(windowSeconds));
    // A buffer no longer than one window gets the plain RMS over all its samples; an empty one
    // gets 0.
    if (samples.size() <= window) {
        double sum = 0.0;
        for (double s : samples) {
            sum += s * s;
        }
        return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
    }
    const std::size_t hop = std::max<std::size_t>(1, window / 4);
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= samples.size(); start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            sum += samples[i] * samples[i];
        }
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return std::sqrt(loudest);
}

double Peak(const Mono& samples) {
    double peak = 0.0;
    for (double s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

void NormaliseLoudness(Mono& samples, double targetRms, double ceiling) {
    const double rms = LoudestWindowRms(samples, 0.05);
    // A silent buffer is left as it is, which also avoids dividing by zero.
    if (rms <= 0.0) {
        return;
    }
    const double gain = targetRms / rms;
    // Peaks above the knee are bent smoothly towards the ceiling, which they never reach.
    const double knee = 0.7 * ceiling;
    const double room = ceiling - knee;
    for (double& s : samples) {
        const double value = s * gain;
        const double size = std::abs(value);
        // Above the knee, tanh maps the excess onto 0..room; with ceiling 1, a value of 1.0
        // becomes 0.7 + 0.3 * tanh(1), about 0.93.
        s = size <= knee ? value : std::copysign(knee + room * std::tanh((size - knee) / room), value);
    }
}

} // namespace kelmot::sound

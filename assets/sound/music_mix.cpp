/*
 * Turns a score into a seamless stereo loop. RenderMusic renders every note and drum hit through
 * the instrument functions and hands each voice to a Mixer with its Placement. The Mixer pans the
 * dry signal and sums mono reverb and echo sends into buffers five seconds longer than the loop.
 * Finish runs the sends through Reverb and PingPongDelay and wraps everything past the loop end
 * back onto its start. The kick ducking is worked out once as a loop-length gain curve, and Glue
 * then sets the level and softly limits the peaks.
 */
#include "assets/sound/music.h"
#include "assets/sound/music_instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmot::sound {

namespace {

// Long enough for the last echoes and the reverb to die away before they are folded back.
constexpr double kTailSeconds = 5.0;

// A lowpass-damped feedback comb, the body of the reverb.
class Comb {
public:
    // length must be nonzero, since Process reads buffer_[at_] straight away; each call returns
    // the input stored length calls earlier.
    Comb(std::size_t length, double feedback, double damp)
        : buffer_(length, 0.0), feedback_(feedback), damp_(damp) {}
    double Process(double x) {
        const double out = buffer_[at_];
        // One-pole lowpass in the feedback path: with damp 0.3, 70 percent comes from the new
        // output and 30 percent from the previous state, so highs die away faster than lows.
        store_ = out * (1.0 - damp_) + store_ * damp_;
        buffer_[at_] = x + store_ * feedback_;
        if (++at_ == buffer_.size()) {
            at_ = 0;
        }
        return out;
    }

private:
    std::vector<double> buffer_;
    std::size_t at_ = 0;
    double store_ = 0.0;
    double feedback_;
    double damp_;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : buffer_(length, 0.0) {}
    // Fixed gain of 0.5: the buffer stores the input plus half the delayed value, and the output
    // is the delayed value minus the input.
    double Process(double x) {
        const double delayed = buffer_[at_];
        buffer_[at_] = x + delayed * 0.5;
        if (++at_ == buffer_.size()) {
            at_ = 0;
        }
        return delayed - x;
    }

private:
    std::vector<double> buffer_;
    std::size_t at_ = 0;
};

// A small room: eight parallel combs and four allpasses per side, the right side a little
// longer than the left for width.
Stereo Reverb(const Mono& input) {
    // Delay lengths are in samples; kSpread adds 23 samples to every delay on the right side only.
    constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<std::size_t, 4> kAllpasses = {556, 441, 341, 225};
    constexpr std::size_t kSpread = 23;
    Stereo out(input.size());
    for (int side = 0; side < 2; ++side) {
        const std::size_t extra = side == 0 ? 0 : kSpread;
        std::vector<Comb> combs;
        for (std::size_t length : kCombs) {
            // Every comb feeds back at 0.84 with damp 0.3, so one side's combs differ only in
            // length.
            combs.emplace_back(length + extra, 0.84, 0.3);
        }
        std::vector<Allpass> allpasses;
        for (std::size_t length : kAllpasses) {
            allpasses.emplace_back(length + extra);
        }
        Mono& channel = side == 0 ? out.left : out.right;
        for (std::size_t i = 0; i < input.size(); ++i) {
            // The 0.015 input gain scales the sum of eight resonating combs down to a send level.
            const double x = input[i] * 0.015;
            double sum = 0.0;
            for (Comb& comb : combs) {
                sum += comb.Process(x);
            }
            for (Allpass& allpass : allpasses) {
                sum = allpass.Process(sum);
            }
            channel[i] = sum;
        }
    }
    return out;
}

// Echoes a dotted eighth apart that bounce between the sides and darken as they fade.
Stereo PingPongDelay(const Mono& input) {
    // Three sixteenths make the dotted eighth; the first delay samples of the output stay zero.
    const std::size_t delay = 3 * kSamplesPerStep;
    Stereo out(input.size());
    OnePole darkenLeft(3500.0), darkenRight(3500.0);
    for (std::size_t i = delay; i < input.size(); ++i) {
        // Left gets the delayed input plus 0.4 of the right's delayed echo, and right gets 0.85 of
        // the delayed left. Each round trip therefore keeps 0.34 of the level, and both lowpasses
        // darken it further.
        out.left[i] = darkenLeft.Process(input[i - delay] + 0.4 * out.right[i - delay]);
        out.right[i] = darkenRight.Process(0.85 * out.left[i - delay]);
    }
    return out;
}

// Each kick briefly pulls down the pads and stabs so that the groove breathes. The curve
// repeats with the tune, so folding the tail back keeps it seamless.
Mono KickDucking(const Score& score, std::size_t loopFrames) {
    std::vector<std::size_t> kicks;
    for (const DrumHit& hit : score.drums) {
        if (hit.drum == Drum::Kick) {
            kicks.push_back(static_cast<std::size_t>(hit.step) * kSamplesPerStep);
        }
    }
    // Sorted because the score's drum list need not be in time order.
    std::sort(kicks.begin(), kicks.end());
    Mono gain(loopFrames, 1.0);
    if (kicks.empty()) {
        return gain;
    }
    std::size_t next = 0;
    // Starting from the last kick means samples before the first kick measure the time since the
    // previous loop's final kick, so the curve joins up at the seam.
    std::size_t last = kicks.back();
    for (std::size_t i = 0; i < loopFrames; ++i) {
        while (next < kicks.size() && kicks[next] <= i) {
            last = kicks[next++];
        }
        // Example: with loopFrames 100000 and the last kick at 90000, i = 5000 gives 15000 samples
        // since that kick.
        const double since = static_cast<double>(i >= last ? i - last : i + loopFrames - last) / kSampleRate;
        // pull rises linearly to 1 over 4 ms and then decays with a 110 ms time constant, so the
        // gain dips to 0.55 four milliseconds after each kick.
        const double pull = since < 0.004 ? since / 0.004 : std::exp(-(since - 0.004) / 0.11);
        gain[i] = 1.0 - 0.45 * pull;
    }
    return gain;
}

// Where one instrument sits in the mix.
struct Placement {
    // gain scales the voice; pan runs from -1 (left) to +1 (right); reverb and echo are send
    // amounts, also multiplied by gain; ducked applies the kick curve.
    double gain;
    double pan;
    double reverb;
    double echo;
    bool ducked;
};

class Mixer {
public:
    Mixer(std::size_t frames, Mono ducking)
        : dry_(frames), reverbSend_(frames, 0.0), echoSend_(frames, 0.0), ducking_(std::move(ducking)) {}

    void Add(const Mono& voice, int step, const Placement& place) {
        const std::size_t start = static_cast<std::size_t>(step) * kSamplesPerStep;
        // Equal-power pan: -1 maps to angle 0 (left only), 0 to π/4 (both sides at about 0.707 ×
        // gain) and +1 to π/2 (right only).
        const double angle = (place.pan + 1.0) * kPi / 4.0;
        const double left = place.gain * std::cos(angle);
        const double right = place.gain * std::sin(angle);
        // Anything past the end of the buffer, which already includes the five-second tail, is cut
        // off.
        const std::size_t end = std::min(dry_.Frames(), start + voice.size());
        // The ducking curve repeats with the loop; `beat` follows i around it.
        std::size_t beat = start % ducking_.size();
        for (std::size_t i = start; i < end; ++i, beat = beat + 1 == ducking_.size() ? 0 : beat + 1) {
            const double duck = place.ducked ? ducking_[beat] : 1.0;
            const double x = voice[i - start] * duck;
            dry_.left[i] += x * left;
            dry_.right[i] += x * right;
            // The sends are mono and ignore pan, but the ducking still applies to them.
            reverbSend_[i] += x * place.gain * place.reverb;
            echoSend_[i] += x * place.gain * place.echo;
        }
    }

    // The finished loop: dry, reverb and echo summed, the tail folded onto the start.
    Stereo Finish(std::size_t loopFrames) const {
        // The reverb and echo are as long as dry_, so their tails fold back too; for example, with
        // a 100-frame loop, frame 130 is added to frame 30.
        const Stereo reverb = Reverb(reverbSend_);
        const Stereo echo = PingPongDelay(echoSend_);
        Stereo loop(loopFrames);
        for (std::size_t i = 0; i < dry_.Frames(); ++i) {
            const std::size_t at = i % loopFrames;
            loop.left[at] += dry_.left[i] + reverb.left[i] + echo.left[i];
            loop.right[at] += dry_.right[i] + reverb.right[i] + echo.right[i];
        }
        return loop;
    }

private:
    Stereo dry_;
    Mono reverbSend_;
    Mono echoSend_;
    Mono ducking_;
};

// The kick and the mid tom sit centred, the hats and low tom lean right, the crash and high tom
// lean left, and no drum is echoed or ducked.
Placement DrumPlacement(Drum drum) {
    switch (drum) {
    case Drum::Kick:
        return {0.7, 0.0, 0.03, 0.0, false};
    case Drum::Snare:
        return {0.42, 0.05, 0.22, 0.0, false};
    case Drum::ClosedHat:
        return {0.45, 0.35, 0.04, 0.0, false};
    case Drum::OpenHat:
        return {0.3, 0.35, 0.1, 0.0, false};
    case Drum::Crash:
        return {0.35, -0.3, 0.2, 0.0, false};
    case Drum::TomHigh:
        return {0.33, -0.35, 0.2, 0.0, false};
    case Drum::TomMid:
        return {0.33, 0.0, 0.2, 0.0, false};
    case Drum::TomLow:
        return {0.36, 0.35, 0.2, 0.0, false};
    }
    // Reached only for a Drum value outside the listed cases; the all-zero placement makes that
    // hit silent.
    return {};
}

// Brings the mix to a working level and rounds off the few drum peaks that stick out, the
// same gain on both sides so the picture does not shift. Sample by sample, so the loop
// stays seamless.
void Glue(Stereo& mix) {
    double energy = 0.0;
    for (std::size_t i = 0; i < mix.Frames(); ++i) {
        energy += mix.left[i] * mix.left[i] + mix.right[i] * mix.right[i];
    }
    // RMS over both channels of the whole loop; std::max avoids dividing by zero frames, and a
    // silent loop is returned unchanged.
    const double rms =
        std::sqrt(energy / (2.0 * static_cast<double>(std::max<std::size_t>(1, mix.Frames()))));
    if (rms <= 0.0) {
        return;
    }
    constexpr double kWorkingRms = 0.2;
    constexpr double kKnee = 0.5;
    constexpr double kRoom = 1.0 - kKnee;
    // After this gain, a frame whose louder side is at most 0.5 passes unchanged, and louder
    // frames bend toward 1. For example, 1.0 becomes 0.5 + 0.5 × tanh(1), about 0.88.
    const double gain = kWorkingRms / rms;
    for (std::size_t i = 0; i < mix.Frames(); ++i) {
        const double size = gain * std::max(std::abs(mix.left[i]), std::abs(mix.right[i]));
        const double bent = size <= kKnee ? size : kKnee + kRoom * std::tanh((size - kKnee) / kRoom);
        // scale is the same for both sides; at size 0 the plain gain is used, which avoids
        // dividing by zero.
        const double scale = size > 0.0 ? gain * bent / size : gain;
        mix.left[i] *= scale;
        mix.right[i] *= scale;
    }
}

} // namespace

Stereo RenderMusic(const Score& score) {
    const std::size_t loopFrames = static_cast<std::size_t>(score.Steps()) * kSamplesPerStep;
    // The five-second tail lets the last notes, echoes and reverb play out before Finish folds
    // them onto the start.
    Mixer mixer(loopFrames + SecondsToSamples(kTailSeconds), KickDucking(score, loopFrames));

    for (const Note& note : score.bass) {
        mixer.Add(PlayBass(note), note.step, {0.55, 0.0, 0.0, 0.0, false});
    }
    for (const Note& note : score.lead) {
        mixer.Add(PlayLead(note, false), note.step, {0.3, 0.0, 0.16, 0.22, false});
    }
    for (const Note& note : score.harmony) {
        mixer.Add(PlayLead(note, true), note.step, {0.3, 0.35, 0.2, 0.08, false});
    }
    for (std::size_t i = 0; i < score.stabs.size(); ++i) {
        const Note& note = score.stabs[i];
        // Stabs take pans of -0.4, 0 and +0.4 in turn, by index.
        const double pan = 0.4 * (static_cast<double>(i % 3) - 1.0);
        mixer.Add(PlayStab(note, 8.0), note.step, {0.28, pan, 0.15, 0.0, true});
    }
    for (std::size_t i = 0; i < score.pad.size(); ++i) {
        const Note& note = score.pad[i];
        // Pad phases cycle through 0, 0.17, 0.34, 0.51 and 0.68; each note is rendered twice, 6
        // cents flat on the left and 6 cents sharp on the right.
        const double phase = 0.17 * static_cast<double>(i % 5);
        mixer.Add(PlayPad(note, -6.0, phase), note.step, {0.09, -0.65, 0.3, 0.0, true});
        mixer.Add(PlayPad(note, 6.0, phase + 0.3), note.step, {0.09, 0.65, 0.3, 0.0, true});
    }
    for (const Note& note : score.arpeggio) {
        mixer.Add(PlayArpeggio(note), note.step, {0.15, -0.45, 0.1, 0.3, true});
    }
    for (std::size_t i = 0; i < score.drums.size(); ++i) {
        const DrumHit& hit = score.drums[i];
        // Seeding with 0xD0 plus the hit index makes repeated drums differ, while the same score
        // still renders the same way every time.
        mixer.Add(PlayDrum(hit.drum, hit.velocity, 0xD0 + i), hit.step, DrumPlacement(hit.drum));
    }

    Stereo loop = mixer.Finish(loopFrames);
    // Glue runs after the fold, so it sees the finished loop and treats the seam like any other
    // sample.
    Glue(loop);
    return loop;
}

} // namespace kelmot::sound

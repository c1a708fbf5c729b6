#include "content/sounds/Instrument.h"

#include "content/sounds/Oscillator.h"

#include <cmath>

namespace content {

Instrument::Instrument(std::vector<Partial> partials, Envelope envelope)
    : partials_(std::move(partials)), envelope_(envelope) {}

Instrument& Instrument::withDamping(float perSecond) {
    damping_ = perSecond;
    return *this;
}

Instrument& Instrument::withVibrato(float rateHz, float semitones) {
    vibratoRate_ = rateHz;
    // Small enough that 2^(s/12) is as good as 1 + s·ln2/12.
    vibratoDepth_ = semitones * 0.05776f;
    return *this;
}

double Instrument::pitchOf(int note) { return 440.0 * std::exp2((note - 69) / 12.0); }

SoundBuffer Instrument::play(double frequency, double gateSeconds) const {
    const std::vector<float> levels = envelope_.levels(gateSeconds);
    const int frames = static_cast<int>(levels.size());
    std::vector<float> bend(levels.size(), 1.0f);
    if (vibratoDepth_ != 0.0f)
        for (int f = 0; f < frames; ++f)
            bend[f] += vibratoDepth_ * Oscillator::sine(vibratoRate_ * SoundBuffer::secondsAt(f));
    SoundBuffer note(1, frames);
    // One partial at a time through the whole note: its phase and fading weight stay in
    // hand, which is what keeps the menu tune cheap to make. All partials start together at
    // phase zero, so the whole-number ones stay locked to the fundamental.
    for (const Partial& p : partials_) {
        Oscillator tone(Waveform::Sine);
        const double pitch = frequency * p.ratio;
        const float fade = std::exp(-(p.ratio - 1.0f) * damping_ / SoundBuffer::sampleRate);
        float weight = p.weight;
        for (int f = 0; f < frames; ++f) {
            note.at(f) += weight * tone.next(pitch * bend[f]);
            weight *= fade;
        }
    }
    note.shape([&](int f) { return levels[f]; });
    return note;
}

}  // namespace content

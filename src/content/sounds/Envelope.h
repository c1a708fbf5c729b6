#pragma once

#include "content/sounds/SoundBuffer.h"

#include <vector>

namespace content {

// The loudness of a note over its life: a rise from silence over `attack`, a fall toward the
// sustain level over about `decay`, held while the note is held (the gate), then a fade to
// exact silence over `release`. Starting and ending at zero is what keeps notes click-free.
class Envelope {
public:
    Envelope(double attack, double decay, float sustain, double release);
    // A struck sound: it rises, then dies away over `decay` whether held or not.
    static Envelope struck(double attack, double decay) { return Envelope(attack, decay, 0.0f, decay * 0.25); }

    // The gate of a sound nobody holds down: it lets go once the decay is over.
    double unheldGate() const { return attack_ + decay_; }
    // A note held for gateSeconds lasts this long with its release.
    double seconds(double gateSeconds) const { return gateSeconds + release_; }
    // One level per frame of the note, the last one zero.
    std::vector<float> levels(double gateSeconds) const;
    // Multiplies the sound by the levels; frames past the end of the note fall silent.
    void applyTo(SoundBuffer& sound, double gateSeconds) const;

private:
    double attack_;
    double decay_;
    float sustain_;
    double release_;
};

}  // namespace content

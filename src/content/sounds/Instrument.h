#pragma once

#include "content/sounds/Envelope.h"
#include "content/sounds/SoundBuffer.h"

#include <vector>

namespace content {

// One sine component of a tone: its pitch as a multiple of the note's, and its share.
struct Partial {
    float ratio;
    float weight;
};

// A pitched voice of the menu band: a few partials under an envelope, with upper partials
// that may die away faster (the soft fall of a plucked or struck tone) and a gentle vibrato.
class Instrument {
public:
    Instrument(std::vector<Partial> partials, Envelope envelope);

    // A partial n times the note's pitch fades by (n - 1) × perSecond nepers a second.
    Instrument& withDamping(float perSecond);
    Instrument& withVibrato(float rateHz, float semitones);

    // A note at `frequency` Hz held for gateSeconds, with its release; mono.
    SoundBuffer play(double frequency, double gateSeconds) const;

    // The pitch of a note by its number on the usual keyboard numbering (69 = A, 440 Hz).
    static double pitchOf(int note);

private:
    std::vector<Partial> partials_;
    Envelope envelope_;
    float damping_ = 0.0f;
    float vibratoRate_ = 0.0f;
    float vibratoDepth_ = 0.0f;
};

}  // namespace content

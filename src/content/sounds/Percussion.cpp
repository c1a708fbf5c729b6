#include "content/sounds/Percussion.h"

#include "content/sounds/Envelope.h"
#include "content/sounds/Oscillator.h"

#include <cmath>

namespace content {

namespace {

// Fast enough to sound like an impact, slow enough not to click.
constexpr double strikeAttack = 0.0015;

}  // namespace

SoundBuffer Percussion::thump(double fromHz, double toHz, double seconds) {
    const Envelope envelope = Envelope::struck(strikeAttack, seconds);
    SoundBuffer sound = SoundBuffer::mono(envelope.seconds(envelope.unheldGate()));
    Oscillator body(Waveform::Sine);
    // Most of the fall is over in the first sixth: the skin or the ball springs back.
    const double sweep = seconds / 6.0;
    for (int f = 0; f < sound.frameCount(); ++f)
        sound.at(f) = body.next(toHz + (fromHz - toHz) * std::exp(-SoundBuffer::secondsAt(f) / sweep));
    envelope.applyTo(sound, envelope.unheldGate());
    return sound;
}

SoundBuffer Percussion::burst(Biquad colour, double decay) {
    const Envelope envelope = Envelope::struck(strikeAttack, decay);
    SoundBuffer sound = SoundBuffer::mono(envelope.seconds(envelope.unheldGate()));
    for (int f = 0; f < sound.frameCount(); ++f) sound.at(f) = colour.process(noise_.next());
    envelope.applyTo(sound, envelope.unheldGate());
    return sound;
}

}  // namespace content

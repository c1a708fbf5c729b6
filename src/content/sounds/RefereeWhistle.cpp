#include "content/sounds/RefereeWhistle.h"

#include "content/sounds/Biquad.h"
#include "content/sounds/Envelope.h"
#include "content/sounds/NoiseSource.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/SmoothNoise.h"

#include <cmath>

namespace content {

namespace {

constexpr double pitchHz = 2700.0;
constexpr double breathGap = 0.14;
// The pea spins a few dozen times a second; each turn briefly chokes and bends the tone.
constexpr float trillLow = 24.0f, trillHigh = 32.0f;
constexpr float trillBend = 0.035f;
constexpr float trillChoke = 0.4f;
// The pea also rattles unevenly, which roughens the tone a little in pitch and loudness.
constexpr double rattleHz = 120.0;
constexpr float rattleBend = 0.008f, rattleChoke = 0.08f;
// The tone starts a little flat and rises to pitch as the pressure builds.
constexpr double onsetFlat = 0.05, onsetSeconds = 0.025;
constexpr float secondHarmonic = 0.18f;
constexpr float breathLevel = 0.35f;

const Envelope blastEnvelope(0.015, 0.06, 0.85f, 0.05);

}  // namespace

RefereeWhistle::RefereeWhistle(std::uint64_t seed) : random_(seed), noiseSeed_(seed * 2654435761u + 1) {}

SoundBuffer RefereeWhistle::blast(double seconds) {
    SoundBuffer sound = SoundBuffer::mono(blastEnvelope.seconds(seconds));
    const double pitch = pitchHz * random_.range(0.985f, 1.015f);
    const float trillRate = random_.range(trillLow, trillHigh);
    const float trillStart = random_.value();
    Oscillator tone(Waveform::Sine);
    SmoothNoise rattle(++noiseSeed_, rattleHz);
    NoiseSource breath(++noiseSeed_);
    Biquad breathBand = Biquad::bandPass(pitch, 5.0);

    for (int f = 0; f < sound.frameCount(); ++f) {
        const double t = SoundBuffer::secondsAt(f);
        const float trill = Oscillator::sine(trillStart + trillRate * t);
        const float rough = rattle.next();
        const double onset = 1.0 - onsetFlat * std::exp(-t / onsetSeconds);
        const float s = tone.next(pitch * onset * (1.0 + trillBend * trill + rattleBend * rough));
        // 2s² - 1 is the tone's second harmonic: the edge that makes a whistle shrill.
        const float shrill = s + secondHarmonic * (2.0f * s * s - 1.0f);
        const float choke = 1.0f - trillChoke * (0.5f + 0.5f * trill) - rattleChoke * rough;
        sound.at(f) = shrill * choke + breathLevel * breathBand.process(breath.next());
    }
    blastEnvelope.applyTo(sound, seconds);
    return sound;
}

SoundBuffer RefereeWhistle::blow(std::initializer_list<double> blastSeconds) {
    double total = 0.0;
    for (double b : blastSeconds) total += blastEnvelope.seconds(b) + breathGap;
    SoundBuffer sound = SoundBuffer::mono(total - breathGap);
    double at = 0.0;
    for (double b : blastSeconds) {
        sound.mixIn(blast(b), SoundBuffer::framesFor(at));
        at += blastEnvelope.seconds(b) + breathGap;
    }
    return sound;
}

}  // namespace content

#include "content/sounds/CrowdVoices.h"

#include "content/sounds/Biquad.h"
#include "content/sounds/Envelope.h"
#include "content/sounds/NoiseSource.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/SmoothNoise.h"
#include "content/sounds/WanderCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace content {

namespace {

constexpr Vowel aah{730, 1090, 2440};
constexpr Vowel ohh{470, 820, 2600};
constexpr Vowel hey{530, 1840, 2480};

// How wide each resonance of a crowd's vowel is, and how loud: many throats smear them.
constexpr double formantQ[3] = {4.0, 5.0, 6.0};
constexpr float formantGain[3] = {1.0f, 0.55f, 0.25f};

// Not everyone starts at once, and each voice swells in rather than switching on.
constexpr double latestEntry = 0.12, entrySeconds = 0.08;
constexpr double wobbleHz = 6.0;
constexpr float wobbleShare = 0.025f;

// The murmur: talk in a few bands of the voice range, each band's chatter swelling on its
// own, over the low rumble of a full stadium.
struct ChatterBand {
    double centre;
    float gain;
};
constexpr std::array<ChatterBand, 5> chatterBands{{{300, 0.8f}, {550, 1.0f}, {900, 0.8f}, {1500, 0.45f}, {2500, 0.2f}}};
constexpr double chatterQ = 1.5, chatterPace = 3.0;
constexpr double rumbleCutoff = 180.0;
// Across a stadium the air and the stands swallow the hiss of speech.
constexpr double distanceCutoff = 3000.0;
constexpr float rumbleGain = 0.6f;
constexpr double loopFadeSeconds = 1.5;
// Far across the stadium only the low part of a shout carries.
constexpr double shoutCarry = 1600.0, shoutRelease = 0.15;
const Envelope shoutEnvelope(0.05, 0.2, 0.7f, shoutRelease);
// Palms sound around one to two kilohertz, each clap over in a few hundredths of a second.
constexpr double clapDecay = 0.02, clapQ = 1.4;

// A goal: the stands are up in under half a second, hold the cheer to past a second, then
// tire; their voices shoot up with the ball in the net and sink a little as they tire.
constexpr double roarRise = 0.45, roarHeld = 1.1, roarTiring = 0.8, roarLastFade = 0.2;
constexpr double roarPitchFrom = 0.88, roarPitchLift = 0.22, roarPitchUpIn = 0.5, roarPitchSag = 0.08;
// A miss: a quick intake, then a sigh that sinks in pitch and fades to nothing.
constexpr double groanRise = 0.15, groanPitchFrom = 1.1, groanPitchFall = 0.3, groanFadeCurve = 1.2;

// A smooth step from 0 to 1 as x goes from 0 to 1.
double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

SoundBuffer throughVowel(const SoundBuffer& source, const Vowel& vowel) {
    const float centres[3] = {vowel.first, vowel.second, vowel.third};
    SoundBuffer shaped(source.channels(), source.frameCount());
    for (int k = 0; k < 3; ++k) {
        SoundBuffer band = source;
        Biquad::bandPass(centres[k], formantQ[k]).runOver(band);
        shaped.mixIn(band, 0, formantGain[k]);
    }
    return shaped;
}

}  // namespace

CrowdVoices::CrowdVoices(std::uint64_t seed) : random_(seed), hands_(seed + 1), noiseSeed_(seed * 2654435761u + 7) {}

void CrowdVoices::addSinger(SoundBuffer& sung, const std::vector<float>& contour, float lowHz, float highHz) {
    Oscillator voice(Waveform::Saw, random_.value());
    const double pitch = lowHz * std::pow(highHz / lowHz, random_.value());
    const float gain = random_.range(0.5f, 1.0f);
    const int entry = SoundBuffer::framesFor(random_.range(0.0f, latestEntry));
    SmoothNoise wobble(++noiseSeed_, wobbleHz);
    const float swellPerFrame = 1.0f / static_cast<float>(SoundBuffer::framesFor(entrySeconds));
    for (int f = entry; f < sung.frameCount(); ++f) {
        const float swell = std::min(1.0f, static_cast<float>(f - entry) * swellPerFrame);
        sung.at(f) += gain * swell * voice.next(pitch * contour[f] * (1.0f + wobbleShare * wobble.next()));
    }
}

SoundBuffer CrowdVoices::chorus(const Vowel& vowel, const Singers& singers, double seconds, const Contour& contour) {
    SoundBuffer source = SoundBuffer::mono(seconds);
    const int frames = source.frameCount();
    std::vector<float> pitch(static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f) pitch[f] = static_cast<float>(contour(static_cast<double>(f) / frames));
    for (int i = 0; i < singers.count; ++i) addSinger(source, pitch, singers.lowHz, singers.highHz);

    NoiseSource breath(++noiseSeed_);
    const float toneShare = (1.0f - singers.breath) / std::sqrt(static_cast<float>(std::max(singers.count, 1)));
    for (int f = 0; f < frames; ++f) source.at(f) = toneShare * source.at(f) + singers.breath * breath.next();
    return throughVowel(source, vowel);
}

SoundBuffer CrowdVoices::stereoChorus(const Vowel& vowel, const Singers& singers, double seconds,
                                      const Contour& contour) {
    SoundBuffer sound = SoundBuffer::stereo(seconds);
    sound.mixIn(chorus(vowel, singers, seconds, contour), 0, 1.0f, -0.7f);
    sound.mixIn(chorus(vowel, singers, seconds, contour), 0, 1.0f, 0.7f);
    return sound;
}

SoundBuffer CrowdVoices::chatter(double seconds) {
    SoundBuffer bed = SoundBuffer::mono(seconds);
    NoiseSource talk(++noiseSeed_);
    Biquad rumble = Biquad::lowPass(rumbleCutoff);
    Biquad distance = Biquad::lowPass(distanceCutoff);
    std::vector<Biquad> bands;
    std::vector<SmoothNoise> pace;
    for (const ChatterBand& b : chatterBands) {
        bands.push_back(Biquad::bandPass(b.centre * random_.range(0.9f, 1.1f), chatterQ));
        pace.emplace_back(++noiseSeed_, chatterPace);
    }
    for (int f = 0; f < bed.frameCount(); ++f) {
        const float n = talk.next();
        float v = rumbleGain * rumble.process(n);
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const float liveliness = 0.55f + 0.45f * std::clamp(pace[b].next(), -1.0f, 1.0f);
            v += chatterBands[b].gain * liveliness * bands[b].process(n);
        }
        bed.at(f) = distance.process(v);
    }
    return bed;
}

void CrowdVoices::addShouts(SoundBuffer& loop, int count) {
    const Vowel calls[3] = {aah, hey, ohh};
    // A shout rises and falls.
    const Contour call = [](double along) { return 0.95 + 0.12 * std::sin(std::numbers::pi * along); };
    for (int i = 0; i < count; ++i) {
        const Singers few{random_.rangeInclusive(1, 3), 170.0f, 420.0f, 0.3f};
        const double seconds = random_.range(0.35f, 0.8f);
        SoundBuffer shout = chorus(calls[random_.rangeExclusive(0, 3)], few, seconds, call);
        Biquad::lowPass(shoutCarry).runOver(shout);
        shoutEnvelope.applyTo(shout, seconds - shoutRelease);
        loop.mixIn(shout, random_.rangeExclusive(0, loop.frameCount()), random_.range(0.25f, 0.45f),
                   random_.range(-0.8f, 0.8f), Edge::Wrap);
    }
}

void CrowdVoices::addClapping(SoundBuffer& loop, int bouts) {
    constexpr int clappers = 4;
    for (int b = 0; b < bouts; ++b) {
        const double start = random_.range(0.0f, static_cast<float>(loop.seconds()));
        const double end = start + random_.range(1.2f, 2.2f);
        for (int p = 0; p < clappers; ++p) {
            const float pan = random_.range(-0.9f, 0.9f);
            const double everySeconds = 1.0 / random_.range(3.5f, 5.5f);
            const Biquad palms = Biquad::bandPass(random_.range(900.0f, 2000.0f), clapQ);
            for (double t = start + random_.range(0.0f, 0.25f); t < end; t += everySeconds * random_.range(0.9f, 1.1f))
                loop.mixIn(hands_.burst(palms, clapDecay), SoundBuffer::framesFor(t), random_.range(0.1f, 0.18f), pan,
                           Edge::Wrap);
        }
    }
}

SoundBuffer CrowdVoices::murmurLoop(double seconds) {
    const int loopFrames = SoundBuffer::framesFor(seconds);
    const SoundBuffer talk = chatter(seconds + loopFadeSeconds).loopOf(loopFrames);
    // The right-hand stand is the left-hand one half a loop later: seconds apart, nobody
    // hears it as the same chatter, and it is still a seamless loop.
    SoundBuffer loop(2, loopFrames);
    loop.mixIn(talk, 0, 1.0f, -1.0f);
    loop.mixIn(talk, -loopFrames / 2, 1.0f, 1.0f, Edge::Wrap);
    const WanderCurve swells(random_, 6, 0.5f, 1.0f);
    loop.shape([&](int f) { return swells.at(static_cast<double>(f) / loopFrames); });
    addShouts(loop, 5);
    addClapping(loop, 2);
    return loop;
}

SoundBuffer CrowdVoices::roar(double seconds) {
    const Singers cheering{12, 150.0f, 450.0f, 0.75f};
    const Contour lift = [seconds](double along) {
        const double t = along * seconds;
        return roarPitchFrom + roarPitchLift * smoothStep(t / roarPitchUpIn) -
               roarPitchSag * smoothStep((t - roarHeld) / std::max(seconds - roarHeld, roarTiring));
    };
    SoundBuffer sound = stereoChorus(aah, cheering, seconds, lift);
    sound.shape([seconds](int f) {
        const double t = SoundBuffer::secondsAt(f);
        const double tiring = t < roarHeld ? 1.0 : std::exp(-(t - roarHeld) / roarTiring);
        return static_cast<float>(smoothStep(t / roarRise) * tiring * smoothStep((seconds - t) / roarLastFade));
    });
    return sound;
}

SoundBuffer CrowdVoices::groan(double seconds) {
    const Singers sighing{10, 120.0f, 320.0f, 0.55f};
    const Contour sinking = [](double along) { return groanPitchFrom - groanPitchFall * along; };
    SoundBuffer sound = stereoChorus(ohh, sighing, seconds, sinking);
    sound.shape([seconds](int f) {
        const double t = SoundBuffer::secondsAt(f);
        return static_cast<float>(smoothStep(t / groanRise) *
                                  std::pow(std::max(0.0, 1.0 - t / seconds), groanFadeCurve));
    });
    return sound;
}

}  // namespace content

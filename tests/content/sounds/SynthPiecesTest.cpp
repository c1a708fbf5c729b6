/*
 * Tests the building blocks of the synthesiser one by one, from envelopes, oscillators, filters
 * and noise up to an instrument that plays whole notes. Pitch is measured by counting zero
 * crossings and filter gain by the peak of a sine sent through, so the checks need no spectrum.
 * Times are given in seconds and turned into frames by framesAt, the same conversion the buffers
 * offer. Random sources get fixed seeds, which keeps the statistical limits repeatable.
 */
#include "content/sounds/Biquad.h"
#include "content/sounds/Envelope.h"
#include "content/sounds/Instrument.h"
#include "content/sounds/NoiseSource.h"
#include "content/sounds/Oscillator.h"
#include "content/sounds/SmoothNoise.h"
#include "content/sounds/SoundBuffer.h"
#include "content/sounds/WanderCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace content;

namespace {

constexpr int rate = SoundBuffer::sampleRate;

int framesAt(double seconds) { return SoundBuffer::framesFor(seconds); }

// Zero crossings per second: twice the pitch of a plain tone.
double crossingRate(const std::vector<float>& x) {
    // Zero counts as positive, so a sample of exactly 0 between a negative and a positive one
    // gives one crossing, not two.
    int crossings = 0;
    for (std::size_t i = 1; i < x.size(); ++i)
        if ((x[i - 1] < 0.0f) != (x[i] < 0.0f)) ++crossings;
    return crossings * static_cast<double>(rate) / static_cast<double>(x.size());
}

std::vector<float> oscillate(Waveform w, double frequency, double seconds) {
    Oscillator osc(w);
    std::vector<float> x(static_cast<std::size_t>(framesAt(seconds)));
    for (float& s : x) s = osc.next(frequency);
    return x;
}

// How much a filter lets a steady tone through, measured after it has settled.
double gainAt(const Biquad& filter, double frequency) {
    SoundBuffer tone(1, framesAt(0.2));
    Oscillator osc(Waveform::Sine);
    for (int f = 0; f < tone.frameCount(); ++f) tone.at(f) = osc.next(frequency);
    filter.runOver(tone);
    float peak = 0.0f;
    // The first 0.1 s is skipped because the filter starts from rest and rings before it settles.
    // The input peaks at 1, so the output's peak is the gain itself.
    for (int f = tone.frameCount() / 2; f < tone.frameCount(); ++f) peak = std::max(peak, std::fabs(tone.at(f)));
    return peak;
}

TEST(SoundEnvelopeTest, ANoteRisesDecaysToItsSustainAndReleasesToExactSilence) {
    const Envelope envelope(0.01, 0.1, 0.5f, 0.2);
    const std::vector<float> level = envelope.levels(0.5);
    // The gate of 0.5 s and the release of 0.2 s make 0.7 s, and one more frame holds the final
    // exact zero.
    ASSERT_EQ(static_cast<int>(level.size()), framesAt(0.7) + 1);
    EXPECT_FLOAT_EQ(level.front(), 0.0f);
    EXPECT_NEAR(level[framesAt(0.01)], 1.0f, 1e-3f);
    EXPECT_NEAR(level[framesAt(0.11)], 0.5f, 0.02f);
    EXPECT_NEAR(level[framesAt(0.5) - 1], 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(level.back(), 0.0f);
    // The release may stand still from one frame to the next but must never rise.
    for (int f = framesAt(0.5) + 1; f < static_cast<int>(level.size()); ++f) ASSERT_LE(level[f], level[f - 1]) << f;
    EXPECT_DOUBLE_EQ(envelope.seconds(0.5), 0.7);
}

TEST(SoundEnvelopeTest, ANoteLetGoDuringItsAttackReleasesFromWhereItGot) {
    // The gate closes after 0.02 s of a 0.1 s attack, so the level has climbed to 0.2. A release
    // starting from the sustain level of 1 instead would jump and show up as a louder maximum.
    const std::vector<float> level = Envelope(0.1, 0.1, 1.0f, 0.05).levels(0.02);
    const float loudest = *std::max_element(level.begin(), level.end());
    EXPECT_NEAR(loudest, 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(level.back(), 0.0f);
}

TEST(SoundEnvelopeTest, AStruckSoundDiesAwayByItself) {
    const Envelope hit = Envelope::struck(0.002, 0.1);
    // The envelope itself supplies the gate for a sound nobody holds, so the decay runs its course
    // before the end.
    const std::vector<float> level = hit.levels(hit.unheldGate());
    EXPECT_NEAR(*std::max_element(level.begin(), level.end()), 1.0f, 1e-3f);
    EXPECT_LT(level[framesAt(0.102)], 0.03f);
    EXPECT_FLOAT_EQ(level.back(), 0.0f);
}

TEST(SoundOscillatorTest, EveryWaveformSoundsAtItsPitchWithinRange) {
    for (Waveform w : {Waveform::Sine, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(w));
        // At 441 Hz a cycle is exactly 100 samples, and one second gives 882 crossings.
        const std::vector<float> x = oscillate(w, 441.0, 1.0);
        EXPECT_NEAR(crossingRate(x), 882.0, 3.0);
        double sum = 0.0;
        for (float s : x) {
            ASSERT_LE(std::fabs(s), 1.1f);
            sum += s;
        }
        // A mean near zero shows that the wave carries no constant offset.
        EXPECT_NEAR(sum / static_cast<double>(x.size()), 0.0, 0.01);
    }
}

TEST(SoundOscillatorTest, TheSineTableMatchesTheSine) {
    // The argument counts whole turns, so 0.25 is the crest. The list covers many turns and
    // negative values; -1e-18 is the hard one, since adding 1 to it rounds to exactly 1.0, which a
    // lookup must not take as an index past its table.
    for (double cycles : {0.0, 0.1, 0.25, 0.5, 0.77, 1.3, 12345.678, -0.25, -3.6, -1e-18, -2.0 - 1e-17})
        EXPECT_NEAR(Oscillator::sine(cycles), std::sin(2.0 * std::numbers::pi * cycles), 1e-5) << cycles;
}

TEST(SoundOscillatorTest, AToneStartsFromZeroAtPhaseZero) {
    EXPECT_NEAR(Oscillator(Waveform::Sine).next(440.0), 0.0f, 1e-6f);
    // The saw is started half a cycle in, where a ramp from -1 to 1 passes through zero.
    EXPECT_NEAR(Oscillator(Waveform::Saw, 0.5).next(440.0), 0.0f, 1e-6f);
}

TEST(SoundBiquadTest, FiltersPassTheirBandAndHoldBackTheRest) {
    struct Case {
        const char* name;
        Biquad filter;
        double pass, stop;
    };
    // The stop frequencies lie well away from the corner. The band-pass is tried two octaves to
    // either side of its centre, at 250 and 4000 Hz.
    const Case cases[] = {
        {"low-pass", Biquad::lowPass(1000.0), 100.0, 8000.0},
        {"high-pass", Biquad::highPass(1000.0), 8000.0, 100.0},
        {"band-pass low side", Biquad::bandPass(1000.0, 5.0), 1000.0, 250.0},
        {"band-pass high side", Biquad::bandPass(1000.0, 5.0), 1000.0, 4000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(gainAt(c.filter, c.pass), 1.0, 0.05);
        EXPECT_LT(gainAt(c.filter, c.stop), 0.1);
    }
}

TEST(SoundNoiseTest, WhiteNoiseIsEvenlySpreadAndRepeatsForItsSeed) {
    NoiseSource a(7), b(7), other(8);
    double sum = 0.0, square = 0.0;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.next();
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        ASSERT_EQ(x, b.next());
        // Once a difference is found, the short circuit stops drawing from the third source; a
        // single mismatch is enough.
        differs = differs || x != other.next();
        sum += x;
        square += static_cast<double>(x) * x;
    }
    EXPECT_NEAR(sum / 100000.0, 0.0, 0.01);
    // Values spread evenly from -1 to 1 have a mean square of 1/3.
    EXPECT_NEAR(square / 100000.0, 1.0 / 3.0, 0.01);
    EXPECT_TRUE(differs);
}

TEST(SoundNoiseTest, SmoothNoiseWandersSlowlyAtAboutTheSpreadOfWhiteNoise) {
    SmoothNoise slow(3, 5.0);
    std::vector<float> x(static_cast<std::size_t>(rate * 4));
    for (float& s : x) s = slow.next();
    double square = 0.0, stepSquare = 0.0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        square += static_cast<double>(x[i]) * x[i];
        stepSquare += static_cast<double>(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    const double spread = std::sqrt(square / static_cast<double>(x.size()));
    // White noise has a spread of √(1/3), about 0.58, and these limits lie on either side of it.
    EXPECT_GT(spread, 0.35);
    EXPECT_LT(spread, 0.9);
    // White noise of that spread steps by about 0.8 from sample to sample.
    EXPECT_LT(std::sqrt(stepSquare / static_cast<double>(x.size())), 0.05);
}

TEST(SoundWanderCurveTest, TheCurveStaysInRangeAndClosesOnItself) {
    platform::Random random(11);
    const WanderCurve curve(random, 6, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(curve.at(0.0), curve.at(1.0));
    // The curve repeats with period 1, so 2.3 must land on the same point as 0.3.
    EXPECT_FLOAT_EQ(curve.at(0.3), curve.at(2.3));
    float previous = curve.at(0.0);
    for (int i = 1; i <= 1000; ++i) {
        const float v = curve.at(i / 1000.0);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.0f);
        // The range is 0.5 wide, so a limit of 0.02 per thousandth of the period rules out jumps,
        // including one where the curve closes at i = 1000.
        ASSERT_LT(std::fabs(v - previous), 0.02f) << i;
        previous = v;
    }
}

TEST(SoundInstrumentTest, ANoteSoundsAtItsPitchForItsGateAndRelease) {
    EXPECT_DOUBLE_EQ(Instrument::pitchOf(69), 440.0);
    // Twelve steps up from 69 double the pitch, and 60 lies nine steps below it: 440 / 2^(9/12) =
    // 261.6256.
    EXPECT_NEAR(Instrument::pitchOf(81), 880.0, 1e-9);
    EXPECT_NEAR(Instrument::pitchOf(60), 261.6256, 1e-3);

    const Instrument flute({{1, 1.0f}, {2, 0.2f}}, Envelope(0.01, 0.05, 0.8f, 0.1));
    const SoundBuffer note = flute.play(440.0, 0.5);
    EXPECT_NEAR(note.seconds(), 0.6, 0.001);
    std::vector<float> held;
    // The window opens after attack and decay, which end at 0.06 s, and closes before the release.
    // The second partial, at 0.2, is too weak to add crossings of its own.
    for (int f = framesAt(0.1); f < framesAt(0.5); ++f) held.push_back(note.at(f));
    EXPECT_NEAR(crossingRate(held), 880.0, 10.0);
    EXPECT_FLOAT_EQ(note.at(0), 0.0f);
    EXPECT_FLOAT_EQ(note.at(note.frameCount() - 1), 0.0f);
}

TEST(SoundInstrumentTest, DampingFadesTheUpperPartialsFirst) {
    const Envelope organ(0.001, 0.01, 1.0f, 0.01);
    const Instrument steady({{1, 1.0f}, {4, 1.0f}}, organ);
    Instrument damped({{1, 1.0f}, {4, 1.0f}}, organ);
    damped.withDamping(20.0f);
    // The fourth partial at 880 Hz against the fundamental at 220 Hz, late in the note.
    const auto brightness = [](SoundBuffer note) {
        // Twice, so that what is left of the fundamental does not hide the partial.
        Biquad::highPass(600.0).runOver(note);
        Biquad::highPass(600.0).runOver(note);
        double energy = 0.0;
        // Only the last tenth of a second before the release counts, when the damping has had the
        // longest time to work.
        for (int f = framesAt(0.4); f < framesAt(0.5); ++f) energy += std::pow(note.at(f), 2.0);
        return energy;
    };
    // Energy goes with the square of amplitude, so a hundredth means the partial has sunk to less
    // than about a tenth.
    EXPECT_LT(brightness(damped.play(220.0, 0.5)), 0.01 * brightness(steady.play(220.0, 0.5)));
}

}  // namespace

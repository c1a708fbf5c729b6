/*
 * Checks how a sound buffer is mixed into another, cut into a loop, normalised and turned into a
 * clip. The inputs are mostly constant signals from steady(), or one plain sine, so expected
 * samples can be worked out by hand. Cases that expect a warning open a LogCapture before the call
 * that should log it.
 */
#include "content/sounds/SoundBuffer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using content::Edge;
using content::SoundBuffer;

namespace {

SoundBuffer steady(int channels, int frames, float value) {
    SoundBuffer sound(channels, frames);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) sound.at(f, c) = value;
    return sound;
}

TEST(SoundBufferTest, MixingPansMonoAtConstantPowerAndBalancesStereo) {
    struct Case {
        int from, into;
        float pan;
        float left, right;
    };
    const float half = std::sqrt(0.5f);
    // Centred mono reaches both sides at about 0.707, whose squares add up to 1. Stereo only has
    // its far side turned down, so pan 0.5 leaves the left at 1 - 0.5 = 0.5. A pan of -3 counts as
    // -1, and a mono target ignores pan.
    const Case cases[] = {
        {1, 2, 0.0f, half, half}, {1, 2, -1.0f, 1.0f, 0.0f}, {1, 2, 1.0f, 0.0f, 1.0f},
        {2, 2, 0.0f, 1.0f, 1.0f}, {2, 2, 0.5f, 0.5f, 1.0f},  {2, 2, -3.0f, 1.0f, 0.0f},
        {1, 1, 0.7f, 1.0f, 1.0f}, {2, 1, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " into " << c.into << " at pan " << c.pan);
        SoundBuffer target(c.into, 4);
        target.mixIn(steady(c.from, 4, 1.0f), 0, 0.5f, c.pan);
        EXPECT_NEAR(target.at(2, 0), 0.5f * c.left, 1e-5f);
        if (c.into == 2) {
            EXPECT_NEAR(target.at(2, 1), 0.5f * c.right, 1e-5f);
        }
    }
}

TEST(SoundBufferTest, SoundPastTheEndIsCutOrFoldedOntoTheStart) {
    SoundBuffer cut(1, 10), wrapped(1, 10);
    SoundBuffer four = steady(1, 4, 1.0f);
    cut.mixIn(four, 8);
    wrapped.mixIn(four, 8, 1.0f, 0.0f, Edge::Wrap);
    wrapped.mixIn(four, -1, 1.0f, 0.0f, Edge::Wrap);
    cut.mixIn(four, -2);
    for (int f = 0; f < 10; ++f) {
        EXPECT_FLOAT_EQ(cut.at(f), f < 2 || f >= 8 ? 1.0f : 0.0f) << f;
        // The mix at 8 folds onto 8, 9, 0 and 1 and the one at -1 onto 9, 0, 1 and 2, so 9, 0 and
        // 1 hold 2 while 8 and 2 hold 1.
        const float folded = (f >= 8 || f < 2 ? 1.0f : 0.0f) + (f < 3 || f == 9 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(wrapped.at(f), folded) << f;
    }
}

TEST(SoundBufferTest, ALoopTakesItsTailIntoItsHeadSoTheEndRunsOnIntoTheStart) {
    // 150 Hz fits 34¼ times into the loop, so a plain cut would jump from a crest to zero.
    const int loopFrames = 10070, tail = 2000;
    SoundBuffer tone(1, loopFrames + tail);
    for (int f = 0; f < tone.frameCount(); ++f)
        tone.at(f) = std::sin(2.0f * std::numbers::pi_v<float> * 150.0f * f / SoundBuffer::sampleRate);
    // The sine's steepest step, about 0.021; the check below proves that a plain cut really would
    // jump.
    const float step = 2.0f * std::numbers::pi_v<float> * 150.0f / SoundBuffer::sampleRate;
    ASSERT_GT(std::fabs(tone.at(loopFrames - 1) - tone.at(0)), 20.0f * step);

    const SoundBuffer loop = tone.loopOf(loopFrames);
    ASSERT_EQ(loop.frameCount(), loopFrames);
    EXPECT_LT(std::fabs(loop.at(loopFrames - 1) - loop.at(0)), 2.0f * step);
    for (int f = 1; f < loopFrames; ++f) ASSERT_LT(std::fabs(loop.at(f) - loop.at(f - 1)), 2.0f * step) << f;
    // Frame 5035 lies beyond the 2000 frames the tail is blended into, so it must be unchanged.
    EXPECT_FLOAT_EQ(loop.at(loopFrames / 2), tone.at(loopFrames / 2));
}

TEST(SoundBufferTest, ALoopWithoutATailIsKeptAndTheReasonLogged) {
    LogCapture log{platform::LogLevel::Warning};
    const SoundBuffer sound = steady(2, 100, 0.25f);
    const SoundBuffer loop = sound.loopOf(100);
    EXPECT_EQ(loop.frameCount(), 100);
    EXPECT_FLOAT_EQ(loop.at(99, 1), 0.25f);
    EXPECT_TRUE(log.said("needs a longer sound"));
}

TEST(SoundBufferTest, NormalisingSetsThePeakAndLeavesSilenceSilent) {
    SoundBuffer sound(1, 3);
    sound.at(0) = 0.1f;
    sound.at(1) = -0.4f;
    // The peak goes by magnitude: -0.4 sets the gain to 0.8 / 0.4 = 2, which takes 0.1 to 0.2.
    sound.normalise(0.8f);
    EXPECT_FLOAT_EQ(sound.peak(), 0.8f);
    EXPECT_FLOAT_EQ(sound.at(0), 0.2f);
    SoundBuffer silence(1, 3);
    // With a peak of zero there is no gain that could reach 0.8.
    silence.normalise(0.8f);
    EXPECT_FLOAT_EQ(silence.peak(), 0.0f);
}

TEST(SoundBufferTest, AClipTakesTheSamplesLayoutAndRate) {
    SoundBuffer sound = steady(2, 441, 0.5f);
    // The last channel of the last frame must come out as the clip's last interleaved sample.
    sound.at(440, 1) = -0.5f;
    const auto clip = std::move(sound).toClip("test tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "test tone");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.01f);
    EXPECT_FLOAT_EQ(clip->samples().back(), -0.5f);
}

TEST(SoundBufferTest, AnUnplayableChannelCountIsLoggedAndMadeMono) {
    LogCapture log{platform::LogLevel::Warning};
    const SoundBuffer sound(5, 10);
    EXPECT_EQ(sound.channels(), 1);
    EXPECT_EQ(sound.frameCount(), 10);
    EXPECT_TRUE(log.said("5 channels"));
}

}  // namespace

/*
 * Checks the making and reading of audio clips. Creation takes interleaved samples, a channel
 * count and a rate, and yields either a clip or nothing plus a logged reason. Layout faults refuse
 * the clip, while damaged samples are repaired, and sampling at fractional frame positions blends
 * neighbouring frames.
 */
#include "platform/audio/AudioClip.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

TEST(AudioClipTest, LengthFollowsFramesAndRate) {
    // No channels or rate are given, so the defaults apply: 22050 frames lasting 0.5 s means a
    // default rate of 44100.
    auto mono = AudioClip::create("whistle", std::vector<float>(22050, 0.1f));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->sampleRate(), AudioClip::defaultSampleRate);
    EXPECT_EQ(mono->frameCount(), 22050);
    EXPECT_FLOAT_EQ(mono->length(), 0.5f);

    // The 8000 samples are interleaved in pairs, giving 4000 frames, and 4000 / 8000 is 0.5 s.
    auto stereo = AudioClip::create("crowd", std::vector<float>(8000, 0.1f), 2, 8000);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->frameCount(), 4000);
    EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
}

TEST(AudioClipTest, UnplayableLayoutsAreRefusedWithAReason) {
    struct Case {
        std::vector<float> samples;
        int channels;
        int rate;
        const char* reason;
    };
    const Case cases[] = {
        {{}, 1, 44100, "no samples"},
        {{0.1f, 0.2f, 0.3f}, 3, 44100, "3 channels"},
        {{0.1f}, 0, 44100, "0 channels"},
        {{0.1f}, 1, 0, "sample rate of 0"},
        {{0.1f}, 1, -8000, "sample rate of -8000"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a reason logged by an earlier one from satisfying
        // this check.
        LogCapture log{LogLevel::Warning};
        EXPECT_FALSE(AudioClip::create("bad", c.samples, c.channels, c.rate)) << c.reason;
        EXPECT_TRUE(log.said(c.reason)) << c.reason;
    }
}

TEST(AudioClipTest, DamagedSamplesBecomeSilenceAndTheRestIsKept) {
    LogCapture log{LogLevel::Warning};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Five samples leave the third stereo frame without its right side, which is filled with 0.
    // The NaN and the infinity also become 0, and these two make up the logged count.
    auto clip = AudioClip::create("kick", {0.5f, nan, -0.25f, inf, 0.75f}, 2, 1000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.5f, 0.0f, -0.25f, 0.0f, 0.75f, 0.0f}));
    EXPECT_EQ(clip->frameCount(), 3);
    EXPECT_TRUE(log.said("half a stereo frame"));
    EXPECT_TRUE(log.said("2 samples that are not numbers"));
}

TEST(AudioClipTest, SamplesBetweenFramesAreInterpolatedAndTheEndWrapsOrHolds) {
    auto stereo = AudioClip::create("ramp", {0.0f, 1.0f, 0.4f, 0.6f}, 2, 1000);
    ASSERT_TRUE(stereo);
    StereoSample mid = stereo->sampleAt(0.5, false);
    EXPECT_FLOAT_EQ(mid.left, 0.2f);
    EXPECT_FLOAT_EQ(mid.right, 0.8f);
    // Position 1.5 is past the last frame, 1. Without wrapping, that frame is held; with wrapping,
    // it is blended halfway with frame 0, so left is (0.4 + 0) / 2 = 0.2.
    StereoSample held = stereo->sampleAt(1.5, false);
    EXPECT_FLOAT_EQ(held.left, 0.4f);
    EXPECT_FLOAT_EQ(held.right, 0.6f);
    StereoSample wrapped = stereo->sampleAt(1.5, true);
    EXPECT_FLOAT_EQ(wrapped.left, 0.2f);
    EXPECT_FLOAT_EQ(wrapped.right, 0.8f);

    auto mono = AudioClip::create("tone", {0.3f, -0.3f}, 1, 1000);
    StereoSample both = mono->sampleAt(1.0, false);
    EXPECT_FLOAT_EQ(both.left, -0.3f);
    EXPECT_FLOAT_EQ(both.right, -0.3f);
}
